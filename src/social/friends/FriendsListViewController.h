/*
 * Declares the controller that keeps one row list per section and redraws the sections as replies
 * and signals come in. Signal handlers and button taps lead to service requests, and the private
 * On... callbacks turn the replies into rows. The daily pass loop and the delayed fade-in run as
 * routines whose handles are kept here, so they can be stopped or found still running. Rows are
 * created and destroyed by this class; callers get read-only views of the lists.
 */
#pragma once

#include "account/api/profile/IProfileScreen.h"
#include "engine/routine/Task.h"
#include "raid/api/matchmaking/CheckDailyPassResult.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "signals/UISignals.h"
#include "social/api/SocialSignals.h"
#include "social/api/friends/IFriendsListScreen.h"
#include "social/api/gifting/GiftingSignals.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Image;
} // namespace Engine

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

// Forward declarations suffice for types held through Ref or shared_ptr or passed by reference.
// CheckDailyPassResult is stored by value in an optional, so its full header is included above.
class CharacterPortraitArchive;
class FriendListCellRowView;
class ICharacterLoadoutManager;
class IContactGameMasterTemplates;
class IFriend;
class IFriendInvite;
class IGiftingManager;
class IInventory;
class IPlayerManager;
class ISocialService;
class IRaidLobbyInvites;
class UIViewFactory;
struct GetFriendDetailsResult;
struct GetFriendsGiftDataResult;
struct RaidLobbyInviteInfo;

/// The friends screen: the player's header, friends' raid invites, incoming and outgoing friend invites and the
/// friends themselves, each a row with its actions.
class FriendsListViewController final : public UIViewController,
                                        public IFriendsListScreen,
                                        public ISignalListener<ViewControllerWillDisappearSignal>,
                                        public ISignalListener<DidOpenGiftSignal>,
                                        public ISignalListener<DidSendGiftSignal>,
                                        public ISignalListener<FriendsListDidUpdateSignal>,
                                        public ISignalListener<DidAcceptFriendInviteSignal>,
                                        public ISignalListener<DidDeclineFriendInviteSignal>,
                                        public ISignalListener<CodenameDidChangeSignal>,
                                        public ISignalListener<DidFriendInviteSendSignal> {
public:
    // Connects the view fields, the injected services and the two tap methods; the members it
    // lists have no other source in this class.
    static void Describe(TypeBuilder<FriendsListViewController>& type);

    void Dismiss() override;
    void OnProfileDidTap();
    void OnSearchDidTap();

    void OnSignalFired(const ViewControllerWillDisappearSignal& signal) override;
    void OnSignalFired(const DidOpenGiftSignal& signal) override;
    void OnSignalFired(const DidSendGiftSignal& signal) override;
    void OnSignalFired(const FriendsListDidUpdateSignal& signal) override;
    void OnSignalFired(const DidAcceptFriendInviteSignal& signal) override;
    void OnSignalFired(const DidDeclineFriendInviteSignal& signal) override;
    void OnSignalFired(const CodenameDidChangeSignal& signal) override;
    void OnSignalFired(const DidFriendInviteSendSignal& signal) override;

    // Returns the live list, not a copy. A refresh clears and refills it, so references to its
    // elements shouldn't be kept across one.
    const std::vector<Ref<FriendListCellRowView>>& FriendRows() const { return m_cellViews; }
    const std::vector<Ref<FriendListCellRowView>>& IncomingInviteRows() const
    {
        return m_incomingFriendInviteCellViews;
    }
    const std::vector<Ref<FriendListCellRowView>>& OutgoingInviteRows() const
    {
        return m_outgoingFriendInviteCellViews;
    }
    const std::vector<Ref<FriendListCellRowView>>& RaidInviteRows() const { return m_raidInviteCellViews; }
    // False until a check has found a free pass, so false may also mean that no check has finished
    // yet.
    bool IsDailyRaidPassAvailable() const { return m_dailyRaidPassAvailable; }

    /// Joins a friend's raid lobby, with a pass item or the daily free pass.
    void AcceptRaidInvite(const RaidLobbyInviteInfo& invite);
    /// Real seconds until the next daily pass check: a second after the next pass falls due, and never less than a
    /// second, also before any check has succeeded.
    static float SecondsUntilNextPassCheck(const std::optional<CheckDailyPassResult>& lastSuccess, DateTime now);
    /// Removes the rows of that player from both invite sections.
    void UpdateFriendInvitesCells(const std::string& playerId);

protected:
    void ConfigureViews() override;
    void ViewIsEnabled() override;
    void OnLateUpdate() override;

private:
    using Rows = std::vector<Ref<FriendListCellRowView>>;

    // Requests the list only; the rows change in OnFriendsList. True asks the service for a
    // refresh.
    void GenerateFriendCells(bool shouldRefresh);
    void OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends);
    void OnFriendDetailsUpdated(const GetFriendDetailsResult& result);
    void OnFriendGiftsDataUpdated(const GetFriendsGiftDataResult& result);
    void OpenGift(const std::shared_ptr<IFriend>& friendWithGift);
    void OnIncomingInvites(const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>& invites);
    void OnOutgoingInvites(const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>& invites);
    // A null optional is handled like an empty list: the section is hidden.
    void BuildInviteSection(const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>& invites, bool isIncoming);
    void OnFriendDidTap(const Ref<FriendListCellRowView>& row, PlayerSocialFriendStatus status);
    void AcceptFriendInvite(const std::shared_ptr<IFriendInvite>& invite);
    void DeclineFriendInvite(const std::shared_ptr<IFriendInvite>& invite);
    // Expects the friends to be loaded, since invites are matched to them by codename.
    void RaidInviteCellsShow(const std::vector<std::shared_ptr<IFriend>>& friends);
    void ResetRaidInviteCells();
    void JoinLobby(Protos::Common::Character character, const RaidLobbyInviteInfo& invite);
    // The rows are passed by value because the routine outlives the call and the member list may
    // change during the wait.
    Routine ShowCellViewsAfterDelay(Rows rows, float delay);
    // Does nothing while a check is running or after one has found a free pass.
    void StartDailyRaidPassCheck();
    Routine CheckDailyRaidPass();
    Task<> SetPlayerBuddyBotPortraitAsync();
    // Only raises a flag, so it can be called several times in a frame; OnLateUpdate does the
    // layout.
    void ForceLayoutUpdate() { m_forceLayoutUpdate = true; }
    static void DestroyRows(Rows& rows);
    static void FadeInRows(const Rows& rows);

    Ref<Nerin::UITextView> m_playerCodenameTextView;
    Ref<Nerin::UITextView> m_playerBuddyBotTextView;
    Ref<Nerin::UITextView> m_playerLevelTextView;
    Ref<Engine::Image> m_playerBuddyBotPortraitImage;
    Ref<Engine::Transform> m_listRootTransform;
    Ref<Engine::Transform> m_incomingFriendInvitesListRootTransform;
    Ref<Engine::Transform> m_outgoingFriendInvitesListRootTransform;
    Ref<Engine::Transform> m_raidInvitesListRootTransform;
    Ref<Nerin::UIView> m_friendsListHeadingView;
    Ref<Engine::SceneObject> m_emptyListText;
    // Seconds that new friend rows wait before fading in. Invite rows don't use it.
    float m_fadeInDelayTimeSec = 0.7f;
    // The title and body of the confirmation differ by direction: this pair is for withdrawing an
    // invite the player sent, the next for declining one received. The bodies are formatted with
    // the other player's codename.
    std::string m_outgoingCancelTitleID = "ID_MODAL_TITLE_DECLINE_OUTGOING_INVITE";
    std::string m_outgoingCancelTitleDescriptionID = "ID_MODAL_BODY_DECLINE_OUTGOING_INVITE_FORMATTER";
    std::string m_incomingCancelTitleID = "ID_MODAL_TITLE_DECLINE_INVITE";
    std::string m_incomingCancelTitleDescriptionID = "ID_MODAL_BODY_DECLINE_INVITE_FORMATTER";

    Ref<ISocialService> m_socialService;
    Ref<IGiftingManager> m_giftingManager;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactGameMasterTemplates;
    Ref<CharacterPortraitArchive> m_botPortraitAssetArchive;
    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IRaidLobbyInvites> m_matchmakingManager;

    // The friends of the last reply that was applied. The pass loop reads them on each round to
    // build the raid rows.
    std::vector<std::shared_ptr<IFriend>> m_friends;
    // Each list mirrors the rows under its own root. Code that destroys a row also has to take it
    // out of its list.
    Rows m_cellViews;
    Rows m_incomingFriendInviteCellViews;
    Rows m_outgoingFriendInviteCellViews;
    Rows m_raidInviteCellViews;
    // Set on the first enabling and not reset, so the initial requests go out once for each
    // controller.
    bool m_friendDataLoad = false;
    // Written by the pass loop and read by AcceptRaidInvite as an alternative to a pass item.
    bool m_dailyRaidPassAvailable = false;
    // The last successful check, empty before the first. A failed check leaves it alone, so the
    // next wait still has a due time to work from.
    std::optional<CheckDailyPassResult> m_dailyPassCheckResult;
    RoutineHandle m_dailyRaidPassCheckCoroutine;
    // The request, cleared by OnLateUpdate when it loads the counter below. Keeping the two apart
    // lets a new request during a countdown restart it in full.
    bool m_forceLayoutUpdate = false;
    int m_forceLayoutUpdateFrameCounter = 0;
    // Kept so that a newer list or a dismissal can stop a fade that is still waiting.
    RoutineHandle m_showCellViewsCoroutine;
};

} // namespace Tavro
