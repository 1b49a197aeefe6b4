/*
 * Describes the stored name to the reflection system and instantiates the template for the four
 * kinds that have an alias.
 */
#include "foundation/tarrow/scene/AnimatorHandles.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tarrow {

template <AnimatorParameterType Kind>
void AnimatorHandle<Kind>::Describe(TypeBuilder<AnimatorHandle>& type)
{
    // Loading sets the name without the hashing constructor, so without this hook NameHash would
    // still belong to the old name.
    type.template Field<&AnimatorHandle::m_name>().AfterLoad(&AnimatorHandle::Rehash);
}

template <AnimatorParameterType Kind>
MemberAttributes AnimatorHandle<Kind>::Attributes()
{
    return MemberAttributes().Add("m_name", AnimatorParameterNameAttribute(Kind));
}

template class AnimatorHandle<AnimatorParameterType::Bool>;
template class AnimatorHandle<AnimatorParameterType::Float>;
template class AnimatorHandle<AnimatorParameterType::Int>;
template class AnimatorHandle<AnimatorParameterType::Trigger>;

} // namespace Tarrow
