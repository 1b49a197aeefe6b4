/*
 * Carries the outcome of each thread call as a status enum and a small struct around it. Every
 * status starts as None, so a result made by default never reads as a success. Thread details
 * travel as shared pointers to const records, while the plain threads of GetContactThreadsResult
 * are held by value.
 */
#pragma once

#include "missions/api/narrative/ContactThreadFwd.h"

#include <cstdint>
#include <vector>

namespace Corvane::SharedProtos::Contact {
// A declaration is enough for the constructor's reference parameter and keeps the protocol's
// header out of this one.
struct GetContactThreadsOutProto;
} // namespace Corvane::SharedProtos::Contact

namespace Tavro {

enum class StartContactThreadResultStatus : int32_t {
    None,
    Success,
    InvalidThread,
    ThreadOnCooldown,
    ThreadAlreadyStarted,
    ThreadNotInInventory,
};

enum class UpdateContactThreadResultStatus : int32_t {
    None,
    Success,
    InvalidChoice,
    InvalidPosition,
    InvalidThread,
    ThreadNotActive,
    ThreadNotInInventory,
    CannotReplaceChoice,
};

enum class CompleteContactThreadResultStatus : int32_t {
    None,
    Success,
    ThreadNotActive,
    ThreadNotInInventory,
    ThreadMissionNotComplete,
    ThreadMissionNotInInventory,
};

enum class DismissThreadResultStatus : int32_t {
    None,
    Success,
    InvalidThread,
    ThreadNotInInventory,
    MissionNotActive,
    CannotDismissRequiredThread,
    MissionNotInInventory,
};

enum class GetContactThreadDetailsResultStatus : int32_t {
    None,
    Success,
    InvalidContactThread,
    ContactThreadNotInInventory
};

// Has no failure values of its own: any reply status but SUCCESS is turned into None.
enum class GetContactThreadsResultStatus : int32_t { None, Success };

/// The server's answers to the thread calls, with their statuses in the client's terms.
struct StartContactThreadResult {
    StartContactThreadResultStatus Status = StartContactThreadResultStatus::None;
};

struct UpdateContactThreadResult {
    UpdateContactThreadResultStatus Status = UpdateContactThreadResultStatus::None;
    // Null unless it is filled in, so check it before use.
    ContactThreadDetailsPtr ContactThreadDetails;
};

struct CompleteContactThreadResult {
    CompleteContactThreadResultStatus Status = CompleteContactThreadResultStatus::None;
    ContactThreadDetailsPtr ContactThreadDetails;
};

struct DismissThreadResult {
    DismissThreadResultStatus Status = DismissThreadResultStatus::None;
};

struct GetContactThreadDetailsResult {
    GetContactThreadDetailsResultStatus Status = GetContactThreadDetailsResultStatus::None;
    // A list, unlike the single pointer in the update and complete results.
    std::vector<ContactThreadDetailsPtr> Threads;
};

struct GetContactThreadsResult {
    // Must be spelled out, because the other two constructors suppress the implicit one.
    GetContactThreadsResult() = default;
    /// Success exactly when the server said so; the threads in the reply's order.
    explicit GetContactThreadsResult(const Corvane::SharedProtos::Contact::GetContactThreadsOutProto& reply);
    // Takes the list by value and moves it in, so a caller that passes a temporary or a moved list
    // avoids copying the threads.
    GetContactThreadsResult(GetContactThreadsResultStatus status, std::vector<ContactThread> threads);

    GetContactThreadsResultStatus Status = GetContactThreadsResultStatus::None;
    // ContactThread is only declared here; code that creates, copies or destroys this result must
    // include ContactThread.h first.
    std::vector<ContactThread> Threads;
};

} // namespace Tavro
