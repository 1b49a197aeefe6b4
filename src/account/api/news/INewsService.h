#pragma once

#include "engine/object/Callback.h"

#include <string>
#include <vector>

namespace Tavro {

struct GetNewsFeedResult;
struct GetTutorialNewsFeedResult;

/// The server's news calls.
class INewsService : public virtual Object {
public:
    virtual void GetNewsFeed(Callback<void(const GetNewsFeedResult&)> callback) = 0;
    /// The feed of a new player who has not yet met the bounty board.
    virtual void GetTutorialNewsFeed(Callback<void(const GetTutorialNewsFeedResult&)> callback) = 0;
    /// The reply is not looked at.
    virtual void MarkArticlesRead(const std::vector<std::string>& articleIds) = 0;
};

} // namespace Tavro
