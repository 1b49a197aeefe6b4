/*
 * Passes taps on map objects to their listeners. A handler subscribes its own OnSelected to its
 * extra selectables when it awakes and unsubscribes when it is destroyed, so a tap on one of those
 * runs the same reaction as a tap on the handler's object.
 */
#include "robots/selection/SelectableObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/effects/Effect.h"

namespace Tavro {

void SelectableObject::OnSelected(Vector3 selectionPosition)
{
    // While the object is not selectable, the tap is dropped and no listener hears of it.
    if (IsSelectable() && OnObjectSelected.Count() > 0)
        OnObjectSelected(selectionPosition);
}

void SelectionHandlerBase::Describe(TypeBuilder<SelectionHandlerBase>& type)
{
    type.Field<&SelectionHandlerBase::m_additionalSelectables>(Optional);
}

void SelectionHandlerBase::OnAwake()
{
    for (const Ref<SelectableObject>& selectable : m_additionalSelectables) {
        // OnSelected is virtual, so the derived handler's version is the one that runs.
        if (selectable)
            selectable->OnObjectSelected += {this, &SelectionHandlerBase::OnSelected};
    }
}

void SelectionHandlerBase::OnDestroy()
{
    // Mirrors OnAwake, since a selectable can outlive this handler and must not call it
    // afterwards.
    for (const Ref<SelectableObject>& selectable : m_additionalSelectables) {
        if (selectable)
            selectable->OnObjectSelected.RemoveAllOf(*this);
    }
}

void FTUESelectionHandler::Describe(TypeBuilder<FTUESelectionHandler>& type)
{
    type.Field<&FTUESelectionHandler::m_onSelected>(Optional);
}

void SpawnEffectOnTap::Describe(TypeBuilder<SpawnEffectOnTap>& type)
{
    type.Field<&SpawnEffectOnTap::m_effect>();
}

void SpawnEffectOnTap::OnSelected(Vector3 selectionPosition)
{
    const Ref<Tarrow::Effect> effect = Instantiate(
        m_effect,
        Placement{.parent = &GetTransform(), .position = selectionPosition, .rotation = Quaternion::Identity()});
    // An effect that already started by itself on creation is not started again.
    if (effect && !effect->IsPlaying())
        effect->Play();
}

} // namespace Tavro
