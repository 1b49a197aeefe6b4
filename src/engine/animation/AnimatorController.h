#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Prototype.h"
#include "engine/scene/Asset.h"

#include <map>

namespace Engine {

/// Authored as "Show" (a set trigger or bool), "!Walking", or "Speed > 0.1" with one of <, >, == and !=.
struct AnimatorCondition {
    enum class Test { Equal, Unequal, Greater, Less };

    bool HoldsFor(double value) const;

    std::string parameter;
    int32_t parameterHash = 0;
    Test test = Test::Unequal;
    double threshold = 0;
};

void ReadField(const Json& json, AnimatorCondition& condition, FieldReader& reader);

/// Taken, at once and without blending, when its conditions hold and its exit time is reached.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime; ///< Normalised. A transition with no conditions waits for 1 by default.
    size_t target = 0;
};

/// A named clip. One with nothing in it lasts a second.
struct AnimatorState : AnimationClip {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
    std::vector<Prototype<StateBehaviour>> behaviours;
};

/// A state machine that begins in its first state.
struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::optional<size_t> FindState(int32_t nameHash) const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState; ///< These re-enter the current state only on a trigger.

private:
    void LinkTransitions();
};

/// The parameters and layers of an animator. The graph itself is the first layer.
struct AnimatorGraph : AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorGraph>& type);

    size_t LayerCount() const { return 1 + moreLayers.size(); }
    const AnimatorLayer& Layer(size_t index) const { return index == 0 ? *this : moreLayers[index - 1]; }

    std::map<std::string, AnimatorParameterType> parameters;
    std::map<std::string, float> defaults; ///< 1 for true.
    std::vector<AnimatorLayer> moreLayers;

private:
    void CheckParameters();
};

/// A graph that several animators share.
class AnimatorController final : public Asset, public AnimatorGraph {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);
};

} // namespace Engine
