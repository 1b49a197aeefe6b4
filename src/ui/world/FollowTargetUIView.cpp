/*
 * Copies the target's position on every update, and stays where it is while there is no target.
 */
#include "ui/world/FollowTargetUIView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void FollowTargetUIView::Describe(TypeBuilder<FollowTargetUIView>& type)
{
    type.Field<&FollowTargetUIView::Target>(Optional);
}

void FollowTargetUIView::OnUpdate()
{
    if (Target)
        GetTransform().SetPosition(Target->Position());
}

} // namespace Tavro
