/*
 * Keeps a list of fault rules and picks one for each action or path that asks. Both lookups share
 * Take, which walks the rules from oldest to newest and uses up one occurrence of the rule it
 * returns.
 */
#include "sandbox/server/Faults.h"

namespace Sandbox {

void Faults::Add(FaultTarget target, Fault fault, Occurrence occurrence)
{
    m_rules.push_back({std::move(target), fault, occurrence, Random(occurrence.seed)});
}

template <class Fits>
std::optional<Fault> Faults::Take(Fits fits)
{
    for (Rule& rule : m_rules) {
        // The draw comes last, so a rule's random sequence advances only on requests that fit it,
        // and a seed repeats the same pattern. A failed draw moves on to the next rule.
        if (rule.occurrence.times > 0 && fits(rule.target) && rule.random.NextDouble() < rule.occurrence.chance) {
            --rule.occurrence.times;
            return rule.fault;
        }
    }
    return std::nullopt;
}

std::optional<Fault> Faults::ForAction(ActionId action)
{
    return Take([&](const FaultTarget& target) {
        const auto* named = std::get_if<ActionId>(&target);
        return named ? *named == action : std::holds_alternative<EveryActionTag>(target);
    });
}

std::optional<Fault> Faults::ForPath(std::string_view path)
{
    return Take([&](const FaultTarget& target) {
        const auto* prefix = std::get_if<std::string>(&target);
        return prefix && path.starts_with(*prefix);
    });
}

Bytes Faults::Garbled(ByteView bytes)
{
    Bytes garbled{0x0A, 0xFF, 0xFF, 0xFF, 0x7F}; // As a message: a field far longer than what follows.
    // A body of 10 bytes becomes 5 + 5; an empty one still gets the 5 bytes in front.
    garbled.insert(garbled.end(), bytes.begin(), bytes.begin() + std::ssize(bytes) / 2);
    return garbled;
}

} // namespace Sandbox
