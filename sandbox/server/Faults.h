#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Random.h"
#include "platform/plugin/native/NativeRecords.h"
#include "sandbox/server/ActionId.h"

#include <climits>
#include <variant>

namespace Sandbox {

/// What goes wrong with a reply. The fault of one action is that of its whole batch, except for Garble.
struct Fault {
    enum class Kind { Delay, Drop, Refuse, Garble };

    /// The handler runs, and its reply arrives after that long on the client's clock.
    static Fault Delay(double seconds) { return {Kind::Delay, seconds}; }
    /// The handler runs, and its reply waits for World::ReleaseHeldReplies. Time-outs still fire.
    static Fault Hold() { return Delay(1e9); }
    /// The handler does not run and the connection breaks. The plugin tries again until its time-out.
    static Fault Drop() { return {Kind::Drop}; }
    /// The handler does not run. Without a status, a batch gets ServerError and an HTTP request 503.
    static Fault Refuse() { return {Kind::Refuse}; }
    static Fault Refuse(Quarnix::RpcStatus status) { return {.kind = Kind::Refuse, .rpcStatus = status}; }
    static Fault Refuse(int httpStatus) { return {.kind = Kind::Refuse, .httpStatus = httpStatus}; }
    /// The handler runs, and its reply is cut and no longer parses.
    static Fault Garble() { return {Kind::Garble}; }

    Kind kind;
    double seconds = 0;
    Quarnix::RpcStatus rpcStatus = Quarnix::RpcStatus::ServerError;
    int httpStatus = 503;
};

inline constexpr struct EveryActionTag {
} EVERY_ACTION;

/// An action, every action, or the HTTP paths that begin with a text.
using FaultTarget = std::variant<ActionId, EveryActionTag, std::string>;

struct Occurrence {
    int times = INT_MAX;
    double chance = 1; ///< For each request.
    uint64_t seed = 1;
};

/// The faults that a run has asked for. The oldest one that fits a request is taken.
class Faults {
public:
    void Add(FaultTarget target, Fault fault, Occurrence occurrence);
    void Clear() { m_rules.clear(); }

    std::optional<Fault> ForAction(ActionId action);
    std::optional<Fault> ForPath(std::string_view path);

    static Bytes Garbled(ByteView bytes);

private:
    struct Rule {
        FaultTarget target;
        Fault fault;
        Occurrence occurrence;
        Random random;
    };

    template <class Fits>
    std::optional<Fault> Take(Fits fits);

    std::vector<Rule> m_rules;
};

} // namespace Sandbox
