/*
 * Flips a switch by tap or submit and keeps a group to one switch that is on. Enabled toggles list
 * themselves in their group, and Set holds the rule by switching the others off through their own
 * Set.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type)
{
    type.Field<&ToggleGroup::m_allowsNone>("allowNone");
}

Ref<Toggle> ToggleGroup::ActiveToggle() const
{
    const auto found =
        std::ranges::find_if(m_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == m_toggles.end() ? nullptr : *found;
}

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Field<&Toggle::m_isOn>("isOn")
        .Field<&Toggle::m_group>("group", Optional)
        .Field<&Toggle::m_mark>("mark", Optional)
        .Field<&Toggle::ValueChanged>("onValueChanged")
        .Method<&Toggle::SetOn>();
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    Leave();
    m_group = std::move(group);
    Join();
}

void Toggle::SetMark(Ref<SceneObject> mark)
{
    m_mark = std::move(mark);
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (AcceptsClick(event))
        SetOn(!m_isOn);
}

void Toggle::OnSubmit()
{
    if (AcceptsInput())
        SetOn(!m_isOn);
}

void Toggle::OnEnable()
{
    ShowMark();
    Join();
}

void Toggle::OnDisable()
{
    Widget::OnDisable();
    Leave();
}

void Toggle::Set(bool isOn, bool notifies)
{
    // Stores the value first, as the checks below look at the group with this toggle already
    // changed.
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    // With no other toggle on, the last one stays on. When another has just come on, ActiveToggle
    // finds that one and this may go off.
    if (!isOn && m_group && IsActiveAndEnabled() && !m_group->AllowsNone() && !m_group->ActiveToggle()) {
        m_isOn = true;
        return;
    }
    SwitchOthersOff(notifies);
    ShowMark();
    if (notifies)
        ValueChanged(isOn);
}

void Toggle::SwitchOthersOff(bool notifies)
{
    if (!m_isOn || !m_group || !IsActiveAndEnabled())
        return;
    // Walks a copy, since a listener may enable, disable or regroup toggles and so change the
    // list.
    for (const Ref<Toggle>& other : std::vector(m_group->m_toggles)) {
        if (other && other != this)
            other->Set(false, notifies);
    }
}

void Toggle::Join()
{
    if (m_group && IsActiveAndEnabled())
        m_group->m_toggles.emplace_back(this);
    // A toggle that joins while on wins over the one that was on.
    SwitchOthersOff(true);
}

void Toggle::Leave()
{
    if (m_group)
        std::erase(m_group->m_toggles, Ref(this));
}

void Toggle::ShowMark()
{
    if (m_mark)
        m_mark->SetActive(m_isOn);
}

} // namespace Engine
