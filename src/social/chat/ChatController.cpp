/*
 * Runs the screen of one chat room: it gives the message list its rows, loads older history when
 * the player pulls past the top, posts messages and shows why a post was refused. Initialize has
 * to come before OpenChatRoom, since it makes the message service that holds the entries and
 * raises the events on which the list reloads. Work noticed while the list scrolls or asks for
 * rows is only flagged, and OnLateUpdate does it. Row heights are kept in the entries, so they
 * outlast the rows, which are made afresh.
 */
#include "social/chat/ChatController.h"

#include "widgets/xp/ProfilePictureAssetArchive.h"

#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "social/chat/ChatExtensions.h"
#include "social/chat/PlayerChatMessage.h"

#include <algorithm>

namespace Tavro::VeltrixChat {

namespace {

using namespace ChatProtos;
using Veltrix::Platform::Chat::ChatResponse;
using Code = ChatErrorCode::Types::Code;
using Moderation = PostPublicMessageResponse::Types::ModerationStatus;
using VeltrixChatExtensions::Serialize;

/// At or beyond this far down, the player reads the newest messages, and the list follows new ones.
constexpr float FOLLOW_NEWEST_FROM = 0.96f;
/// What the platform chat's failure says of a banned or suspended player.
constexpr std::string_view BANNED_TEXT = "player is banned/suspended from chat";
constexpr const char* CONTEXT = "ChatController";

void SetShown(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

void ChatController::Describe(TypeBuilder<ChatController>& type)
{
    using Self = ChatController;
    type.Field<&Self::m_scrollerRectTransform>("scrollerRectTransform", Optional)
        .Field<&Self::m_scroller>("scroller")
        .Field<&Self::m_loadingImage>("loadingImage")
        .Field<&Self::m_maxToLoadSize>("maxToLoadSize", Optional)
        .Field<&Self::m_checkDownstreamTimeIntervalSeconds>("checkDownstreamTimeIntervalSeconds", Optional)
        .Field<&Self::m_dragOffset>("dragOffset", Optional)
        .Field<&Self::m_playerChatMessageCellViewPrefab>("playerChatMessageCellViewPrefab")
        .Field<&Self::m_cleanSpeakWarning>("cleanSpeakWarning")
        .Field<&Self::m_rateLimitedWarning>("rateLimitedWarning")
        .Field<&Self::m_networkIssueWarning>("networkIssueWarning")
        .Field<&Self::m_suspendedWarning>("suspendedWarning")
        .Field<&Self::m_messageInputField>("messageInputField")
        .Inject(&Self::m_player)
        .Inject(&Self::m_portraits, Optional)
        .Inject(&Self::m_chatManager);
}

// The list has its source from here on, before Initialize has made a message service, so the
// source methods must cope with having no entries yet.
void ChatController::OnAwake()
{
    m_scroller->SetSource(this);
    m_scroller->CellVisibilityChanged += {this, &ChatController::CellViewVisibilityChanged};
    m_scroller->GetScrollRect().ValueChanged += {this, &ChatController::OnScroll};
    HideWarnings();
}

void ChatController::OnEnable()
{
    m_checkIfConnected = true;
    m_checkRoutine = StartRoutine(CheckForMissedMessagesRoutine());
}

void ChatController::OnDisable()
{
    m_checkRoutine.Stop();
}

// The list may be gone before this controller, hence the check. If it is still there, it must not
// keep a source that is being destroyed.
void ChatController::OnDestroy()
{
    Unsubscribe();
    if (m_scroller)
        m_scroller->SetSource(nullptr);
}

// Waits a whole interval before each check, the first included. The flag is read again after the
// wait because GoBackToChats may have cleared it meanwhile, and a room that was left should not be
// asked for messages.
Routine ChatController::CheckForMissedMessagesRoutine()
{
    while (m_checkIfConnected) {
        co_await WaitSeconds(static_cast<float>(m_checkDownstreamTimeIntervalSeconds));
        if (!m_checkIfConnected)
            break;
        if (m_chatMessageService)
            m_chatMessageService->CheckForMissedMessages();
    }
}

// Prepares a fresh service for a room without opening it. The callback runs last, when both
// services are in place, so it may call OpenChatRoom itself.
void ChatController::Initialize(const std::string& chatChannelId, Callback<void(const std::string&)> callback)
{
    m_chatManager->InitializeChat();
    m_chatRpcService = ChatManager::ChatRpcService();
    // Has to run before the service is replaced: it detaches from whatever m_chatMessageService
    // holds, so afterwards it would act on the new service and leave the old one's handlers
    // attached.
    Unsubscribe();
    const bool isReopened = m_chatMessageService != nullptr;
    m_chatMessageService = std::make_unique<ChatMessageService>();
    // The rows of the room before go with its service, also when the new room has no message to replace them.
    if (isReopened && m_scroller)
        m_scroller->ReloadData();
    if (callback)
        callback(chatChannelId);
}

// Needs the service from Initialize and uses it unchecked. The handlers are attached before
// SubscribeToChannels, so that even an immediate answer finds them.
void ChatController::OpenChatRoom(const std::string& channelId)
{
    ChatManager::Log("OpenChatRoom (GroupSummary)", CONTEXT);
    ChatMessageService& service = *m_chatMessageService;
    service.Initialize(m_scroller, m_maxToLoadSize, m_loadingImage, Sanitized(channelId), m_player->Codename());
    service.DisplayQueriedMessagesOnScroller += {this, &ChatController::DisplayQueriedMessagesOnScroller};
    service.DisplayNewMessagesOnScroller += {this, &ChatController::DisplayNewMessagesOnScroller};
    service.DoSubscribeSuccess += {this, &ChatController::DoSubscribeSuccess};
    service.DoSubscribeFailure += {this, &ChatController::DoSubscribeFailure};
    // New messages go to the service, not to this controller, which hears of them through
    // DisplayNewMessagesOnScroller.
    m_chatRpcService->HandleNewMessages() += {&service, &ChatMessageService::HandleNewChatMessages};
    SetShown(m_loadingImage, !service.InitialLoadChatHistoryCompleted);
    // From the subscription on, so that a room without messages yet hears its first one.
    StartChatMessageListener();
    service.SubscribeToChannels();
    m_scroller->SetEnabled(true);
}

// Undoes the handlers of OpenChatRoom but keeps the service, so the list can still read its
// entries afterwards. On the first Initialize there is no service yet and nothing to detach.
void ChatController::Unsubscribe()
{
    if (!m_chatMessageService)
        return;
    ChatMessageService& service = *m_chatMessageService;
    if (m_chatRpcService)
        m_chatRpcService->HandleNewMessages() -= {&service, &ChatMessageService::HandleNewChatMessages};
    service.DisplayQueriedMessagesOnScroller -= {this, &ChatController::DisplayQueriedMessagesOnScroller};
    service.DisplayNewMessagesOnScroller -= {this, &ChatController::DisplayNewMessagesOnScroller};
    service.DoSubscribeSuccess -= {this, &ChatController::DoSubscribeSuccess};
    service.DoSubscribeFailure -= {this, &ChatController::DoSubscribeFailure};
}

void ChatController::DoSubscribeSuccess(const PublicGroupDetails& details)
{
    // Only the first channel is loaded; an answer without channels changes nothing.
    if (details.ChannelDetails.empty())
        return;
    m_chatMessageService->LoadSubChannel(&details.ChannelDetails.front());
    m_checkIfConnected = true;
}

void ChatController::DoSubscribeFailure(const PublicGroupDetails& details)
{
    ChatManager::Log("DoSubscribeFailure " + Serialize(details), CONTEXT, LogLevel::Verbose);
    GoBackToChats();
}

// The source is cleared before the reload, so that the emptied list does not ask this controller
// for rows again. Destroying the scene object comes last, as it ends the controller too.
void ChatController::GoBackToChats()
{
    Unsubscribe();
    m_checkIfConnected = false;
    m_scroller->SetSource(nullptr);
    m_scroller->ReloadData();
    Destroy(&GetSceneObject());
}

// Handles two cases. The first page of a room jumps to the newest message and ends the loading
// state; later pages bring older messages above the rows already shown and must not move what the
// player reads. There previousMessageCount serves as a row index: with 20, row 20 is put at the
// top, one spacing below the edge.
void ChatController::DisplayQueriedMessagesOnScroller(int previousMessageCount)
{
    ChatMessageService& service = *m_chatMessageService;
    if (service.InitialLoadChatHistoryCompleted) {
        if (Entries().empty())
            return;
        // The reload takes the position as a fraction of the scroll range: 300 of 1200 gives 0.25.
        // The lower bound of 1 avoids a division by zero when the rows fit without scrolling.
        ResizeScroller(m_scroller->ScrollPosition() / std::max(1.f, m_scroller->GetScrollRect().Range().y));
        // The row that was at the top stays there while the older ones appear above it.
        m_scroller->SetScrollPosition(m_scroller->CellStart(previousMessageCount) - m_scroller->Spacing());
        return;
    }
    ResizeAndJumpToRecent(1);
    // Set even when the first page was empty; otherwise the loading image would stay on in a room
    // without messages and OnScroll would refuse each later pull.
    service.InitialLoadChatHistoryCompleted = true;
    SetShown(m_loadingImage, false);
    StartChatMessageListener();
}

void ChatController::StartChatMessageListener()
{
    if (m_listenerRequested)
        return;
    // Set before the request goes out, so that a second call before the answer, such as the one
    // after the first history page, does not start another listener.
    m_listenerRequested = true;
    ChatManager::Log("DisplayQueriedMessagesOnScroller is starting RPC chat message Listener", CONTEXT,
                     LogLevel::Verbose);
    m_chatRpcService->StartChatMessageListener()
        ->Then({this,
                [this](const auto&) {
                    ChatManager::LogResponse("StartChatMessageListener");
                    m_chatListenerStarted = true;
                }})
        .Error({this, [](const std::string& error) { ChatManager::LogError("StartChatMessageListener", error); }});
}

// Follows the newest message only for a player who is near the end and not scrolling: a factor of
// 0.97 jumps to the last row, while 0.5 goes back to the given position. During a drag the
// position is kept even at 1, so the list does not slip from under the finger.
void ChatController::DisplayNewMessagesOnScroller(const ChatMessageRecord&, float factor, float position)
{
    ResizeScroller(factor);
    if (factor >= FOLLOW_NEWEST_FROM && !m_isScrolling)
        m_scroller->JumpTo(static_cast<int>(Entries().size()) - 1);
    else
        m_scroller->SetScrollPosition(position);
    m_updateProfilePictureStates = true;
}

void ChatController::ResizeAndJumpToRecent(float scrollPositionFactor)
{
    ChatManager::Log(Text::Format("ResizeAndJumpToRecent ({0})", scrollPositionFactor));
    if (Entries().empty())
        return;
    ResizeScroller(scrollPositionFactor);
    // The last row's trailing edge at the list's trailing edge.
    m_scroller->JumpTo(static_cast<int>(Entries().size()) - 1);
}

void ChatController::ResizeScroller(float scrollPositionFactor)
{
    ChatManager::Log(Text::Format("ResizeScroller ({0})", scrollPositionFactor));
    // Twice: the rows measured by the first reload give the second its heights.
    m_scroller->ReloadData(scrollPositionFactor);
    m_scroller->ReloadData(scrollPositionFactor);
}

// The heights are cleared after the reload, so it is the next reload that measures the rows again.
void ChatController::ResetScroller()
{
    ChatManager::Log("ResetScroller");
    m_scroller->ReloadData();
    m_scroller->SetScrollPosition(0);
    for (const ChatDataPtr& entry : Entries())
        entry->CellHeight = 0;
}

// Returns a reference, so the case without a service needs an empty list that outlives the call.
const std::vector<ChatDataPtr>& ChatController::Entries() const
{
    static const std::vector<ChatDataPtr> none;
    return m_chatMessageService ? m_chatMessageService->DisplayedChatData() : none;
}

int ChatController::GetNumberOfCells(RecyclingList&)
{
    return static_cast<int>(Entries().size());
}

// The height comes from the entry, not from a row, so it is known for rows out of view too. An
// entry still at 0 is measured when GetCellView makes its row.
float ChatController::GetCellViewSize(RecyclingList&, int dataIndex)
{
    return At(Entries(), dataIndex)->CellHeight;
}

Ref<RecycledCell> ChatController::GetCellView(RecyclingList& list, int dataIndex, int)
{
    // Each row is made afresh: nothing of a row that showed another message is left on it.
    list.ClearRecycledCells();
    const Ref<PlayerChatMessage> row = list.ObtainCell(m_playerChatMessageCellViewPrefab).As<PlayerChatMessage>();
    row->GetSceneObject().SetName("Message_" + std::to_string(dataIndex));
    const ChatDataPtr& entry = At(Entries(), dataIndex);
    row->SetPlayer(m_player);
    row->SetPortraits(m_portraits);
    // SetData may write a new height into the entry, so the old one is kept for comparison. Only
    // an entry at 0 is asked to calculate its layout.
    const float given = entry->CellHeight;
    row->SetData(entry, given == 0);
    // The list laid this row out with the old height. Growth of more than half a unit asks for a
    // new layout: 0 to 48 does, 48 to 48.3 does not, which keeps rounding from causing reloads.
    // The reload waits for OnLateUpdate, because here the list is still in the middle of fetching
    // rows.
    m_needsResize |= entry->CellHeight > given + 0.5f;
    return row;
}

void ChatController::CellViewVisibilityChanged(RecycledCell& row)
{
    ChatManager::Log(fmt::format("CellViewVisibilityChanged {}", row.CellIndex()), {}, LogLevel::Verbose);
    if (row.IsShown())
        m_updateProfilePictureStates = true;
}

// Only notes the wish for older messages; OnScrollingChanged sends the request once the list has
// come to rest. With a drag offset of 50, an offset of -60 counts as a pull and -40 does not.
// Nothing is noted during a load, after the last page or before the first one.
void ChatController::OnScroll(Vector2)
{
    ChatMessageService* service = m_chatMessageService.get();
    const bool isPulledPastTop = m_scroller->GetScrollRect().Offset().y <= -static_cast<float>(m_dragOffset);
    if (service && isPulledPastTop && !service->LoadingMessages && !service->NoMoreHistory()
        && service->InitialLoadChatHistoryCompleted)
        service->LoadHistoryRequestPending = true;
    m_updateProfilePictureStates = true;
}

void ChatController::OnLateUpdate()
{
    ScrollRect& scroll = m_scroller->GetScrollRect();
    // A list that still coasts after the finger has left counts as scrolling, too.
    const bool isScrolling = scroll.IsDragging() || scroll.Velocity() != Vector2();
    if (isScrolling != m_isScrolling) {
        m_isScrolling = isScrolling;
        OnScrollingChanged(isScrolling);
    }
    // The flag is cleared before the work, because the reload inside makes rows that may set it
    // again; that then leads to another pass in the next update. The avatars come after this,
    // since the reload replaces the rows they are set on.
    if (std::exchange(m_needsResize, false))
        ApplyMeasuredHeights();
    if (m_updateProfilePictureStates) {
        m_updateProfilePictureStates = false;
        UpdateProfilePictureState();
    }
}

// Reloads with the measured heights without moving what the player sees. If row 7 starts at 400
// and the list stands at 430, the offset is -30; should the row start at 520 afterwards, the list
// goes to 550. Near the end the newest row is followed instead.
void ChatController::ApplyMeasuredHeights()
{
    if (Entries().empty())
        return;
    const float range = m_scroller->GetScrollRect().Range().y;
    // Without a range all rows fit in view, which counts as standing at the end.
    const float position = range > 0 ? m_scroller->ScrollPosition() / range : 1;
    const int top = FirstRowInView();
    const float topOffset = m_scroller->CellStart(top) - m_scroller->ScrollPosition();
    ResizeScroller(position);
    if (position >= FOLLOW_NEWEST_FROM)
        m_scroller->JumpTo(static_cast<int>(Entries().size()) - 1);
    else
        m_scroller->SetScrollPosition(m_scroller->CellStart(top) - topOffset);
}

// Sends the history request that OnScroll noted, but only when scrolling stops, so the rows do not
// shift during the drag. The ID of the topmost message in view goes with the request. With no
// entries there is no such message and the request is dropped.
void ChatController::OnScrollingChanged(bool scrolling)
{
    m_updateProfilePictureStates = true;
    ChatMessageService* service = m_chatMessageService.get();
    if (scrolling || !service || !service->LoadHistoryRequestPending)
        return;
    if (Entries().empty()) {
        service->LoadHistoryRequestPending = false;
        return;
    }
    const ChatDataPtr& top = At(Entries(), FirstRowInView());
    if (!top->IsDateLabel && !service->LoadingMessages) {
        // Set before the call, so that OnScroll notes no further pull while this load runs.
        service->LoadingMessages = true;
        int64_t id = 0;
        if (const auto* message = dynamic_cast<const PlayerChatMessageData*>(top.get()))
            id = message->ChatMessageProto.MessageId;
        else
            LogWarning("chatData is null");
        service->LoadChatHistory(service->CurrentChannelId(), id);
    }
    SetShown(m_loadingImage, service->LoadHistoryRequestPending);
}

// Stays within the entries even if the list reports a row outside them. Without entries it gives
// 0, which is no valid index, so callers check for an empty list first or bound their loop. The
// inner maximum keeps the upper limit from falling to -1, below the lower one.
int ChatController::FirstRowInView() const
{
    return std::clamp(m_scroller->FirstInView(), 0, std::max(0, static_cast<int>(Entries().size()) - 1));
}

void ChatController::UpdateProfilePictureState()
{
    // The topmost row in view and each row whose sender differs from the row above show avatar and name.
    const auto& entries = Entries();
    // Senders A, A, B, A in view give shown, hidden, shown, shown. An entry that is no player
    // message is passed over and does not end a run, so A, date label, A shows the avatar once.
    const std::string* previous = nullptr;
    for (int i = FirstRowInView(); i < static_cast<int>(entries.size()); ++i) {
        const Ref<PlayerChatMessage> row = m_scroller->CellAt(i).As<PlayerChatMessage>();
        // Rows exist only around the view, so the first index without one ends the walk.
        if (!row)
            break;
        const auto* message = dynamic_cast<const PlayerChatMessageData*>(entries[size_t(i)].get());
        if (!message)
            continue;
        const bool opensRun = !previous || *previous != message->SenderId();
        row->EnableAvatarImage(opensRun);
        row->EnabledPlayerName(opensRun);
        previous = &message->SenderId();
    }
}

// Posts to the room that is open. Without a service the channel is empty, which the other overload
// logs and refuses.
void ChatController::SendChatMessage(const std::string& message)
{
    SendChatMessage(m_chatMessageService ? m_chatMessageService->CurrentChannelId() : std::string(), message);
}

void ChatController::SendChatMessage(const std::string& channelId, const std::string& message)
{
    if (channelId.empty()) {
        Engine::LogError("Chat Channel is not Ready. CurrentChannelId is null");
        return;
    }
    HideWarnings();
    // The reply handler gets the text as it was passed in, not the sanitized one, because it
    // compares it with the input field.
    m_chatRpcService->PostPublicMessage(Sanitized(channelId), Sanitized(message))
        ->Then({this, [this, message](const auto& reply) { OnPostReply(message, reply); }})
        .Error({this, &ChatController::OnPostFailed});
}

// Checks the transport's error code first and the moderation verdict only on an OK reply. A
// suspension or ban and a failed precondition have warnings of their own; other codes are only
// logged. In all these cases the typed text stays in the field.
void ChatController::OnPostReply(const std::string& message, const ChatResponse<PostPublicMessageResponse>& reply)
{
    ChatManager::LogResponse("PostPublicMessage");
    if (reply.ErrorCode != Code::OK) {
        ChatManager::LogErrorCode("PostPublicMessage", reply.ErrorCode);
        if (reply.ErrorCode == Code::PLAYER_SUSPENDED || reply.ErrorCode == Code::PLAYER_BANNED)
            ShowSuspendedWarning();
        else if (reply.ErrorCode == Code::FAILED_PRECONDITION)
            SetShown(m_cleanSpeakWarning, true);
        return;
    }
    // An OK reply without a body is read as a default response, and an unset verdict counts as
    // accepted.
    switch (reply.ResponseProto.value_or(PostPublicMessageResponse()).ModerationStatus) {
    case Moderation::UNSET:
    case Moderation::OK:
        // Only the text that was posted: what the player typed since stays.
        if (m_messageInputField && m_messageInputField->GetText() == message)
            m_messageInputField->SetText("");
        break;
    case Moderation::RATE_LIMITED:
        SetShown(m_rateLimitedWarning, true);
        break;
    case Moderation::REJECTED:
        SetShown(m_cleanSpeakWarning, true);
        break;
    default:
        Engine::LogError("ended up here");
    }
}

// The input field is not cleared, so the player can send the same text again.
void ChatController::OnPostFailed(const std::string& error)
{
    ChatManager::LogError("PostPublicMessage", error);
    ShowNetworkError();
}

void ChatController::ShowNetworkError()
{
    ChatManager::Log("ShowNetworkError");
    SetShown(m_networkIssueWarning, true);
    if (!m_messageInputField)
        return;
    Label& label = m_messageInputField->GetLabel();
    // Remembered only once: if two posts fail in a row without HideWarnings between them, the
    // second would otherwise store red as the normal colour.
    if (!m_inputTextColor)
        m_inputTextColor = label.GetColor();
    label.SetColor(Color::Red());
}

void ChatController::ShowSuspendedWarning()
{
    ChatManager::Log("ShowSuspendedWarning");
    SetShown(m_suspendedWarning, true);
}

void ChatController::HideWarnings()
{
    for (const auto* warning :
         {&m_cleanSpeakWarning, &m_rateLimitedWarning, &m_networkIssueWarning, &m_suspendedWarning})
        SetShown(*warning, false);
    // The red of a network error goes with its warning, or every later post would look refused.
    if (m_inputTextColor && m_messageInputField)
        m_messageInputField->GetLabel().SetColor(*m_inputTextColor);
    // Forgotten after it is restored, so that the next network error reads the label's colour
    // anew.
    m_inputTextColor.reset();
}

// Only logs; no warning is shown here. A missing code becomes UNKNOWN, and an error text of mere
// whitespace is ignored. The ban text outweighs the code, so the first line logs the code as it
// came and the last one may log PLAYER_BANNED.
void ChatController::HandleServerError(const std::string& method, std::optional<Code> code, const std::string& error)
{
    Code resulting = code.value_or(Code::UNKNOWN);
    LogWarning("[{}] {} ErrorCode: {}", Time::FrameCount(), method, EnumName(resulting));
    if (error.find_first_not_of(" \t\r\n") != std::string::npos) {
        ChatManager::LogError(method, error);
        if (error.find(BANNED_TEXT) != std::string::npos)
            resulting = Code::PLAYER_BANNED;
    }
    ChatManager::LogErrorCode(method, resulting);
}

void ChatController::TermsClicked()
{
    ChatManager::Log("Terms of service clicked");
}

void ChatController::ProfileClicked(const std::string&)
{
    ChatManager::Log("View profile clicked");
}

} // namespace Tavro::VeltrixChat
