#pragma once

#include "engine/object/Event.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatManager.h"

namespace Engine {
class RecyclingList;
class SceneObject;
} // namespace Engine

namespace Tavro::VeltrixChat {

/// The model of one chat screen: subscribes to a chat group, shows its first channel's recent messages, pages older
/// ones in, takes the pushed ones and fills gaps in their ids, and keeps the entries that the screen lists, oldest
/// first.
class ChatMessageService final : public virtual Object {
public:
    void Initialize(Ref<RecyclingList> scroller, int32_t maxToLoadSize, Ref<SceneObject> loadingImage,
                    const std::string& mainChannelGroupId, const std::string& playerId);
    void SubscribeToChannels();
    void LoadSubChannel(const ChatProtos::ChannelDetails* channelDetails);
    /// Shows buffered history and asks for the page of ids just below `messageIdToQueryFrom`.
    void LoadChatHistory(const std::string& channelUrl, int64_t messageIdToQueryFrom);
    void HandleNewChatMessages(const Veltrix::Platform::Chat::NewChatMessages& responses);
    void CheckForMissedMessages();
    void ClearCurrentChatData();

    Event<const ChatProtos::PublicGroupDetails&> DoSubscribeSuccess;
    Event<const ChatProtos::PublicGroupDetails&> DoSubscribeFailure;
    /// With the index of the entry that was at the top before the older ones came.
    Event<int> DisplayQueriedMessagesOnScroller;
    /// With the newest record shown, and the list's normalized and absolute scroll positions before the change.
    Event<const ChatProtos::ChatMessageRecord&, float, float> DisplayNewMessagesOnScroller;

    bool LoadHistoryRequestPending = false;
    bool LoadingMessages = false;
    bool InitialLoadChatHistoryCompleted = false;
    bool NoMoreHistory() const { return m_noMoreHistory; }
    const std::string& CurrentChannelId() const { return m_currentChannelId; }
    const std::vector<ChatDataPtr>& DisplayedChatData() const { return m_displayedChatData; }
    int64_t LastDisplayedIncomingMessageId() const { return m_lastDisplayedIncomingMessageId; }

    /// How many of the newest ids a gap wider than any channel holds asks for.
    static constexpr int32_t IMPOSSIBLE_GAP_QUERY = 100;
    /// The ids `start` to `last`, both included.
    struct MissedIds {
        int64_t start = 0;
        int64_t last = 0;
    };
    /// The ids after `lastShown` up to `through`. None when there is no gap. A gap wider than any channel can hold
    /// (its count is 32 bits) is not real, and only its newest page is asked for. Ids count from 1, and no id from
    /// the server overflows it.
    static std::optional<MissedIds> MissedRange(int64_t lastShown, int64_t through);

private:
    using Record = ChatProtos::ChatMessageRecord;

    void LoadSubChannelHistory(const ChatProtos::ChannelDetails& channelDetails);
    void DisplayQueriedMessages(int numberOfMessagesToLoad);
    void EndHistoryStep();
    void QueryMissedMessages(MissedIds missed, std::optional<Record> currentMessage,
                             std::optional<int32_t> totalOnSuccess = std::nullopt);
    void EndGapQuery();
    void DisplayNewMessages(std::vector<Record> records);
    void AddMessageToDisplayedData(Record record);
    static void ShouldShowProfileImage(std::vector<ChatDataPtr>& listMessage, int index);
    void SetLoadingImage(bool isShown);
    float NormalizedScrollPosition();
    float ScrollPosition();

    Ref<RecyclingList> m_scroller;
    Ref<SceneObject> m_loadingImage;
    std::shared_ptr<std::vector<std::string>> m_channelGroupIds = std::make_shared<std::vector<std::string>>();
    std::string m_currentChannelId;
    bool m_queryingMissedMessages = false;
    bool m_noMoreHistory = false;
    bool m_isInitialized = false;
    int32_t m_maxToLoadSize = 0;
    int64_t m_lastDisplayedIncomingMessageId = 0;
    int32_t m_remainingMessageCountInCurrentChannel = 0;
    int32_t m_totalMessageCountInCurrentChannel = 0;
    Ref<IChatRpcService> m_chatRpcService;
    std::vector<ChatDataPtr> m_displayedChatData;
    std::vector<Record> m_toBeDisplayedFromHistory;
    std::vector<Record> m_toBeDisplayedForFuture;
};

} // namespace Tavro::VeltrixChat
