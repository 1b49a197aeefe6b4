#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/IOwnsInjectables.h"

#include <optional>
#include <unordered_map>

namespace Engine {

class AnimatorController;
struct AnimatorGraph;
struct AnimatorState;
struct AnimatorTransition;

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
/// What an animator still does while no camera sees it; the host draws every animator alike.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

/// A parameter or state, given by its name or by the name's hash.
struct AnimatorName {
    AnimatorName(int32_t hash)
        : hash(hash)
    {
    }
    AnimatorName(const std::convertible_to<std::string_view> auto& name);

    int32_t hash;
};

/// Plays a graph of states on its object. Deactivating the object puts states and parameters back to the start.
/// A parameter that the graph does not have only keeps its value.
class Animator final : public Component, public IOwnsInjectables {
public:
    static constexpr int ANY_LAYER = -1;

    static void Describe(TypeBuilder<Animator>& type);
    /// CRC-32.
    static int32_t Hash(std::string_view name);

    void SetBool(AnimatorName name, bool value) { m_values[name.hash] = value; }
    void SetFloat(AnimatorName name, float value) { m_values[name.hash] = value; }
    void SetInteger(AnimatorName name, int value) { m_values[name.hash] = value; }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorName name) { SetBool(name, true); }
    void ResetTrigger(AnimatorName name) { SetBool(name, false); }
    bool GetBool(AnimatorName name) const { return Value(name.hash) != 0; }
    float GetFloat(AnimatorName name) const { return static_cast<float>(Value(name.hash)); }
    int GetInteger(AnimatorName name) const;
    bool HasParameter(AnimatorName name) const;

    /// Goes to the state with the next step. Does nothing if there is none of that name.
    void Play(AnimatorName state, int layer = ANY_LAYER, float normalizedTime = 0);
    bool HasState(AnimatorName state) const;
    /// Empty before the first step.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// Puts states and parameters back to the start; no state is told of its exit.
    void Reset();
    /// One step, which the engine takes itself on every frame while the animator is enabled.
    void Advance(float seconds);

    const Ref<AnimatorController>& Controller() const { return m_controller; }
    /// Inject the animator again if the new state behaviours need services.
    void SetController(Ref<AnimatorController> controller);

    /// Its copies of the state behaviours, in authored order.
    std::vector<Ref<Object>> Injectables() override;

    float speed = 1;
    bool usesUnscaledTime = false;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    /// The controller's graph, or the animator's own; none without either.
    const AnimatorGraph* Graph() const;

private:
    struct Jump {
        size_t state = 0;
        double normalizedTime = 0;
    };

    /// What a state's curves drive, found when the state is first posed and again once the tree below has changed.
    struct Targets {
        std::optional<uint64_t> treeVersion;
        std::vector<CurveTarget> curves;
    };

    struct Layer {
        std::optional<size_t> state;
        std::optional<Jump> jump;
        double normalizedTime = 0;
        bool isFresh = false; ///< Events at the very time of entry are still to be sent.
        std::vector<std::vector<Ref<StateBehaviour>>> behaviours;
        std::vector<Targets> targets; ///< Per state.
    };

    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame();

    const AnimatorState& StateOf(size_t layer) const;
    double Value(int32_t hash) const;
    void Build();
    /// Gives each of the graph's parameters its entry, so that setting one on a steady frame allocates nothing.
    void SeedParameters();

    // These give false once a callback has reset the animator or ended it.
    bool AdvanceLayer(size_t layer, float seconds);
    bool Enter(size_t layer, Jump jump);
    bool Pose(size_t layer);
    const CurveTarget& TargetOf(size_t layer, size_t state, size_t curve);
    bool SendEvents(size_t layer, double from);
    bool Notify(size_t layer, Hook hook);

    std::optional<Jump> TakeTransition(size_t layer);
    bool TryTake(const AnimatorTransition& transition, size_t layer, bool needsTrigger);

    Ref<AnimatorController> m_controller;
    std::shared_ptr<AnimatorGraph> m_ownGraph;
    std::unordered_map<int32_t, double> m_values;
    std::vector<Layer> m_layers;
    std::vector<std::unique_ptr<StateBehaviour>> m_behaviours;
    uint32_t m_graphChanges = 0; ///< Counts the changes of controller, which drop the layers.
    bool m_isStepValid = false;
};

AnimatorName::AnimatorName(const std::convertible_to<std::string_view> auto& name)
    : hash(Animator::Hash(name))
{
}

} // namespace Engine
