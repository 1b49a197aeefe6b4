/*
 * Reads the transition conditions of an animator graph from short texts and tests them while the
 * animator runs. After loading, a layer turns the names of target states into indices, and the
 * graph checks that the parameters named by defaults and conditions exist. The animator's step
 * relies on both, as it indexes states and looks up parameters without testing again.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

using Test = AnimatorCondition::Test;

// The spaces are part of the symbol: "speed>1" matches none of these and is taken whole as a
// parameter name.
constexpr std::pair<std::string_view, Test> OPERATORS[] = {
    {" == ", Test::Equal}, {" != ", Test::Unequal}, {" > ", Test::Greater}, {" < ", Test::Less}};

template <class Layer, class Visit>
void ForEachTransition(Layer& layer, const Visit& visit)
{
    std::ranges::for_each(layer.fromAnyState, visit);
    for (auto& state : layer.states)
        std::ranges::for_each(state.transitions, visit);
}

} // namespace

bool AnimatorCondition::HoldsFor(double value) const
{
    if (test == Test::Equal || test == Test::Unequal)
        return (value == threshold) == (test == Test::Equal);
    return test == Test::Greater ? value > threshold : value < threshold;
}

void ReadField(const Json& json, AnimatorCondition& condition, FieldReader&)
{
    const std::string& text = json.AsString();
    const bool isNegated = text.starts_with('!');
    // This is the form without an operator: "grounded" must differ from the default threshold,
    // "!grounded" must equal it. The bool serves as the offset that skips the mark.
    condition = {.parameter = text.substr(isNegated), .test = isNegated ? Test::Equal : Test::Unequal};
    for (const auto& [symbol, test] : OPERATORS) {
        const size_t at = text.find(symbol);
        if (at == std::string::npos)
            continue;
        // In "speed > 0.5" the number starts behind the symbol, which gives the parameter "speed",
        // the test Greater and the threshold 0.5.
        const std::optional<double> threshold = Text::Parse<double>(text.substr(at + symbol.size()));
        if (!threshold)
            throw FormatError("'{}' does not end in a number", text);
        condition = {.parameter = text.substr(0, at), .test = test, .threshold = *threshold};
    }
    // Comes last because an operator found above replaces the whole condition, hash included.
    condition.parameterHash = Animator::Hash(condition.parameter);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type)
{
    type.Field<&AnimatorTransition::to>()
        .Field<&AnimatorTransition::conditions>("when")
        .Field<&AnimatorTransition::exitTime>();
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type)
{
    type.Field<&AnimatorState::name>()
        .Field<&AnimatorState::speed>()
        .Field<&AnimatorState::transitions>()
        .Field<&AnimatorState::behaviours>();
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type)
{
    type.Field<&AnimatorLayer::states>().Field<&AnimatorLayer::fromAnyState>().AfterLoad(
        &AnimatorLayer::LinkTransitions);
}

std::optional<size_t> AnimatorLayer::FindState(int32_t nameHash) const
{
    const auto found =
        std::ranges::find(states, nameHash, [](const auto& state) { return Animator::Hash(state.name); });
    // Of two states with the same hash, the first is found.
    return found != states.end() ? std::optional<size_t>(found - states.begin()) : std::nullopt;
}

void AnimatorLayer::LinkTransitions()
{
    for (AnimatorState& state : states) {
        // The animator divides by the length, so a state without one counts as a second long.
        if (state.length == 0)
            state.length = 1;
    }
    ForEachTransition(*this, [this](AnimatorTransition& transition) {
        const std::optional<size_t> target = FindState(Animator::Hash(transition.to));
        if (!target)
            throw FormatError("no state is named '{}'", transition.to);
        transition.target = *target;
        // With neither condition nor exit time it would be taken in the state's first step. An
        // exit time of 1 lets the state run through once.
        if (transition.conditions.empty() && !transition.exitTime)
            transition.exitTime = 1;
    });
}

void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type)
{
    type.Field<&AnimatorGraph::parameters>()
        .Field<&AnimatorGraph::defaults>()
        .Field<&AnimatorGraph::moreLayers>()
        .AfterLoad(&AnimatorGraph::CheckParameters);
}

void AnimatorGraph::CheckParameters()
{
    const auto require = [this](const std::string& name) {
        if (!parameters.contains(name))
            throw FormatError("no parameter is named '{}'", name);
    };
    std::ranges::for_each(std::views::keys(defaults), require);
    // Animator::TryTake looks these parameters up with at, which throws for a missing name.
    // Checking here makes loading fail instead of a later step.
    for (size_t layer = 0; layer < LayerCount(); ++layer) {
        ForEachTransition(Layer(layer), [&](const AnimatorTransition& transition) {
            std::ranges::for_each(transition.conditions, require, &AnimatorCondition::parameter);
        });
    }
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type)
{
    type.NoMembers();
}

} // namespace Engine
