#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tavro {

class IFriend;

enum class GetFriendDetailsResultStatus : int32_t {
    None = 0,
    Success = 1,
    Error_ExceedsMaxPlayersPerQuery = 2,
};

/// The reply to a friend-details request: the friends asked about, updated in place with what the server knew.
struct GetFriendDetailsResult {
    GetFriendDetailsResultStatus Status = GetFriendDetailsResultStatus::None;
    std::vector<std::shared_ptr<IFriend>> Friends;
};

} // namespace Tavro
