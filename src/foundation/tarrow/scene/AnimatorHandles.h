#pragma once

#include "engine/animation/Animator.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tarrow {

/// For authoring tools: the field names a parameter of the animator.
struct AnimatorParameterNameAttribute {
    enum class ParameterTypeDisplay { Show, Hide };

    explicit AnimatorParameterNameAttribute(ParameterTypeDisplay typeDisplay)
        : TypeDisplay(typeDisplay)
    {
    }

    explicit AnimatorParameterNameAttribute(AnimatorParameterType parameterTypeFilter)
        : ParameterTypeFilter(parameterTypeFilter)
    {
    }

    std::optional<AnimatorParameterType> ParameterTypeFilter;
    ParameterTypeDisplay TypeDisplay = ParameterTypeDisplay::Hide;
};

/// A parameter's name with its hash, worked out once: `AnimatorTriggerHandle m_launch = "Launch";`.
/// Content replaces the name with {"m_name": "Lift"}.
template <AnimatorParameterType Kind>
class AnimatorHandle {
public:
    static void Describe(TypeBuilder<AnimatorHandle>& type);
    static MemberAttributes Attributes();

    AnimatorHandle() = default;
    AnimatorHandle(const std::convertible_to<std::string_view> auto& name)
        : m_name(name)
    {
        Rehash();
    }

    const std::string& Name() const { return m_name; }
    int32_t NameHash() const { return m_nameHash; }

private:
    void Rehash() { m_nameHash = Animator::Hash(m_name); }

    int32_t m_nameHash = 0;
    std::string m_name;
};

using AnimatorBoolHandle = AnimatorHandle<AnimatorParameterType::Bool>;
using AnimatorFloatHandle = AnimatorHandle<AnimatorParameterType::Float>;
using AnimatorIntHandle = AnimatorHandle<AnimatorParameterType::Int>;
using AnimatorTriggerHandle = AnimatorHandle<AnimatorParameterType::Trigger>;

/// The handle's namespace is searched for these, so `SetTrigger(*m_animator, m_launch)` needs no qualification.
inline namespace AnimatorExtensions {

// clang-format off
inline void SetBool(Animator& animator, const AnimatorBoolHandle& handle, bool value) { animator.SetBool(handle.NameHash(), value); }
inline void SetFloat(Animator& animator, const AnimatorFloatHandle& handle, float value) { animator.SetFloat(handle.NameHash(), value); }
inline void SetInteger(Animator& animator, const AnimatorIntHandle& handle, int value) { animator.SetInteger(handle.NameHash(), value); }
inline void SetTrigger(Animator& animator, const AnimatorTriggerHandle& handle) { animator.SetTrigger(handle.NameHash()); }
// clang-format on

} // namespace AnimatorExtensions
} // namespace Tarrow
