/*
 * Lets the player choose one friend and sends that friend the prepared gift. Prepare stores the
 * gift and asks for the friends; the reply is kept whole in m_friends, and ShowFriends builds rows
 * from all of it or from a search's matches. Details and gift data then arrive separately and
 * refresh the rows by player id. Taps on rows go through UpdateSelectedFriendUI, which keeps
 * m_selectedFriend, the row marks and the confirm button in step. A sent gift is announced by
 * signal, and that signal closes the screen.
 */
#include "social/gifting/screens/GiftingFriendsListViewController.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/friends/IFriend.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/api/gifting/SendGiftTexts.h"
#include "social/friends/FriendListCellRowView.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {
namespace {

using Self = GiftingFriendsListViewController;
using SendStatus = Protos::Social::SendGiftOutProto::Types::Status;
constexpr float CELL_FADE_SECONDS = 0.2f;

// Applied to both the search text and the codenames, so case and outer spaces don't matter: " Anna
// " becomes "anna".
std::string Folded(std::string_view text)
{
    return Engine::Text::ToLower(Engine::Text::Trim(text));
}

} // namespace

void GiftingFriendsListViewController::Describe(TypeBuilder<GiftingFriendsListViewController>& type)
{
    type.Field<&Self::m_listRootTransform>()
        .Field<&Self::m_emptyListText>()
        .Field<&Self::m_confirmButton>()
        .Field<&Self::m_searchInputField>()
        .Field<&Self::m_searchButton>()
        .Field<&Self::m_fadeInDelayTimeSec>(Optional)
        .Field<&Self::m_giftingDisabledTitle>(Optional)
        .Field<&Self::m_giftingDisabledDescription>(Optional)
        .Field<&Self::m_giftSentTextID>(Optional)
        .Field<&Self::m_failedSendGiftTextID>(Optional)
        .Field<&Self::m_cannotPayCostTextID>(Optional)
        .Field<&Self::m_invalidReceiverIDTextID>(Optional)
        .Field<&Self::m_receiverNotFriendTextID>(Optional)
        .Field<&Self::m_invalidGiftTextID>(Optional)
        .Field<&Self::m_receiverHasUnopenedGiftTextID>(Optional)
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_giftingManager)
        .Inject(&Self::m_gameFeatureGateSettings)
        .Method<&Self::OnInputFieldEndEdit>()
        .Method<&Self::OnSearchButtonTapped>()
        .Method<&Self::OnConfirmButtonTapped>();
}

void GiftingFriendsListViewController::Prepare(const GiftItem& giftItem)
{
    m_giftItem = giftItem;
    GetFriendsList(true);
}

void GiftingFriendsListViewController::ViewWillLoad()
{
    m_searchButton->OnTap() += {this, &Self::OnSearchButtonTapped};
    m_confirmButton->OnTap() += {this, &Self::OnConfirmButtonTapped};
    UIViewController::ViewWillLoad();
}

void GiftingFriendsListViewController::ViewWillUnload()
{
    m_searchButton->OnTap() -= {this, &Self::OnSearchButtonTapped};
    m_confirmButton->OnTap() -= {this, &Self::OnConfirmButtonTapped};
    UIViewController::ViewWillUnload();
}

void GiftingFriendsListViewController::ConfigureViews()
{
    // Only disables, so a friend already selected by now keeps the button as it is.
    if (!m_selectedFriend)
        m_confirmButton->SetDisabled(true);
}

void GiftingFriendsListViewController::GetFriendsList(bool shouldRefresh)
{
    m_socialService->GetFriendsList(shouldRefresh, {this, &Self::OnFriendsList});
}

void GiftingFriendsListViewController::OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    // The full list is kept apart from the rows, because each search filters it afresh.
    m_friends = friends;
    ShowFriends(m_friends);
}

void GiftingFriendsListViewController::RebuildLayout()
{
    Nerin::RebuildGroupsBelow(m_listRootTransform->GetSceneObject());
    Relayout();
}

void GiftingFriendsListViewController::ShowFriends(const std::vector<std::shared_ptr<IFriend>>& shown)
{
    // Finds the old rows under the list root instead of in m_cellViews, so rows that were placed
    // there in another way are removed too.
    for (const Ref<FriendListCellRowView>& cell :
         m_listRootTransform->GetSceneObject().GetComponentsInChildren<FriendListCellRowView>(true))
        Destroy(Ref<Object>(&cell->GetSceneObject()));
    m_cellViews.clear();
    m_cellViewsDict.clear();
    // The selection is one of the rows just destroyed, so it has to go with them.
    m_selectedFriend = nullptr;
    RebuildLayout();
    // Tests m_friends and not shown: a search without matches gives an empty list, not the text
    // for having no friends.
    m_emptyListText->GetSceneObject().SetActive(m_friends.empty());
    m_listRootTransform->GetSceneObject().SetActive(!m_friends.empty());
    for (const std::shared_ptr<IFriend>& entry : shown) {
        const Ref<FriendListCellRowView> cell = m_viewFactory->Create<FriendListCellRowView>(m_listRootTransform);
        if (!cell)
            continue;
        cell->Configure(entry, true);
        // Starts transparent; ShowCells fades the row in after the delay.
        cell->SetOpacity(0);
        cell->OnSelectFriendTapped += {this, [this, cell] { UpdateSelectedFriendUI(cell); }};
        m_cellViews.push_back(cell);
        // Lets Reconfigure find a row by player id. If an id came twice, the later row would take
        // the entry, though both stay in m_cellViews.
        m_cellViewsDict[entry->PlayerId()] = cell;
    }
    // The rows first show what the friend records already hold. The two replies may come in either
    // order, as each refreshes its rows on its own. An empty list asks for nothing.
    if (!shown.empty()) {
        m_socialService->GetFriendDetails(shown, {this, &Self::OnFriendDetails});
        m_giftingManager->GetFriendsGiftData(shown, {this, &Self::OnGiftData});
    }
    RebuildLayout();
    // The earlier routine is stopped before a new one starts, so quick searches in a row don't
    // leave several fades running over the same rows.
    StopShowCellsCoroutine();
    m_showCellViewsCoroutine = StartRoutine(ShowCells());
}

Routine GiftingFriendsListViewController::ShowCells()
{
    co_await WaitSeconds(m_fadeInDelayTimeSec);
    // Reads m_cellViews after the wait, so it fades in the rows that are there by then.
    for (const Ref<FriendListCellRowView>& cell : m_cellViews)
        if (cell)
            cell->FadeIn(CELL_FADE_SECONDS);
}

void GiftingFriendsListViewController::StopShowCellsCoroutine()
{
    if (m_showCellViewsCoroutine)
        m_showCellViewsCoroutine.Stop();
}

void GiftingFriendsListViewController::Reconfigure(const std::shared_ptr<IFriend>& friendRecord)
{
    // A reply that comes after the list was rebuilt touches only the rows still shown.
    if (const Ref<FriendListCellRowView>* cell = m_cellViewsDict.TryGet(friendRecord->PlayerId()); cell && *cell)
        (*cell)->Configure(friendRecord, true);
}

void GiftingFriendsListViewController::OnFriendDetails(const GetFriendDetailsResult& result)
{
    if (result.Status != GetFriendDetailsResultStatus::Success || result.Friends.empty())
        return;
    for (const std::shared_ptr<IFriend>& entry : result.Friends)
        Reconfigure(entry);
}

void GiftingFriendsListViewController::OnGiftData(const GetFriendsGiftDataResult& result)
{
    if (result.Status != GetFriendsGiftDataResultStatus::Success)
        return;
    for (const std::shared_ptr<IFriend>& entry : result.FriendsData)
        Reconfigure(entry);
    // Laid out once after the loop, which covers all the rows that the gift data changed.
    RebuildLayout();
}

void GiftingFriendsListViewController::OnInputFieldEndEdit()
{
    // Finishing the text entry searches just as the button does.
    OnSearchButtonTapped();
}

void GiftingFriendsListViewController::OnSearchButtonTapped()
{
    const std::string text = Folded(m_searchInputField->GetText());
    if (!m_friends.empty()) {
        // An empty search brings the whole list back.
        if (text.empty()) {
            ShowFriends(m_friends);
        } else {
            std::vector<std::shared_ptr<IFriend>> matching;
            // Matches anywhere in the codename: "an" keeps "Anna" and "Ivan" but not "Bob".
            for (const std::shared_ptr<IFriend>& entry : m_friends)
                if (Folded(entry->Codename()).find(text) != std::string::npos)
                    matching.push_back(entry);
            ShowFriends(matching);
        }
    }
    // ShowFriends has already dropped the selection; this brings the confirm button in line with
    // it, and clears the marks when there was no list to rebuild.
    UpdateSelectedFriendUI(nullptr);
}

// Keeps at most one friend selected, and a second tap on the same friend clears the choice.
// Tapping A selects A, tapping B moves the selection to B, and tapping B again leaves none. A null
// cell clears everything.
void GiftingFriendsListViewController::UpdateSelectedFriendUI(const Ref<FriendListCellRowView>& cell)
{
    if (cell) {
        const std::string& tapped = cell->Friend()->PlayerId();
        // Worked out before the loop, because the loop changes m_selectedFriend.
        const bool wasSelected = m_selectedFriend && m_selectedFriend->Friend()->PlayerId() == tapped;
        for (const Ref<FriendListCellRowView>& view : m_cellViews) {
            if (!view)
                continue;
            if (view->Friend()->PlayerId() != tapped) {
                view->UpdateSelectFriendView(false);
            } else if (wasSelected) {
                m_selectedFriend = nullptr;
                view->UpdateSelectFriendView(false);
            } else {
                m_selectedFriend = cell;
                view->UpdateSelectFriendView(true);
            }
        }
    } else {
        for (const Ref<FriendListCellRowView>& view : m_cellViews)
            if (view)
                view->UpdateSelectFriendView(false);
        m_selectedFriend = nullptr;
    }
    // Follows from the selection alone, so this has to come after both branches have settled it.
    m_confirmButton->SetDisabled(!m_selectedFriend);
    RebuildLayout();
}

void GiftingFriendsListViewController::OnConfirmButtonTapped()
{
    // Checked at each tap, not just when the screen opens, so a gate that changes in the meantime
    // still counts.
    if (m_gameFeatureGateSettings->IsGiftsFeatureDisabled()) {
        OnAccessingDisabledFeatureModal(m_giftingDisabledTitle, m_giftingDisabledDescription);
        return;
    }
    if (!m_selectedFriend)
        return;
    m_giftingManager->SendGift(m_selectedFriend->Friend()->PlayerId(), m_giftItem, {this, &Self::OnSent});
}

void GiftingFriendsListViewController::OnSent(const SendGiftResult& result)
{
    // The chooser closes as the gift is announced.
    if (result.Status == SendStatus::SUCCESS)
        m_selectedFriend = nullptr;
    // The texts are matched by position. They are all strings, so the compiler would not notice
    // two that were swapped.
    ToastSendGiftResult(*m_signalBus, result,
                        {m_giftSentTextID, m_invalidReceiverIDTextID, m_invalidGiftTextID, m_receiverNotFriendTextID,
                         m_cannotPayCostTextID, m_failedSendGiftTextID, m_receiverHasUnopenedGiftTextID});
}

void GiftingFriendsListViewController::Dismiss()
{
    // Ends a fade that is still waiting, so it doesn't resume for a screen that is closing.
    StopShowCellsCoroutine();
    UIViewController::Dismiss();
}

void GiftingFriendsListViewController::OnSignalFired(const DidSendGiftSignal&)
{
    // OnSent doesn't dismiss the chooser itself; closing after a sent gift happens here.
    Dismiss();
}

} // namespace Tavro
