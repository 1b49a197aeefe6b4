/*
 * Declares the screen that lists friends as rows and sends one prepared gift to a chosen friend.
 * Prepare hands in the gift, GetFriendsList asks for the friends with a refresh flag, and separate
 * private handlers take the friends, their details, their gift data and the outcome of sending.
 * Rows are kept both in order and under a string key, and the current choice is a reference to one
 * row. The screen also listens for the signal that a gift was sent.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Event.h"
#include "engine/routine/Routine.h"
#include "signals/ISignalListener.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/GiftingSignals.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class TextField;
class Transform;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IGiftingManager;
class IGlobalGameFeatureGateSettings;
class FriendListCellRowView;
class ISocialService;
class UIButton;
class UIViewFactory;
struct GetFriendDetailsResult;

/// The friend chooser at the end of the sending road: the player's friends with their gift state, searched by
/// codename; the gift goes to the one picked.
class GiftingFriendsListViewController final : public UIViewController, public ISignalListener<DidSendGiftSignal> {
public:
    static void Describe(TypeBuilder<GiftingFriendsListViewController>& type);

    void Prepare(const GiftItem& giftItem);
    void GetFriendsList(bool shouldRefresh);
    void OnSearchButtonTapped();
    void OnInputFieldEndEdit();
    void OnConfirmButtonTapped();
    void StopShowCellsCoroutine();
    void Dismiss() override;
    void OnSignalFired(const DidSendGiftSignal& signal) override;

    // Hands out the live vector, not a copy, so a caller should not hold on to it while the rows
    // may be rebuilt.
    const std::vector<Ref<FriendListCellRowView>>& CellViews() const { return m_cellViews; }
    void UpdateSelectedFriendUI(const Ref<FriendListCellRowView>& cell);

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void OnFriendsList(const std::vector<std::shared_ptr<IFriend>>& friends);
    void ShowFriends(const std::vector<std::shared_ptr<IFriend>>& shown);
    void OnFriendDetails(const GetFriendDetailsResult& result);
    void OnGiftData(const GetFriendsGiftDataResult& result);
    void Reconfigure(const std::shared_ptr<IFriend>& friendRecord);
    void OnSent(const SendGiftResult& result);
    void RebuildLayout();
    Routine ShowCells();

    Ref<Engine::Transform> m_listRootTransform;
    Ref<Nerin::UITextView> m_emptyListText;
    Ref<UIButton> m_confirmButton;
    Ref<Engine::TextField> m_searchInputField;
    Ref<UIButton> m_searchButton;
    float m_fadeInDelayTimeSec = 0.7f;
    // These defaults are text IDs to be looked up, not wording to show as it stands.
    std::string m_giftingDisabledTitle = "ID_MODAL_TITLE_DISABLE_GIFTING";
    std::string m_giftingDisabledDescription = "ID_MODAL_DESCRIPTION_DISABLE_GIFTING";
    std::string m_giftSentTextID = "ID_GIFTS_TITLE_GIFT_SENT";
    std::string m_failedSendGiftTextID = "ID_GIFTS_ERROR_FAILED_SEND_GIFT";
    std::string m_cannotPayCostTextID = "ID_GIFTS_ERROR_CANNOT_PAY_COST";
    std::string m_invalidReceiverIDTextID = "ID_GIFTS_ERROR_INVALID_RECEIVER";
    std::string m_receiverNotFriendTextID = "ID_GIFTS_ERROR_RECEIVER_NOT_FRIEND";
    std::string m_invalidGiftTextID = "ID_GIFTS_ERROR_INVALID_GIFT";
    std::string m_receiverHasUnopenedGiftTextID = "ID_GIFTS_ERROR_RECEIVER_HAS_UNOPENED_GIFT";
    Ref<ISocialService> m_socialService;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IGiftingManager> m_giftingManager;
    Ref<IGlobalGameFeatureGateSettings> m_gameFeatureGateSettings;
    // Shared ownership keeps the friend records alive for as long as the screen lists them.
    std::vector<std::shared_ptr<IFriend>> m_friends;
    std::vector<Ref<FriendListCellRowView>> m_cellViews;
    // Holds references to row views under a string key, beside the ordered m_cellViews; a change
    // to the rows has to keep both containers in step.
    OrderedMap<std::string, Ref<FriendListCellRowView>> m_cellViewsDict;
    Ref<FriendListCellRowView> m_selectedFriend;
    // Kept by value, so the gift outlives the argument that was given to Prepare.
    GiftItem m_giftItem;
    // The handle by which a running row routine can be stopped; ShowCells returns the matching
    // Routine type.
    RoutineHandle m_showCellViewsCoroutine;
};

} // namespace Tavro
