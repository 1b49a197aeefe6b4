/*
 * Steps a graph of animation states once a frame: a layer enters a state, moves its time on,
 * writes its curves, sends its events, tells its behaviours and then looks for a transition.
 * Layers and their copies of the behaviours are built from the graph on first need. Events, hooks
 * and curves can run code that resets the animator or swaps its graph in the middle of a step.
 * Reset therefore clears m_isStepValid, and the methods of the step hand false up to Advance,
 * which then leaves the remaining layers alone.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

#include <zlib.h>

namespace Engine {

namespace {
/// Of a very long step, only the last loops send their events.
constexpr int MAX_LOOPS_PER_STEP = 16;
} // namespace

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Field<&Animator::m_controller>("controller", Optional)
        .Field<&Animator::m_ownGraph>("graph")
        .Field<&Animator::speed>()
        .Field<&Animator::usesUnscaledTime>("unscaledTime")
        .Field<&Animator::cullingMode>();
}

int32_t Animator::Hash(std::string_view name)
{
    // The checksum's bits are taken as a signed number, so a hash can be negative: "123456789"
    // gives 0xCBF43926, which is -873187034.
    return static_cast<int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

int Animator::GetInteger(AnimatorName name) const
{
    return Math::ToInt(Value(name.hash));
}

bool Animator::HasParameter(AnimatorName name) const
{
    const auto matches = [&](const auto& parameter) { return Hash(parameter.first) == name.hash; };
    return Graph() && std::ranges::any_of(Graph()->parameters, matches);
}

void Animator::Play(AnimatorName state, int layer, float normalizedTime)
{
    Build();
    for (size_t i = 0; Graph() && i < m_layers.size(); ++i) {
        const std::optional<size_t> found = Graph()->Layer(i).FindState(state.hash);
        // The jump is noted here and entered by the next Advance. Another Play for the same layer
        // before then replaces it. With ANY_LAYER it is noted in each layer that has the state.
        if (found && (layer == ANY_LAYER || layer == static_cast<int>(i)))
            m_layers[i].jump = Jump{*found, normalizedTime};
    }
}

bool Animator::HasState(AnimatorName state) const
{
    for (size_t i = 0; Graph() && i < Graph()->LayerCount(); ++i) {
        if (Graph()->Layer(i).FindState(state.hash))
            return true;
    }
    return false;
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    if (!Graph() || layer < 0 || layer >= std::ssize(m_layers) || !m_layers[layer].state)
        return {};
    const AnimatorState& state = StateOf(layer);
    return {state.name, static_cast<float>(m_layers[layer].normalizedTime), state.length, state.loops};
}

void Animator::Reset()
{
    m_isStepValid = false;
    m_values.clear();
    SeedParameters();
    for (Layer& layer : m_layers) {
        layer.state.reset();
        layer.jump.reset();
    }
}

void Animator::Advance(float seconds)
{
    if (!Graph())
        return;
    Build();
    m_isStepValid = true;
    for (size_t layer = 0; layer < m_layers.size() && AdvanceLayer(layer, seconds); ++layer) {}
}

void Animator::SetController(Ref<AnimatorController> controller)
{
    // Comes first, so that a step under way is marked invalid before its layers go.
    Reset();
    m_controller = std::move(controller);
    ++m_graphChanges;
    m_values.clear(); // The new graph's parameters are seeded as it is built.
    m_layers.clear();
    // The layers went first because they refer to these behaviours. One of them may be running the
    // hook that led here, so ownership passes to Retire, with the member already empty.
    for (auto& behaviour : std::exchange(m_behaviours, {}))
        Retire(std::move(behaviour));
}

std::vector<Ref<Object>> Animator::Injectables()
{
    Build();
    std::vector<Ref<Object>> behaviours;
    for (const auto& behaviour : m_behaviours)
        behaviours.emplace_back(behaviour.get());
    return behaviours;
}

void Animator::OnEnable()
{
    Frame::On(FramePhase::Animation) += {this, &Animator::OnFrame};
}

void Animator::OnDisable()
{
    Frame::On(FramePhase::Animation) -= {this, &Animator::OnFrame};
    // If the component itself was switched off, IsEnabled is false and the state is kept for
    // later. If its object was deactivated, it is still true and the animator starts over.
    if (IsEnabled())
        Reset();
}

void Animator::OnFrame()
{
    if (IsActiveAndEnabled())
        Advance(usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

const AnimatorGraph* Animator::Graph() const
{
    // An assigned controller keeps its precedence even when Get gives null; the animator's own
    // graph does not step in. Graph is therefore tested again after callbacks.
    return m_controller.TargetLifetime().Identity() ? m_controller.Get() : m_ownGraph.get();
}

const AnimatorState& Animator::StateOf(size_t layer) const
{
    return Graph()->Layer(layer).states[*m_layers[layer].state];
}

double Animator::Value(int32_t hash) const
{
    if (const auto set = m_values.find(hash); set != m_values.end())
        return set->second;
    if (const AnimatorGraph* graph = Graph()) {
        for (const auto& [name, value] : graph->defaults) {
            if (Hash(name) == hash)
                return value;
        }
    }
    return 0;
}

void Animator::Build()
{
    if (!m_layers.empty() || !Graph())
        return;
    for (size_t i = 0; i < Graph()->LayerCount(); ++i) {
        Layer& layer = m_layers.emplace_back();
        for (const AnimatorState& state : Graph()->Layer(i).states) {
            layer.targets.emplace_back().curves.resize(state.curves.size());
            auto& copies = layer.behaviours.emplace_back();
            for (const Prototype<StateBehaviour>& prototype : state.behaviours)
                copies.emplace_back(m_behaviours.emplace_back(prototype.Make()).get());
        }
    }
    SeedParameters();
}

void Animator::SeedParameters()
{
    const AnimatorGraph* graph = Graph();
    if (!graph)
        return;
    for (const auto& [name, type] : graph->parameters) {
        const auto authored = graph->defaults.find(name);
        // try_emplace leaves alone a value that was set before the layers were built.
        m_values.try_emplace(Hash(name), authored == graph->defaults.end() ? 0.0 : double(authored->second));
    }
}

bool Animator::AdvanceLayer(size_t layer, float seconds)
{
    if (Graph()->Layer(layer).states.empty())
        return true;
    // Cleared before any hook runs, so that a Play called from a hook is kept for the next step.
    const std::optional<Jump> asked = std::exchange(m_layers[layer].jump, std::nullopt);
    if ((asked || !m_layers[layer].state) && !Enter(layer, asked.value_or(Jump())))
        return false;

    // Time counts in passes through the state, not in seconds: 0.5 s at speed 1, with a state
    // speed of 2 and a length of 4, adds 0.25. It is not wrapped, so 2.25 lies a quarter into the
    // third pass.
    const double from = m_layers[layer].normalizedTime;
    m_layers[layer].normalizedTime +=
        static_cast<double>(seconds) * speed * StateOf(layer).speed / StateOf(layer).length;
    if (!Pose(layer) || !SendEvents(layer, from) || !Notify(layer, &StateBehaviour::OnStateUpdate))
        return false;

    const std::optional<Jump> next = TakeTransition(layer);
    // The new state is posed within the same step, so the frame does not end on the old pose. Its
    // events wait for the next step.
    return !next || (Enter(layer, *next) && Pose(layer));
}

bool Animator::Enter(size_t layer, Jump jump)
{
    if (m_layers[layer].state && !Notify(layer, &StateBehaviour::OnStateExit))
        return false;
    m_layers[layer].state = jump.state;
    m_layers[layer].normalizedTime = jump.normalizedTime;
    m_layers[layer].isFresh = true;
    return Notify(layer, &StateBehaviour::OnStateEnter);
}

bool Animator::Pose(size_t layer)
{
    const AnimatorState& state = StateOf(layer);
    const double time = m_layers[layer].normalizedTime;
    // A loop uses the fraction alone: 2.25 with a length of 2 is 0.5 s. Without looping, time runs
    // on past the end, where curves keep their last value.
    const float at = static_cast<float>((state.loops ? time - std::floor(time) : time) * state.length);
    // Copied because a Reset from a hook clears the layer's state while the remaining curves are
    // still written.
    const size_t index = *m_layers[layer].state;
    const uint32_t graphChanges = m_graphChanges;
    for (size_t curve = 0; curve < state.curves.size(); ++curve) {
        state.curves[curve].Apply(TargetOf(layer, index, curve), at);
        // Switching an object or a component calls hooks, which may have changed the controller.
        if (m_graphChanges != graphChanges || !Graph())
            return false;
    }
    return m_isStepValid && Graph();
}

const CurveTarget& Animator::TargetOf(size_t layer, size_t state, size_t curve)
{
    Targets& targets = m_layers[layer].targets[state];
    const uint64_t treeVersion = GetSceneObject().TreeVersion();
    // The version is empty at first and so differs from any number. It is compared again for each
    // curve, as the one before may have changed the tree by switching an object.
    if (targets.treeVersion != treeVersion) {
        const auto& curves = Graph()->Layer(layer).states[state].curves;
        for (size_t i = 0; i < curves.size(); ++i)
            targets.curves[i] = curves[i].Bind(GetSceneObject());
        targets.treeVersion = treeVersion;
    }
    return targets.curves[curve];
}

bool Animator::SendEvents(size_t layer, double from)
{
    const AnimatorState& state = StateOf(layer);
    const double to = m_layers[layer].normalizedTime;
    const bool isFresh = std::exchange(m_layers[layer].isFresh, false);
    const int64_t lastLoop = state.loops ? Math::FloorToInt(to) : 0;
    const int64_t firstLoop = state.loops ? Math::FloorToInt(from) : 0;
    for (int64_t loop = std::max(firstLoop, lastLoop - MAX_LOOPS_PER_STEP); loop <= lastLoop; ++loop) {
        for (const ClipEvent& event : state.events) {
            const double at = static_cast<double>(loop) + event.time / state.length;
            // Takes events after the start of the step and up to its end, so one on the border of
            // two steps is sent once. In a looping state of length 2, a step from 0.9 to 2.3 sends
            // an event at 0.5 s twice, for 1.25 and 2.25. Running backwards sends none.
            if ((at > from || (isFresh && at == from)) && at <= to)
                event.Send(GetSceneObject());
            if (!m_isStepValid || !Graph())
                return false;
        }
    }
    return true;
}

bool Animator::Notify(size_t layer, Hook hook)
{
    const size_t state = *m_layers[layer].state;
    const AnimatorStateInfo info = CurrentState(static_cast<int>(layer));
    for (size_t i = 0; i < m_layers[layer].behaviours[state].size(); ++i) {
        Guarded([&] { (*m_layers[layer].behaviours[state][i].*hook)(*this, info, static_cast<int>(layer)); });
        if (!m_isStepValid || !Graph())
            return false;
    }
    return true;
}

std::optional<Animator::Jump> Animator::TakeTransition(size_t layer)
{
    for (const AnimatorTransition& transition : Graph()->Layer(layer).fromAnyState) {
        // A transition from any state into the current one needs a trigger, which is used up. On a
        // lasting condition alone it would restart the state with every step.
        if (TryTake(transition, layer, transition.target == m_layers[layer].state))
            return Jump{transition.target};
    }
    for (const AnimatorTransition& transition : StateOf(layer).transitions) {
        if (TryTake(transition, layer, false))
            return Jump{transition.target};
    }
    return std::nullopt;
}

bool Animator::TryTake(const AnimatorTransition& transition, size_t layer, bool needsTrigger)
{
    const auto holds = [this](const AnimatorCondition& when) { return when.HoldsFor(Value(when.parameterHash)); };
    const auto isTrigger = [this](const AnimatorCondition& when) {
        return Graph()->parameters.at(when.parameter) == AnimatorParameterType::Trigger;
    };
    if ((transition.exitTime && m_layers[layer].normalizedTime < *transition.exitTime)
        || !std::ranges::all_of(transition.conditions, holds)
        || (needsTrigger && std::ranges::none_of(transition.conditions, isTrigger)))
        return false;
    // Triggers are used up here, after the whole transition has passed. One that was set too early
    // stays set and waits.
    for (const AnimatorCondition& when : transition.conditions) {
        if (isTrigger(when))
            ResetTrigger(when.parameterHash);
    }
    return true;
}

} // namespace Engine
