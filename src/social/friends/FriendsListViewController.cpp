/*
 * Fills the friends screen from service replies and rebuilds its rows when a signal reports a
 * change. The first enabling requests the friends and both invite lists; the replies land in
 * OnFriendsList and BuildInviteSection, which throw away the old rows and create new ones.
 * OnFriendsList also stores the friends, because a raid invite row can be built only for an
 * inviter found among them, and starts the daily pass loop when raid invites are waiting. Details
 * and gift data arrive separately and reconfigure existing rows in place. Relayouts are requested
 * through a flag that OnLateUpdate reads.
 */
#include "social/friends/FriendsListViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/item/Item.h"
#include "protocol/matchmaking/Matchmaking.h"
#include "raid/api/matchmaking/IRaidLobbyInvites.h"
#include "raid/api/matchmaking/LobbyReplyResult.h"
#include "raid/api/matchmaking/RaidLobbyInviteInfo.h"
#include "raid/api/screens/IRaidScreens.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/friends/IFriend.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/friends/FriendListCellRowView.h"
#include "social/friends/SearchFriendViewController.h"
#include "social/gifting/screens/GiftPostcardViewController.h"
#include "store/api/IStoreScreens.h"
#include "ui/api/toasts/UIToastType.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIViewFactory.h"

#include <algorithm>

namespace Tavro {

using Self = FriendsListViewController;
using Protos::Common::Character;

namespace {

// Shared by the fade-in and the fade-out, so the heading and the friend rows move at the same
// pace.
constexpr float ROW_FADE_SECONDS = 0.2f;
/// Frames of relayout after a change: the change's own and the next.
constexpr int RELAYOUT_FRAMES = 2;
/// The shortest wait between two daily pass checks, in real seconds.
constexpr float MIN_DAILY_PASS_RECHECK_SECONDS = 1;

// Switches the parent of the row root, not the root itself, so whatever else sits under that
// parent appears and vanishes with the rows. A root that is null or has no parent is left alone.
void SetSectionShown(const Ref<Engine::Transform>& root, bool isShown)
{
    if (root && root->Parent())
        root->Parent()->GetSceneObject().SetActive(isShown);
}

} // namespace

// Nothing else in this class assigns the views and services listed here, and the methods below use
// most of them without a null test. A new member of that kind has to be registered here before it
// is used.
void FriendsListViewController::Describe(TypeBuilder<FriendsListViewController>& type)
{
    type.Field<&Self::m_playerCodenameTextView>()
        .Field<&Self::m_playerBuddyBotTextView>()
        .Field<&Self::m_playerLevelTextView>()
        .Field<&Self::m_playerBuddyBotPortraitImage>()
        .Field<&Self::m_listRootTransform>()
        .Field<&Self::m_incomingFriendInvitesListRootTransform>()
        .Field<&Self::m_outgoingFriendInvitesListRootTransform>()
        .Field<&Self::m_raidInvitesListRootTransform>()
        .Field<&Self::m_friendsListHeadingView>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_fadeInDelayTimeSec>()
        .Field<&Self::m_outgoingCancelTitleID>()
        .Field<&Self::m_outgoingCancelTitleDescriptionID>()
        .Field<&Self::m_incomingCancelTitleID>()
        .Field<&Self::m_incomingCancelTitleDescriptionID>()
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_giftingManager)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactGameMasterTemplates)
        .Inject(&Self::m_botPortraitAssetArchive)
        .Inject(&Self::m_player)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_matchmakingManager)
        .Method<&Self::OnProfileDidTap>()
        .Method<&Self::OnSearchDidTap>();
}

// Fills the header from data already at hand and hides the three invite sections. They stay hidden
// until a reply or a pass check has something to put in them.
void FriendsListViewController::ConfigureViews()
{
    m_playerCodenameTextView->SetText(m_player->Codename());
    m_playerLevelTextView->SetText(
        Localized("ID_FRIEND_LEVEL_INDICATOR_FORMAT", {std::to_string(m_inventory->CurrentLevel())}));
    // The buddy's name comes from the contact templates. Without a template for that character the
    // text keeps what it had.
    const Character buddy = m_loadoutManager->BuddyCharacter().Character;
    if (const ContactCharacterData* data = m_contactGameMasterTemplates->TryGetContactCharacterData(buddy))
        m_playerBuddyBotTextView->SetText(data->Name);
    // Not awaited: the header is usable at once and the portrait follows when its asset has
    // loaded.
    SetPlayerBuddyBotPortraitAsync();
    SetSectionShown(m_incomingFriendInvitesListRootTransform, false);
    SetSectionShown(m_outgoingFriendInvitesListRootTransform, false);
    SetSectionShown(m_raidInvitesListRootTransform, false);
}

// Loads the data the first time the view is enabled. Later enablings keep the rows as they are and
// only take up the pass check again, since signals drive the other refreshes.
void FriendsListViewController::ViewIsEnabled()
{
    UIViewController::ViewIsEnabled();
    if (m_friendDataLoad) {
        // Without raid invites there are no rows that depend on the pass, so no check is needed.
        if (!m_matchmakingManager->RaidLobbyInvites().empty())
            StartDailyRaidPassCheck();
        return;
    }
    // Set before the requests go out, so a second enabling while replies are still pending doesn't
    // ask for everything again.
    m_friendDataLoad = true;
    GenerateFriendCells(true);
    m_socialService->GetIncomingFriendInvites({this, &Self::OnIncomingInvites});
    m_socialService->GetOutgoingFriendInvites({this, &Self::OnOutgoingInvites});
}

void FriendsListViewController::Dismiss()
{
    // Stopped first, so a delayed fade-in doesn't start on rows of a screen that is going away.
    m_showCellViewsCoroutine.Stop();
    UIViewController::Dismiss();
}

void FriendsListViewController::OnProfileDidTap()
{
    Present<IProfileScreen>(true);
}

void FriendsListViewController::OnSearchDidTap()
{
    Present<SearchFriendViewController>(true);
}

// Loads the buddy's sprite and puts it in the header. A load that yields no sprite leaves the
// current image in place.
Task<> FriendsListViewController::SetPlayerBuddyBotPortraitAsync()
{
    // A local copy lives in the coroutine frame, so the code after the wait doesn't have to read
    // the member through this.
    const Ref<Engine::Image> image = m_playerBuddyBotPortraitImage;
    const Ref<Engine::Sprite> portrait =
        co_await m_botPortraitAssetArchive->GetAsync(m_loadoutManager->BuddyCharacter().Character);
    if (portrait && image)
        image->SetSprite(portrait);
}

// The flag is passed on to the service; the rows change later, in OnFriendsList, when the reply
// comes.
void FriendsListViewController::GenerateFriendCells(bool shouldRefresh)
{
    m_socialService->GetFriendsList(shouldRefresh, {this, &Self::OnFriendsList});
}

// Replaces the whole friend list with the reply: old rows out, new rows in, then requests for
// details and gifts, a delayed fade-in and the raid section. The raid part comes last because its
// rows are built from m_friends.
void FriendsListViewController::OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    // A reply that arrives while the screen is hidden is dropped before anything is touched, so
    // the previous rows and m_friends stay paired.
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    m_friendsListHeadingView->GetSceneObject().SetActive(true);
    // Undoes the fade-out that OnFriendDidTap starts before it opens a profile.
    m_friendsListHeadingView->FadeIn(ROW_FADE_SECONDS);
    // Searches the scene rather than m_cellViews, with inactive children included, so a row that
    // the vector doesn't hold is removed too. The row's scene object is destroyed, not just the
    // component.
    for (const Ref<FriendListCellRowView>& row :
         m_listRootTransform->GetSceneObject().GetComponentsInChildren<FriendListCellRowView>(true))
        Destroy(Ref<Object>(&row->GetSceneObject()));
    m_cellViews.clear();
    // Kept for CheckDailyRaidPass, which runs after this reply is gone and needs the friends to
    // match inviters.
    m_friends = friends;
    // The list and the empty text exclude each other: with zero friends the text shows, with one
    // or more the list does.
    m_listRootTransform->GetSceneObject().SetActive(!friends.empty());
    m_emptyListText->SetActive(friends.empty());
    for (const std::shared_ptr<IFriend>& entry : friends) {
        Ref<FriendListCellRowView> row = m_viewFactory->Create<FriendListCellRowView>(m_listRootTransform);
        if (!row)
            continue;
        row->Configure(entry, false);
        // The handler captures the plain pointer from Get(), because the row variable itself is
        // moved into m_cellViews two statements later.
        row->OnTap() += {this, [this, row = row.Get()] { OnFriendDidTap(row, PlayerSocialFriendStatus::Friends); }};
        row->OnGiftTapped += {this, &Self::OpenGift};
        m_cellViews.push_back(std::move(row));
    }
    // Rows already show basic data from Configure. These two replies refine them independently, in
    // whichever order they arrive, and an empty list needs neither.
    if (!friends.empty()) {
        m_socialService->GetFriendDetails(friends, {this, &Self::OnFriendDetailsUpdated});
        m_giftingManager->GetFriendsGiftData(friends, {this, &Self::OnFriendGiftsDataUpdated});
    }
    // A fade still waiting from an earlier reply holds the rows just destroyed, so it is stopped
    // before the new one starts.
    m_showCellViewsCoroutine.Stop();
    m_showCellViewsCoroutine = StartRoutine(ShowCellViewsAfterDelay(m_cellViews, m_fadeInDelayTimeSec));
    ForceLayoutUpdate();
    // With no raid invites left, rows from an earlier check are cleared and their section hidden.
    // Otherwise the pass check shows the rows, since it first has to learn whether a free pass
    // exists.
    if (m_matchmakingManager->RaidLobbyInvites().empty()) {
        ResetRaidInviteCells();
        SetSectionShown(m_raidInvitesListRootTransform, false);
        ForceLayoutUpdate();
    } else {
        StartDailyRaidPassCheck();
    }
}

// Both tests matter: the handle keeps a second loop from running beside the first, and the flag
// keeps a finished loop from starting over. OnFriendsList and ViewIsEnabled can therefore call
// this repeatedly.
void FriendsListViewController::StartDailyRaidPassCheck()
{
    // The check ends for good once a free pass is found; one that a deactivation stopped starts again.
    if (!m_dailyRaidPassCheckCoroutine && !m_dailyRaidPassAvailable)
        m_dailyRaidPassCheckCoroutine = StartRoutine(CheckDailyRaidPass());
}

// Rows are found by player id, not by position, because the list may have been rebuilt between
// request and reply. An entry without a row is skipped, and a failed reply leaves the rows as they
// were.
void FriendsListViewController::OnFriendDetailsUpdated(const GetFriendDetailsResult& result)
{
    if (result.Status != GetFriendDetailsResultStatus::Success)
        return;
    for (const std::shared_ptr<IFriend>& entry : result.Friends) {
        const auto samePlayer = [&](const Ref<FriendListCellRowView>& row) {
            return row && row->PlayerId() == entry->PlayerId();
        };
        if (const auto row = std::ranges::find_if(m_cellViews, samePlayer); row != m_cellViews.end())
            (*row)->Configure(entry, false);
        // A friend who has sent a raid invite has a second row in that section, so one entry can
        // update two rows.
        if (const auto row = std::ranges::find_if(m_raidInviteCellViews, samePlayer);
            row != m_raidInviteCellViews.end())
            (*row)->Configure(entry, false);
    }
    ForceLayoutUpdate();
}

// Works like OnFriendDetailsUpdated, but touches the friend rows only; rows in the raid section
// keep their state.
void FriendsListViewController::OnFriendGiftsDataUpdated(const GetFriendsGiftDataResult& result)
{
    if (result.Status != GetFriendsGiftDataResultStatus::Success)
        return;
    for (const std::shared_ptr<IFriend>& entry : result.FriendsData) {
        const auto row = std::ranges::find_if(m_cellViews, [&](const Ref<FriendListCellRowView>& cell) {
            return cell && cell->PlayerId() == entry->PlayerId();
        });
        if (row != m_cellViews.end())
            (*row)->Configure(entry, false);
    }
    ForceLayoutUpdate();
}

// The handler holds the shared pointer by value, so the friend stays alive until the postcard is
// prepared, even if the list is replaced meanwhile.
void FriendsListViewController::OpenGift(const std::shared_ptr<IFriend>& friendWithGift)
{
    Present<GiftPostcardViewController>(true, {this, [friendWithGift](GiftPostcardViewController& postcard) {
                                                   postcard.Prepare(friendWithGift, false);
                                               }});
}

void FriendsListViewController::OnIncomingInvites(
    const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>& invites)
{
    BuildInviteSection(invites, true);
}

void FriendsListViewController::OnOutgoingInvites(
    const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>& invites)
{
    BuildInviteSection(invites, false);
}

// Builds either invite section; isIncoming picks the root, the row list, the status and the
// buttons. The root and the list must be picked together, or rows of one section would be tracked
// in the other's list.
void FriendsListViewController::BuildInviteSection(
    const std::optional<std::vector<std::shared_ptr<IFriendInvite>>>& invites, bool isIncoming)
{
    const Ref<Engine::Transform>& root =
        isIncoming ? m_incomingFriendInvitesListRootTransform : m_outgoingFriendInvitesListRootTransform;
    Rows& rows = isIncoming ? m_incomingFriendInviteCellViews : m_outgoingFriendInviteCellViews;
    for (const Ref<FriendListCellRowView>& row :
         root->GetSceneObject().GetComponentsInChildren<FriendListCellRowView>(true))
        Destroy(Ref<Object>(&row->GetSceneObject()));
    rows.clear();
    // A missing list and an empty one are treated alike: the old rows are already gone, the
    // section is hidden, and a relayout closes the gap.
    const bool hasInvites = invites && !invites->empty();
    SetSectionShown(root, hasInvites);
    if (!hasInvites) {
        ForceLayoutUpdate();
        return;
    }
    const PlayerSocialFriendStatus status =
        isIncoming ? PlayerSocialFriendStatus::IncomingInvite : PlayerSocialFriendStatus::OutgoingInvite;
    for (const std::shared_ptr<IFriendInvite>& invite : *invites) {
        Ref<FriendListCellRowView> row = m_viewFactory->Create<FriendListCellRowView>(root);
        if (!row)
            continue;
        row->Configure(invite);
        row->OnTap() += {this, [this, row = row.Get(), status] { OnFriendDidTap(row, status); }};
        // An incoming invite can be accepted or declined. An outgoing one can only be withdrawn,
        // so its accept button is hidden and the decline button reads as cancel.
        if (isIncoming) {
            row->OnAcceptTapped += {this, &Self::AcceptFriendInvite};
        } else {
            row->SetShowAcceptButton(false);
            row->SetDeclineButtonText("ID_BUTTON_CANCEL");
        }
        // One handler serves both directions, as DeclineFriendInvite reads the direction from the
        // invite itself.
        row->OnDeclineTapped += {this, &Self::DeclineFriendInvite};
        rows.push_back(std::move(row));
    }
    // Invite rows fade in at once; only the friend rows wait for m_fadeInDelayTimeSec.
    FadeInRows(rows);
    ForceLayoutUpdate();
}

// Fades the heading and the friend rows out and opens the tapped player's profile. When that
// profile disappears, the signal handler requests the list again, and OnFriendsList brings the
// heading and fresh rows back.
void FriendsListViewController::OnFriendDidTap(const Ref<FriendListCellRowView>& row, PlayerSocialFriendStatus status)
{
    if (!row)
        return;
    m_friendsListHeadingView->FadeOut(ROW_FADE_SECONDS);
    for (const Ref<FriendListCellRowView>& cell : m_cellViews)
        if (cell)
            cell->FadeOut(ROW_FADE_SECONDS);
    // Both are read from the row now, because a rebuild may destroy the row before the profile is
    // prepared.
    const std::shared_ptr<IFriend> shown = row->Friend();
    const std::shared_ptr<IFriendInvite> invite = row->FriendInvite();
    Present<IProfileScreen>(true, {this, [shown, invite, status](IProfileScreen& profile) {
                                       // The invite takes precedence; the friend is used only for
                                       // a row that has none.
                                       if (invite)
                                           profile.Prepare(invite, status);
                                       else
                                           profile.Prepare(shown, status, true);
                                   }});
}

// Sends the acceptance with an empty callback. The invite row is removed later, by the
// DidAcceptFriendInviteSignal handler.
void FriendsListViewController::AcceptFriendInvite(const std::shared_ptr<IFriendInvite>& invite)
{
    if (invite)
        m_socialService->AcceptFriendInvite(invite->Player().PlayerId(), {});
}

// Asks for confirmation first; nothing is sent until the alert's callback runs, and the rows go
// only after the service reports success.
void FriendsListViewController::DeclineFriendInvite(const std::shared_ptr<IFriendInvite>& invite)
{
    if (!invite)
        return;
    // The direction and the id are copied out, so the nested callbacks don't depend on the invite
    // object still being there.
    const bool isIncoming = invite->IsIncoming();
    const std::string playerId = invite->Player().PlayerId();
    AlertModalViewController::Options options{
        .Title = Localized(isIncoming ? m_incomingCancelTitleID : m_outgoingCancelTitleID),
        .Description = Localized(isIncoming ? m_incomingCancelTitleDescriptionID : m_outgoingCancelTitleDescriptionID,
                                 {invite->Player().Codename()}),
        .IsDangerous = true,
        .Callback = {this, [this, isIncoming, playerId] {
                         const SocialActionCallback done{this, [this, playerId](bool success, const std::string&) {
                                                             if (success)
                                                                 UpdateFriendInvitesCells(playerId);
                                                         }};
                         // Two different service calls stand behind the one button: an incoming
                         // invite is declined, an outgoing one cancelled.
                         if (isIncoming)
                             m_socialService->DeclineFriendInvite(playerId, done);
                         else
                             m_socialService->CancelFriendInvite(playerId, done);
                     }}};
    Present<AlertModalViewController>(true, AlertModalViewController::With(std::move(options)));
}

// Safe to repeat for the same player: a confirmed decline and the decline signal can both lead
// here, and the second call simply finds no matching row.
void FriendsListViewController::UpdateFriendInvitesCells(const std::string& playerId)
{
    const auto removeFrom = [&](const Ref<Engine::Transform>& root, Rows& rows) {
        for (const Ref<FriendListCellRowView>& row :
             root->GetSceneObject().GetComponentsInChildren<FriendListCellRowView>(true)) {
            if (row->PlayerId() != playerId)
                continue;
            // Taken out of the tracked list before the object is destroyed, so the count tested
            // below covers just the remaining rows. With two rows and one match, one stays and the
            // section remains visible; when it goes as well, the section is hidden.
            std::erase(rows, row);
            Destroy(Ref<Object>(&row->GetSceneObject()));
        }
        SetSectionShown(root, !rows.empty());
    };
    removeFrom(m_incomingFriendInvitesListRootTransform, m_incomingFriendInviteCellViews);
    removeFrom(m_outgoingFriendInvitesListRootTransform, m_outgoingFriendInviteCellViews);
    ForceLayoutUpdate();
}

// Takes the rows by value on purpose: the coroutine keeps its own copy across the wait, while
// m_cellViews may be cleared and refilled. A reference would see the changed list.
Routine FriendsListViewController::ShowCellViewsAfterDelay(Rows rows, float delay)
{
    co_await WaitSeconds(delay);
    FadeInRows(rows);
}

void FriendsListViewController::FadeInRows(const Rows& rows)
{
    for (const Ref<FriendListCellRowView>& row : rows)
        if (row)
            row->FadeIn(ROW_FADE_SECONDS);
}

// Destroys the tracked rows only, unlike the scene searches elsewhere, and then empties the list
// so no reference to a destroyed row stays behind.
void FriendsListViewController::DestroyRows(Rows& rows)
{
    for (const Ref<FriendListCellRowView>& row : rows)
        if (row)
            Destroy(Ref<Object>(&row->GetSceneObject()));
    rows.clear();
}

// Loops until a free pass is found: ask, redraw the raid rows, sleep until the next pass is due,
// ask again. The rows are redrawn on each round, so they also follow changes in the friends and in
// the pending invites.
Routine FriendsListViewController::CheckDailyRaidPass()
{
    while (true) {
        // A fresh source for each round, so a late answer to a timed-out request can't be taken
        // for the answer to the next one.
        TaskSource<CheckDailyPassResult> checked;
        m_matchmakingManager->GetRaidPassAvailability(checked.Setter());
        const ReplyOutcome<CheckDailyPassResult> reply = co_await checked.Within(RaidReplySeconds);
        // A check that never came back counts as a failed one: no free pass, and the rows are shown all the same.
        m_dailyRaidPassAvailable = false;
        // Only a success replaces the stored result. After a failure the wait below is still
        // computed from the last good answer.
        if (reply && reply->DidSucceed()) {
            m_dailyPassCheckResult = *reply;
            m_dailyRaidPassAvailable =
                reply->PassStatus == Protos::Matchmaking::DailyPassStatus::DAILY_PASS_STATUS_AVAILABLE;
        }
        RaidInviteCellsShow(m_friends);
        if (m_dailyRaidPassAvailable)
            co_return;
        co_await WaitRealSeconds(SecondsUntilNextPassCheck(m_dailyPassCheckResult, ServerTime::UTCNow()));
    }
}

// With a pass due 90,000 ms from now the wait is 90 + 1 = 91 seconds. With one that fell due 5,000
// ms ago the sum is -5 + 1 = -4, which the lower bound raises to 1.
float FriendsListViewController::SecondsUntilNextPassCheck(const std::optional<CheckDailyPassResult>& lastSuccess,
                                                           DateTime now)
{
    // No success yet counts as due at Unix time zero, long past, so the result is the minimum
    // wait.
    const int64_t nextPassMs = lastSuccess ? lastSuccess->NextPassAvailableTime.ToUnixMilliseconds() : 0;
    const auto seconds = static_cast<float>(nextPassMs - now.ToUnixMilliseconds()) / 1000 + 1;
    // A failed check before any success would ask again at once, for ever; it waits a second at least.
    return std::max(seconds, MIN_DAILY_PASS_RECHECK_SECONDS);
}

void FriendsListViewController::ResetRaidInviteCells()
{
    DestroyRows(m_raidInviteCellViews);
}

// Rebuilds the raid section from the pending invites. The old rows go first, so repeated rounds of
// the pass check don't pile up duplicates.
void FriendsListViewController::RaidInviteCellsShow(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    ResetRaidInviteCells();
    SetSectionShown(m_raidInvitesListRootTransform, true);
    for (const auto& [codename, invite] : m_matchmakingManager->RaidLobbyInvites()) {
        LogInfo("InviteExpiryTime = {}", invite.InviteExpiryTime.ToString());
        // An invite names its inviter by codename, not by id. One whose codename matches nobody in
        // the given friends gets no row.
        const auto inviter = std::ranges::find(friends, invite.InviterCodename, &IFriend::Codename);
        if (inviter == friends.end())
            continue;
        Ref<FriendListCellRowView> row = m_viewFactory->Create<FriendListCellRowView>(m_raidInvitesListRootTransform);
        if (!row)
            continue;
        row->Configure(*inviter, false);
        row->SetShowAcceptButton(true);
        row->SetAcceptButtonText("ID_BUTTON_JOIN_RAID_LOBBY_INVITE");
        row->SetDeclineButtonText("ID_BUTTON_CANCEL");
        row->SetShouldShowPendingActions(true);
        // The buttons are tapped long after this loop, so the handlers work on a copy instead of a
        // reference into the manager's collection.
        const RaidLobbyInviteInfo kept = invite;
        row->OnDeclineTapped += {this, [this, kept, row = row.Get()](const std::shared_ptr<IFriendInvite>&) {
                                     m_matchmakingManager->DeclineRaidLobbyInvite(kept);
                                     std::erase(m_raidInviteCellViews, row);
                                     if (row)
                                         Destroy(Ref<Object>(&row->GetSceneObject()));
                                 }};
        row->OnAcceptTapped += {this, [this, kept](const std::shared_ptr<IFriendInvite>&) { AcceptRaidInvite(kept); }};
        m_raidInviteCellViews.push_back(std::move(row));
    }
    FadeInRows(m_raidInviteCellViews);
    ForceLayoutUpdate();
}

// Checks for a pass, then for a usable character, and only then joins. Without a pass the player
// is sent to the out-of-passes screen and the invite is left as it is.
void FriendsListViewController::AcceptRaidInvite(const RaidLobbyInviteInfo& invite)
{
    // One pass item is enough, whatever the daily check said; the flag matters when the item count
    // is zero.
    const bool hasPass = m_inventory->GetItemAmount(Protos::Item::ItemType::ITEM_PASS) > 0 || m_dailyRaidPassAvailable;
    if (!hasPass) {
        Present<IOutOfRaidPassesScreen>(true);
        return;
    }
    const Character buddy = m_loadoutManager->BuddyCharacter().Character;
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // Only a loadout that was found and has health of zero or less leads to the character picker.
    // A failed lookup or a null loadout joins with the buddy straight away.
    if (!m_loadoutManager->TryGetCharacterLoadout(buddy, loadout) || !loadout || loadout->Health() > 0) {
        JoinLobby(buddy, invite);
        return;
    }
    Present<IPreRaidCharacterSetupScreen>(
        true, {this, [this, invite](IPreRaidCharacterSetupScreen& picker) {
                   // The two interfaces are unrelated at compile time, hence the cross-cast. The
                   // reference form throws std::bad_cast if the screen isn't a view controller.
                   auto& screen = dynamic_cast<Nerin::UIViewController&>(picker);
                   screen.SetParentViewController(Ref<Nerin::UIViewController>(this));
                   picker.Prepare({this, [this, invite, setup = Ref<Nerin::UIViewController>(&screen)](
                                             std::optional<Character> confirmed) {
                                       // No character means no join: the error is logged and the
                                       // picker stays open.
                                       if (!confirmed) {
                                           LogError("Failed joining lobby - Invalid character value");
                                           return;
                                       }
                                       // The picker is closed before joining, so the lobby screen
                                       // isn't presented while it is still up.
                                       if (setup)
                                           setup->Dismiss();
                                       JoinLobby(*confirmed, invite);
                                   }});
               }});
}

// The lobby screen opens from the reply, not from the call. On failure the result's enum name is
// shown as an error toast and this screen stays.
void FriendsListViewController::JoinLobby(Character character, const RaidLobbyInviteInfo& invite)
{
    m_matchmakingManager->JoinRemoteLobby(
        character, invite,
        {this, [this, invite](const JoinLobbyResult& result) {
             if (!result.DidSucceed()) {
                 m_signalBus->Fire(ShowUIToastSignal{.Message = EnumName(result.Result), .Type = UIToastType::Error});
                 return;
             }
             // The lobby screen is attached to this screen's parent rather than to this screen,
             // which makes the two siblings.
             const Ref<Nerin::UIViewController> parent = ParentViewController();
             Present<IRaidLobbyScreen>(
                 true, {this, [parent, lobby = result.Lobby, invite](IRaidLobbyScreen& screen) {
                            dynamic_cast<Nerin::UIViewController&>(screen).SetParentViewController(parent);
                            screen.Prepare(lobby, invite.RaidData);
                        }});
         }});
}

// Turns relayout requests into work once per frame. A request made in frame 10 before this runs
// sets the counter to 2: frame 10 lays out and leaves 1, frame 11 lays out and leaves 0, frame 12
// returns early. A new request in between starts again from 2, and several in one frame cost no
// more than one.
void FriendsListViewController::OnLateUpdate()
{
    if (std::exchange(m_forceLayoutUpdate, false))
        m_forceLayoutUpdateFrameCounter = RELAYOUT_FRAMES;
    if (m_forceLayoutUpdateFrameCounter <= 0)
        return;
    --m_forceLayoutUpdateFrameCounter;
    Relayout();
}

// Other controllers disappearing are ignored; only a profile may have changed a friendship and has
// left the rows faded out.
void FriendsListViewController::OnSignalFired(const ViewControllerWillDisappearSignal& signal)
{
    if (signal.ViewController.As<IProfileScreen>())
        GenerateFriendCells(true);
}

void FriendsListViewController::OnSignalFired(const DidOpenGiftSignal&)
{
    GenerateFriendCells(true);
}

void FriendsListViewController::OnSignalFired(const DidSendGiftSignal&)
{
    GenerateFriendCells(true);
}

// Passes false where the other handlers pass true: the signal itself reports an updated list, so
// no refresh is requested.
void FriendsListViewController::OnSignalFired(const FriendsListDidUpdateSignal&)
{
    GenerateFriendCells(false);
}

// An accepted invite changes two places: the list gains a friend and the invite row has to go.
// Without a friend in the signal only the list is requested.
void FriendsListViewController::OnSignalFired(const DidAcceptFriendInviteSignal& signal)
{
    GenerateFriendCells(true);
    if (signal.Friend)
        UpdateFriendInvitesCells(signal.Friend->PlayerId());
}

void FriendsListViewController::OnSignalFired(const DidDeclineFriendInviteSignal& signal)
{
    GenerateFriendCells(true);
    UpdateFriendInvitesCells(signal.PlayerID);
}

// Takes the name from the signal, so it doesn't matter whether the player manager has been updated
// yet.
void FriendsListViewController::OnSignalFired(const CodenameDidChangeSignal& signal)
{
    m_playerCodenameTextView->SetText(signal.Codename);
}

// Requests the complete outgoing list again instead of adding a row, and BuildInviteSection then
// replaces that section.
void FriendsListViewController::OnSignalFired(const DidFriendInviteSendSignal&)
{
    m_socialService->GetOutgoingFriendInvites({this, &Self::OnOutgoingInvites});
}

} // namespace Tavro
