/*
 * Builds one button for each relic in the list and reports the tapped one through an event. The
 * buttons are copies of a template that stays hidden, and a tap leaves the screen before the event
 * is raised. Relics set after the buttons were built appear only when ConfigureViews runs again.
 */
#include "debug/entry/FakeInventorySelectionViewController.h"

#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/relic/RelicCommon.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/navigation/UINavigationController.h"

#include <algorithm>

namespace Tavro {

namespace {

using Self = FakeInventorySelectionViewController;

constexpr std::string_view RELIC_PREFIX = "RELIC_";

} // namespace

void FakeInventorySelectionViewController::Describe(TypeBuilder<FakeInventorySelectionViewController>& type)
{
    type.Field<&Self::m_relics>(Optional).Field<&Self::m_buttonContainer>().Field<&Self::m_buttonTemplate>();
}

std::string FakeInventorySelectionViewController::Caption(Relic relic)
{
    std::string name = Engine::EnumName(relic);
    // A name without the prefix is kept whole; only its underscores become spaces.
    if (name.starts_with(RELIC_PREFIX))
        name.erase(0, RELIC_PREFIX.size());
    std::ranges::replace(name, '_', ' ');
    return name;
}

void FakeInventorySelectionViewController::ConfigureViews()
{
    // The template is only a pattern to copy, so it is hidden, and each copy is activated
    // explicitly below.
    m_buttonTemplate->GetSceneObject().SetActive(false);
    // Buttons from an earlier run are destroyed first, otherwise a second configuration would list
    // each relic twice.
    for (const Ref<UIButton>& button : m_buttons)
        Destroy(button->GetSceneObject());
    m_buttons.clear();
    for (const Relic relic : m_relics) {
        const Ref<UIButton> button = Instantiate(m_buttonTemplate, m_buttonContainer);
        button->GetSceneObject().SetActive(true);
        button->SetText(Caption(relic));
        button->OnTap() += {this, [this, relic] { SelectRelic(relic); }};
        m_buttons.push_back(button);
    }
}

void FakeInventorySelectionViewController::SelectRelic(Relic relic)
{
    const Ref<Nerin::UINavigationController> navigation = NavigationController();
    if (!navigation)
        return;
    // Popping comes before the event because a listener may close the whole navigation stack, as
    // the debug entry screen's does. The controller was fetched beforehand, and the relic is a
    // by-value parameter.
    navigation->Pop(true);
    m_onSelectRelic(relic);
}

} // namespace Tavro
