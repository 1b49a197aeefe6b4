#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/AuthoredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "map/api/selection/ISelectableObject.h"
#include "ui/effects/WiggleBase.h"

namespace Tarrow {
class Effect;
}

namespace Tavro {

/// What every selectable component keeps: whether it takes taps, and its kind.
template <class Base>
class Selectable : public Base, public ISelectableObject {
public:
    Selectable() { RegisterType<Selectable>(); }

    static void Describe(TypeBuilder<Selectable>& type)
    {
        type.template Field<&Selectable::m_isSelectable>("IsSelectable", Optional)
            .template Field<&Selectable::m_selectableType>(Optional);
    }

    bool IsSelectable() const override { return m_isSelectable; }
    void SetIsSelectable(bool isSelectable) override { m_isSelectable = isSelectable; }
    SelectableType GetSelectableType() const override { return m_selectableType; }

private:
    bool m_isSelectable = true;
    SelectableType m_selectableType = SelectableType::None;
};

/// A map object that a tap selects; it tells its listeners the tap's point.
class SelectableObject final : public Selectable<Component> {
public:
    static void Describe(TypeBuilder<SelectableObject>& type) { type.NoMembers(); }

    void OnSelected(Vector3 selectionPosition) override;

    Event<Vector3> OnObjectSelected;
};

/// The base of the components that turn the selection of their map object into a signal. Taps on the extra
/// selectables reach it too.
class SelectionHandlerBase : public Selectable<Component> {
public:
    static void Describe(TypeBuilder<SelectionHandlerBase>& type);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::vector<Ref<SelectableObject>> m_additionalSelectables;
};

/// Runs what the first-time tutorial's scene set on it when its object is tapped.
class FTUESelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<FTUESelectionHandler>& type);

    void OnSelected(Vector3 /*selectionPosition*/) override
    {
        m_onSelected();
        if (OnSelectedAction)
            OnSelectedAction();
    }

    /// Set by the tutorial while it waits for this tap.
    Callback<> OnSelectedAction;

private:
    AuthoredEvent<> m_onSelected;
};

/// Plays its wiggle when tapped on the map.
class WiggleOnTap final : public Selectable<WiggleBase> {
public:
    static void Describe(TypeBuilder<WiggleOnTap>& type) { type.NoMembers(); }

    void OnSelected(Vector3 /*selectionPosition*/) override { StartWiggle(); }
};

/// Shows an effect where the tap met it.
class SpawnEffectOnTap final : public Selectable<Component> {
public:
    static void Describe(TypeBuilder<SpawnEffectOnTap>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<Tarrow::Effect> m_effect;
};

} // namespace Tavro
