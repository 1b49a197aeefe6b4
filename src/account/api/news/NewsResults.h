/*
 * Pairs the status of a news reply with the whole decoded message, in one struct for the ordinary
 * feed and one for the tutorial feed, so that a caller can test DidSucceed before reading
 * RawProto.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/news/NewsRpc.h"
#include "protocol/tutorial/TutorialRpc.h"

namespace Tavro {

struct GetNewsFeedResult {
    using StatusCode = Protos::News::GetCurrentNewsFeedOutProto::Types::Status;

    bool DidSucceed() const { return Status == StatusCode::SUCCESS; }

    StatusCode Status{};
    Protos::News::GetCurrentNewsFeedOutProto RawProto;
};

struct GetTutorialNewsFeedResult {
    using StatusCode = Protos::Tutorial::TutorialGetNewsFeedOutProto::Types::Status;

    bool DidSucceed() const { return Status == StatusCode::SUCCESS; }

    StatusCode Status{};
    Protos::Tutorial::TutorialGetNewsFeedOutProto RawProto;
};

} // namespace Tavro
