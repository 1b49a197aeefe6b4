#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "social/chat/ChatMessageService.h"

#include <optional>

namespace Engine {
class TextField;
}

namespace Tavro {
class IPlayerManager;
class ProfilePictureAssetArchive;
} // namespace Tavro

namespace Tavro::VeltrixChat {

class PlayerChatMessage;

/// A chat room on screen: lists the entries of its message service, keeps the list in place while history is added
/// above and follows new messages at the bottom, pages history in when the player pulls past the oldest row, checks
/// for missed messages now and then, and posts the player's messages.
class ChatController final : public Component, public IRecyclingSource {
public:
    static void Describe(TypeBuilder<ChatController>& type);

    /// Starts the chat, makes this room's message service, and answers with the channel id.
    void Initialize(const std::string& chatChannelId, Callback<void(const std::string&)> callback);
    void OpenChatRoom(const std::string& channelId);
    void OnSendMessage(const std::string& message) { SendChatMessage(message); }
    void SendChatMessage(const std::string& message);
    void SendChatMessage(const std::string& channelId, const std::string& message);
    /// Leaves the room and destroys the controller's object.
    void GoBackToChats();

    void ResizeAndJumpToRecent(float scrollPositionFactor);
    void ResizeScroller(float scrollPositionFactor);
    void ResizeScroller1() { ResizeScroller(1); }
    void ResetScroller();
    void ShowNetworkError();
    void ShowSuspendedWarning();
    void HandleServerError(const std::string& method, std::optional<ChatProtos::ChatErrorCode_Code> code,
                           const std::string& error);
    void TermsClicked();
    void ProfileClicked(const std::string& playerId);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

    /// Empty until Initialize.
    ChatMessageService* MessageService() const { return m_chatMessageService.get(); }
    bool IsListenerStarted() const { return m_chatListenerStarted; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void DoSubscribeSuccess(const ChatProtos::PublicGroupDetails& details);
    void DoSubscribeFailure(const ChatProtos::PublicGroupDetails& details);
    void DisplayQueriedMessagesOnScroller(int previousMessageCount);
    void DisplayNewMessagesOnScroller(const ChatProtos::ChatMessageRecord& message, float factor, float position);
    void StartChatMessageListener();
    void CellViewVisibilityChanged(RecycledCell& row);
    void OnScroll(Vector2 value);
    void OnScrollingChanged(bool scrolling);
    void UpdateProfilePictureState();
    void OnPostReply(const std::string& message,
                     const Veltrix::Platform::Chat::ChatResponse<ChatProtos::PostPublicMessageResponse>& reply);
    void OnPostFailed(const std::string& error);
    void Unsubscribe();
    Routine CheckForMissedMessagesRoutine();
    /// The topmost row that the view shows some of.
    int FirstRowInView() const;
    /// A row taller than its slot that came into view after the list's last reload would reach over its neighbour
    /// until the next one: the list is reloaded with what it measured, its top row kept in place, or the newest row
    /// kept at the bottom for a player who reads there.
    void ApplyMeasuredHeights();
    void HideWarnings();
    const std::vector<ChatDataPtr>& Entries() const;

    Ref<RectTransform> m_scrollerRectTransform;
    Ref<RecyclingList> m_scroller;
    Ref<SceneObject> m_loadingImage;
    int32_t m_maxToLoadSize = 10;
    int32_t m_checkDownstreamTimeIntervalSeconds = 10;
    double m_dragOffset = 80;
    Ref<PlayerChatMessage> m_playerChatMessageCellViewPrefab;
    Ref<SceneObject> m_cleanSpeakWarning;
    Ref<SceneObject> m_rateLimitedWarning;
    Ref<SceneObject> m_networkIssueWarning;
    Ref<SceneObject> m_suspendedWarning;
    Ref<TextField> m_messageInputField;
    Ref<IPlayerManager> m_player;
    Ref<ProfilePictureAssetArchive> m_portraits;
    Ref<ChatManager> m_chatManager;

    Ref<IChatRpcService> m_chatRpcService;
    std::unique_ptr<ChatMessageService> m_chatMessageService;
    RoutineHandle m_checkRoutine;
    bool m_chatListenerStarted = false;
    bool m_listenerRequested = false;
    bool m_checkIfConnected = false;
    bool m_updateProfilePictureStates = false;
    bool m_isScrolling = false;
    /// A row measured itself taller than the list gave it.
    bool m_needsResize = false;
    /// The input's own text colour while a network error shows it red.
    std::optional<Color> m_inputTextColor;
};

} // namespace Tavro::VeltrixChat
