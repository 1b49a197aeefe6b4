/*
 * Keeps the messages of one chat channel and feeds them to a list from two sides: history goes in
 * above the rows shown, new messages go in below. Initialize comes first, then
 * SubscribeToChannels, whose reply leaves through the subscribe callbacks; LoadSubChannel then
 * fills the history buffer from a channel's details. Pushed messages and the check for missed ones
 * share the last shown id: a gap after it is queried, and DisplayNewMessages sorts the result and
 * drops repeats. Replies arrive later, so flags mark a history step or a gap query that is under
 * way.
 */
#include "social/chat/ChatMessageService.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "social/chat/ChatExtensions.h"

#include <algorithm>

namespace Tavro::VeltrixChat {

namespace {

using namespace ChatProtos;
using VeltrixChatExtensions::Serialize;
using Code = ChatErrorCode::Types::Code;

// A day short of the calendar's end, so that a zone's offset still fits.
const int64_t LATEST_TIMESTAMP_MS = (DateTime::Max().AddDays(-1) - DateTime::UnixEpoch()).WholeMilliseconds();

void Log(const std::string& text)
{
    ChatManager::Log(text);
}

DateTime LocalDateOf(int64_t timestampMs)
{
    // The server's number is kept within the calendar.
    const int64_t clamped = std::clamp<int64_t>(timestampMs, 0, LATEST_TIMESTAMP_MS);
    // The offset is added after the clamp: a stamp of -5 with an offset of two hours gives 02:00
    // on 1 January 1970.
    return DateTime::FromUnixMilliseconds(clamped) + Time::UtcOffset();
}

// Takes the place of a message that a record lacks. Its metadata has no PLAYER_NAME, so
// GetPlayerName falls back to the sender id "hidden"; neighbouring hidden messages share that id
// and form one run.
ChatMessage HiddenMessage()
{
    ChatMessage message{.SenderInfo = MessageSenderInfo{.UserId = "hidden", .Metadata = Metadata()},
                        .Content = "The content of this message has been hidden."};
    message.SenderInfo->Metadata->Property["MESSAGE_DISPLAY_NAME"].SetStringValue("Blocked User");
    message.SenderInfo->Metadata->Property["FACTION_COLOR"].SetStringValue("UNSET_FACTION");
    return message;
}

} // namespace

void ChatMessageService::Initialize(Ref<RecyclingList> scroller, int32_t maxToLoadSize, Ref<SceneObject> loadingImage,
                                    const std::string& mainChannelGroupId, const std::string&)
{
    ChatManager::Log(Text::Format("ChatMessageService.Initialize {0} {1} {2}", maxToLoadSize,
                                  loadingImage ? loadingImage->Name() : "null", mainChannelGroupId));
    m_chatRpcService = ChatManager::ChatRpcService();
    m_maxToLoadSize = maxToLoadSize;
    m_scroller = std::move(scroller);
    m_loadingImage = std::move(loadingImage);
    // Appended, not assigned: requests send the whole list of groups, while the replies are read
    // at their first group only.
    m_channelGroupIds->push_back(mainChannelGroupId);
    // CheckForMissedMessages does nothing until this is set, by which time the service and the
    // group id it uses are in place.
    m_isInitialized = true;
}

// Asks for the group's details and passes the first group on to DoSubscribeSuccess or
// DoSubscribeFailure. A transport error, or a reply without groups, calls neither.
void ChatMessageService::SubscribeToChannels()
{
    Log("ChatMessageService.SubscribeToChannels " + Serialize(m_channelGroupIds));
    const std::string label = "SubscribeToChannels/GetPublicGroupDetails";
    m_chatRpcService->GetPublicGroupDetails(m_channelGroupIds, true)
        ->Then({this,
                [this, label](const auto& reply) {
                    ChatManager::LogResponse(label);
                    const auto* groups = reply.ResponseProto ? &reply.ResponseProto->ChatGroupDetails : nullptr;
                    if (reply.ErrorCode == Code::OK) {
                        if (groups && !groups->empty())
                            DoSubscribeSuccess(groups->front());
                        return;
                    }
                    ChatManager::LogErrorCode(label, reply.ErrorCode);
                    if (groups && !groups->empty())
                        DoSubscribeFailure(groups->front());
                }})
        .Error({this, [this, label](const std::string& error) {
                    ChatManager::LogError(label + " " + Serialize(m_channelGroupIds), error);
                }});
}

void ChatMessageService::LoadSubChannel(const ChannelDetails* channelDetails)
{
    if (!channelDetails)
        return;
    Log("ChatMessageService.LoadSubChannel " + Serialize(*channelDetails));
    LoadSubChannelHistory(*channelDetails);
}

// Seeds the history buffer with the recent messages that came with the channel, works out how many
// the server still holds, and starts the first display.
void ChatMessageService::LoadSubChannelHistory(const ChannelDetails& channelDetails)
{
    Log("ChatMessageService.LoadSubChannelHistory " + Serialize(channelDetails));
    m_toBeDisplayedFromHistory.insert(m_toBeDisplayedFromHistory.end(), channelDetails.RecentMessage.begin(),
                                      channelDetails.RecentMessage.end());
    // A count of 25 with 10 buffered records leaves 15. A count smaller than the buffer gives a
    // negative number, which LoadChatHistory takes as no more history.
    const int64_t remaining =
        int64_t(channelDetails.MessageCount) - static_cast<int64_t>(m_toBeDisplayedFromHistory.size());
    m_remainingMessageCountInCurrentChannel = static_cast<int32_t>(std::max<int64_t>(remaining, INT32_MIN));
    m_totalMessageCountInCurrentChannel = channelDetails.MessageCount;
    if (m_toBeDisplayedFromHistory.empty()) {
        // With nothing to show, the image stays up only if a history request is pending.
        SetLoadingImage(LoadHistoryRequestPending);
        InitialLoadChatHistoryCompleted = true;
    } else {
        // Ids count from 1, so a smaller one from the server counts as none shown.
        m_lastDisplayedIncomingMessageId = std::max<int64_t>(0, m_toBeDisplayedFromHistory.back().MessageId);
        LoadChatHistory(channelDetails.ChannelId, m_toBeDisplayedFromHistory.back().MessageId);
    }
    // Pushes and the missed check skip channels other than this one; by now the last shown id is
    // ready for them to compare with.
    m_currentChannelId = channelDetails.ChannelId;
}

// Takes one step back in history. Buffered records go first, and the server is asked only if they
// fill less than a page: with a page of 10, 12 buffered records show 10 and send nothing, while 4
// show 4 and a query follows, unless this is the first display.
void ChatMessageService::LoadChatHistory(const std::string& channelUrl, int64_t messageIdToQueryFrom)
{
    Log(Text::Format("ChatMessageService.LoadChatHistory {0} since id={1}", channelUrl, messageIdToQueryFrom));
    const int buffered = static_cast<int>(m_toBeDisplayedFromHistory.size());
    const int toShow = std::min(buffered, m_maxToLoadSize);
    if (!InitialLoadChatHistoryCompleted && buffered > 0) {
        DisplayQueriedMessages(toShow); // The first display sends no query.
        EndHistoryStep();
        return;
    }
    if (buffered > 0)
        DisplayQueriedMessages(toShow);
    if (toShow >= m_maxToLoadSize) {
        LogWarning("early out");
        EndHistoryStep();
        return;
    }
    // The page just below `from`, never below id 1; written so that no server id can overflow it.
    const int32_t wanted = std::min(m_remainingMessageCountInCurrentChannel, m_maxToLoadSize);
    // From id 21 with 15 remaining and a page of 10, count is 10 and start is 11, which covers ids
    // 11 to 20. From id 4 only three ids lie below, so count is 3 and start is 1.
    const int64_t idsBelow = messageIdToQueryFrom > 1 ? messageIdToQueryFrom - 1 : 0;
    const auto count = static_cast<int32_t>(std::min<int64_t>(idsBelow, wanted));
    const int64_t start = messageIdToQueryFrom - std::max(count, 0);
    // With none remaining, count is below 1 as well and no query follows, so the step ends here
    // and not in Finally.
    if (m_remainingMessageCountInCurrentChannel < 1) {
        EndHistoryStep();
        m_noMoreHistory = true;
    }
    if (count < 1)
        return;
    const std::string label =
        Text::Format("ChatMessageService.QueryChatMessages {0} {1} {2}", channelUrl, start, count);
    m_chatRpcService->QueryChatMessages(channelUrl, start, count)
        ->Then(
            {this,
             [this, label](const auto& reply) {
                 ChatManager::LogResponse(label);
                 // A failure leaves the buffer and the remaining count as they were, so the same
                 // page can be asked for again.
                 if (reply.ErrorCode != Code::OK || !reply.ResponseProto) {
                     ChatManager::LogErrorCode(label, reply.ErrorCode);
                     return;
                 }
                 const auto& messages = reply.ResponseProto->Message;
                 m_toBeDisplayedFromHistory.insert(m_toBeDisplayedFromHistory.end(), messages.begin(), messages.end());
                 // Counts what arrived, not what was asked for: with 15 remaining, a reply of 8 to
                 // a request for 10 leaves 7.
                 m_remainingMessageCountInCurrentChannel -= static_cast<int32_t>(messages.size());
                 DisplayQueriedMessages(std::min(static_cast<int>(m_toBeDisplayedFromHistory.size()), m_maxToLoadSize));
             }})
        .Error({this, [label](const std::string& error) { ChatManager::LogError(label, error); }})
        .Finally({this, [this] {
                      // Runs after success and failure alike, so a failed query does not leave the
                      // step pending. The remaining count has been lowered by then if messages
                      // came.
                      EndHistoryStep();
                      m_noMoreHistory = m_remainingMessageCountInCurrentChannel < 1;
                  }});
}

// Closes a history step on the buffer path and the query path alike. LoadingMessages is shared
// with gap queries, which end in EndGapQuery.
void ChatMessageService::EndHistoryStep()
{
    LoadHistoryRequestPending = false;
    LoadingMessages = false;
    SetLoadingImage(false);
}

// Puts the first records of the history buffer above the rows already shown.
// AddMessageToDisplayedData can only append, so the shown rows are set aside and put back behind
// the new ones. The number must not exceed the buffer's size, which callers ensure with a minimum.
void ChatMessageService::DisplayQueriedMessages(int numberOfMessagesToLoad)
{
    Log(Text::Format("ChatMessageService.DisplayQueriedMessages {0}", numberOfMessagesToLoad));
    if (numberOfMessagesToLoad < 1)
        return;
    // Leaves the displayed list empty, so the first record added counts as its opening row and
    // gets a profile image.
    std::vector<ChatDataPtr> shown = std::exchange(m_displayedChatData, {});
    const auto taken = m_toBeDisplayedFromHistory.begin() + numberOfMessagesToLoad;
    for (auto record = m_toBeDisplayedFromHistory.begin(); record != taken; ++record)
        AddMessageToDisplayedData(*record);
    m_toBeDisplayedFromHistory.erase(m_toBeDisplayedFromHistory.begin(), taken);
    // Both the number of rows put on top and the index of the former top row: 10 records above 25
    // rows give 10.
    const auto seam = static_cast<int>(m_displayedChatData.size());
    m_displayedChatData.insert(m_displayedChatData.end(), shown.begin(), shown.end());
    ShouldShowProfileImage(m_displayedChatData, seam - 1);
    // The former top row showed its image because it opened the list; now it keeps it only if the
    // row above has another sender. If nothing was shown before, seam equals the list's size and
    // the call changes nothing.
    ShouldShowProfileImage(m_displayedChatData, seam);
    DisplayQueriedMessagesOnScroller(seam);
}

void ChatMessageService::HandleNewChatMessages(const Veltrix::Platform::Chat::NewChatMessages& responses)
{
    Log("ChatMessageService.HandleNewChatMessages " + Serialize(responses));
    for (const NotifyChatMessageResponse& response : responses) {
        // An empty current id means no channel is loaded; without the second test, a push with an
        // empty channel would match it.
        if (response.ChannelUrl != m_currentChannelId || m_currentChannelId.empty())
            continue;
        const Record& record = response.Message.OrDefault();
        // A message already shown, as a listener's repeat or a gap query's, is not shown again.
        if (record.MessageId <= m_lastDisplayedIncomingMessageId)
            continue;
        // While a gap query is out, later messages wait for its reply and are shown with it, in id order.
        if (m_queryingMissedMessages) {
            m_toBeDisplayedForFuture.push_back(record);
            continue;
        }
        // With 7 shown last, an incoming 10 leaves 8 and 9 missing: they are queried, and 10 goes
        // along to be shown after them. An incoming 8 leaves no gap and is shown at once.
        if (const auto missed = MissedRange(m_lastDisplayedIncomingMessageId, record.MessageId - 1)) {
            LoadingMessages = true;
            // This raises the querying flag, so later messages of the same batch are held by the
            // branch above.
            QueryMissedMessages(*missed, record);
            continue;
        }
        m_toBeDisplayedForFuture.push_back(record);
        DisplayNewMessages(m_toBeDisplayedForFuture);
    }
}

// Gives the ids after lastShown up to and including through, or none if there are none between.
std::optional<ChatMessageService::MissedIds> ChatMessageService::MissedRange(int64_t lastShown, int64_t through)
{
    // A negative id counts as nothing shown, which also keeps the subtraction below from
    // overflowing.
    lastShown = std::max<int64_t>(lastShown, 0);
    if (through <= lastShown)
        return std::nullopt;
    // A gap too wide for a 32-bit count is cut to its newest ids. Both ends are included, so the +
    // 1 makes the range exactly IMPOSSIBLE_GAP_QUERY long.
    if (through - lastShown > INT32_MAX)
        return MissedIds{through - IMPOSSIBLE_GAP_QUERY + 1, through};
    return MissedIds{lastShown + 1, through};
}

// Fetches a gap and shows it together with the messages held meanwhile. HandleNewChatMessages
// passes the message that revealed the gap, CheckForMissedMessages the new total; neither passes
// both.
void ChatMessageService::QueryMissedMessages(MissedIds missed, std::optional<Record> currentMessage,
                                             std::optional<int32_t> totalOnSuccess)
{
    // MissedRange keeps a gap within 32 bits.
    const auto count = static_cast<int32_t>(missed.last - missed.start + 1);
    Log(Text::Format("ChatMessageService.QueryMissedMessages {0} {1} {2}", missed.start, count,
                     Serialize(currentMessage)));
    // Raised before the request goes out: from here on pushes are held and no second gap query
    // starts, until EndGapQuery.
    m_queryingMissedMessages = true;
    const std::string label = "QueryMissedMessages/QueryChatMessages";
    m_chatRpcService->QueryChatMessages(m_currentChannelId, missed.start, count)
        ->Then({this,
                [this, label, currentMessage, totalOnSuccess](const auto& reply) {
                    ChatManager::LogResponse(label);
                    // On failure the last shown id and the total stay put, so a later push or
                    // check measures the gap from the same place.
                    if (reply.ErrorCode != Code::OK || !reply.ResponseProto) {
                        ChatManager::LogErrorCode(label, reply.ErrorCode);
                        return;
                    }
                    const auto& messages = reply.ResponseProto->Message;
                    m_toBeDisplayedForFuture.insert(m_toBeDisplayedForFuture.end(), messages.begin(), messages.end());
                    if (currentMessage)
                        m_toBeDisplayedForFuture.push_back(*currentMessage);
                    // The check's new total counts only once its messages are here.
                    if (totalOnSuccess)
                        m_totalMessageCountInCurrentChannel = *totalOnSuccess;
                    if (!m_toBeDisplayedForFuture.empty())
                        DisplayNewMessages(m_toBeDisplayedForFuture);
                }})
        .Error({this, [label](const std::string& error) { ChatManager::LogError(label, error); }})
        .Finally({this, &ChatMessageService::EndGapQuery});
}

// Runs whether the gap query succeeded or failed. If the querying flag stayed set, later pushes
// would only be held and CheckForMissedMessages would return at once.
void ChatMessageService::EndGapQuery()
{
    LoadingMessages = false;
    m_queryingMissedMessages = false;
    SetLoadingImage(false);
}

// Compares the server's message count with the known total, which finds messages that no push
// delivered.
void ChatMessageService::CheckForMissedMessages()
{
    if (m_queryingMissedMessages || !m_isInitialized)
        return;
    const std::string label = "CheckForMissedMessages/GetPublicGroupDetails " + Serialize(m_channelGroupIds);
    m_chatRpcService->GetPublicGroupDetails(m_channelGroupIds, true)
        ->Then({this,
                [this, label](const auto& reply) {
                    ChatManager::LogResponse(label);
                    if (reply.ErrorCode != Code::OK) {
                        ChatManager::LogErrorCode(label, reply.ErrorCode);
                        return;
                    }
                    if (!reply.ResponseProto || reply.ResponseProto->ChatGroupDetails.empty())
                        return;
                    for (const ChannelDetails& channel : reply.ResponseProto->ChatGroupDetails.front().ChannelDetails) {
                        // A channel without recent messages gives no newest id to measure a gap
                        // to.
                        if (channel.ChannelId != m_currentChannelId || channel.RecentMessage.empty()
                            || channel.MessageCount <= m_totalMessageCountInCurrentChannel)
                            continue;
                        const auto missed =
                            MissedRange(m_lastDisplayedIncomingMessageId, channel.RecentMessage.back().MessageId);
                        // Pushes do not raise the total, so it can lag behind the rows: if the
                        // total is 25 and message 26 is already shown, a count of 26 only updates
                        // it. The flag is tested again below because a push may have started a gap
                        // query while this reply was on its way.
                        if (!missed)
                            m_totalMessageCountInCurrentChannel = channel.MessageCount;
                        else if (!m_queryingMissedMessages)
                            QueryMissedMessages(*missed, std::nullopt, channel.MessageCount);
                    }
                }})
        .Error({this, [label](const std::string& error) { ChatManager::LogError(label, error); }});
}

void ChatMessageService::DisplayNewMessages(std::vector<Record> records)
{
    Log("ChatMessageService.DisplayNewMessages " + Serialize(records));
    // Both positions are read before rows are added, so the scroller callback learns where the
    // player was.
    const float normalized = NormalizedScrollPosition();
    const float position = ScrollPosition();
    // The records were passed by value, so clearing the buffer they came from does not touch them.
    m_toBeDisplayedForFuture.clear();
    // Gap replies, held pushes and repeats meet here: each id is shown once, in order.
    std::ranges::stable_sort(records, {}, &Record::MessageId);
    std::optional<Record> newest;
    for (Record& record : records) {
        // After the sort a repeat follows its twin and fails this test: with 7 shown last, 9, 8,
        // 8, 10 become 8, 9, 10.
        if (record.MessageId <= m_lastDisplayedIncomingMessageId)
            continue;
        m_lastDisplayedIncomingMessageId = record.MessageId;
        // Copied here because the record is moved from next.
        newest = record;
        AddMessageToDisplayedData(std::move(record));
    }
    // The list is told once per batch, with the newest record; a batch of nothing but repeats does
    // not reach it.
    if (newest)
        DisplayNewMessagesOnScroller(*newest, normalized, position);
}

// Appends one row, for history and new messages alike, so the order of calls is the order on
// screen.
void ChatMessageService::AddMessageToDisplayedData(Record record)
{
    if (!record.ChatMessage) {
        LogWarning("message.ChatMessage was null {}", record.MessageId);
        record.ChatMessage = HiddenMessage();
    }
    auto entry = std::make_shared<PlayerChatMessageData>();
    entry->CellHeight = ChatData::DEFAULT_CELL_HEIGHT;
    entry->Date = LocalDateOf(record.TimestampMs);
    // Settles the first row only; ShouldShowProfileImage leaves index 0 alone and decides for a
    // row that follows another message.
    entry->ShowProfileImage = m_displayedChatData.empty();
    entry->ChatMessageProto = std::move(record);
    m_displayedChatData.push_back(std::move(entry));
    ShouldShowProfileImage(m_displayedChatData, static_cast<int>(m_displayedChatData.size()) - 1);
}

// Shows the image where the sender changes: of two rows by one sender and a third by another, the
// second hides it and the third shows it. An index without a row above it is ignored, so callers
// need not check theirs. Next to an entry that is no message, the flag stays as it was.
void ChatMessageService::ShouldShowProfileImage(std::vector<ChatDataPtr>& listMessage, int index)
{
    if (index < 1 || index >= static_cast<int>(listMessage.size()))
        return;
    auto* entry = dynamic_cast<PlayerChatMessageData*>(listMessage[size_t(index)].get());
    const auto* previous = dynamic_cast<const PlayerChatMessageData*>(listMessage[size_t(index) - 1].get());
    if (entry && previous)
        entry->ShowProfileImage = entry->SenderId() != previous->SenderId();
}

// Empties the rows and both buffers. The channel id and the message counts keep their values until
// LoadSubChannelHistory sets them again.
void ChatMessageService::ClearCurrentChatData()
{
    Log("ChatMessageService.ClearCurrentChatData");
    m_displayedChatData.clear();
    m_toBeDisplayedFromHistory.clear();
    m_toBeDisplayedForFuture.clear();
    // Makes the next LoadChatHistory show its buffered records as a first display, without a
    // query.
    InitialLoadChatHistoryCompleted = false;
    m_noMoreHistory = false;
    // Ids count from 1: with 0, the channel's first message is not taken for one already shown.
    m_lastDisplayedIncomingMessageId = 0;
}

void ChatMessageService::SetLoadingImage(bool isShown)
{
    if (m_loadingImage)
        m_loadingImage->SetActive(isShown);
}

float ChatMessageService::NormalizedScrollPosition()
{
    // 0 with the oldest row at the top of the view, 1 with the newest at the bottom.
    if (!m_scroller)
        return 0;
    const float range = m_scroller->GetScrollRect().Range().y;
    // An offset of 300 in a range of 1200 gives 0.25. Content that fits the view has no range; it
    // counts as being at the bottom, which also avoids a division by zero.
    return range > 0 ? m_scroller->ScrollPosition() / range : 1;
}

float ChatMessageService::ScrollPosition()
{
    return m_scroller ? m_scroller->ScrollPosition() : 0;
}

} // namespace Tavro::VeltrixChat
