/*
 * Fills a list with the gift boxes of the player's friends that are still unopened and opens the
 * one whose button is pressed. A rebuild runs as a chain of callbacks: ConfigureViews clears the
 * rows and asks for friends, OnFriends asks for their gift data, and OnGiftData makes the rows.
 * Opening follows a second chain from OpenGift to OnOpened, which on success starts the rebuild
 * again and presents the rewards, and otherwise shows an error toast.
 */
#include "social/gifting/screens/GiftsListViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/IFriend.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/gifting/screens/GiftCells.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>

namespace Tavro {
namespace {

using Self = GiftsListViewController;

/// Fixed texts, as the gift list words its failures.
const std::pair<OpenGiftResultStatus, const char*> OPEN_FAILURES[] = {
    {OpenGiftResultStatus::OpenFailed, "Failed to open gift"},
    {OpenGiftResultStatus::InventoryFull, "Inventory is full"},
    {OpenGiftResultStatus::InvalidSenderId, "Invalid sender ID"},
    {OpenGiftResultStatus::InvalidGiftboxId, "Invalid giftbox ID"},
    {OpenGiftResultStatus::AlreadyOpened, "Gift was already opened"},
};

} // namespace

void GiftsListViewController::Describe(TypeBuilder<GiftsListViewController>& type)
{
    type.Field<&Self::m_listRootTransform>()
        .Field<&Self::m_cellPrefab>()
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_giftingManager);
}

void GiftsListViewController::ConfigureViews()
{
    // The old rows go before the new data is asked for, so the list stays empty until OnGiftData
    // runs.
    for (const Ref<GiftTableCell>& cell :
         m_listRootTransform->GetSceneObject().GetComponentsInChildren<GiftTableCell>(true))
        Destroy(Ref<Object>(&cell->GetSceneObject()));
    // The vector holds references to the rows just destroyed, so it has to be emptied with them.
    m_cellViews.clear();
    m_socialService->GetFriendsList(false, {this, &Self::OnFriends});
}

void GiftsListViewController::OnFriends(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    // Without friends there is nothing to ask the gifting manager about, and the list stays empty.
    if (friends.empty())
        return;
    m_giftingManager->GetFriendsGiftData(friends, {this, &Self::OnGiftData});
}

void GiftsListViewController::OnGiftData(const GetFriendsGiftDataResult& result)
{
    // A failed request also leaves an empty list, since the former rows are already gone.
    if (result.Status != GetFriendsGiftDataResultStatus::Success)
        return;
    for (const std::shared_ptr<IFriend>& entry : result.FriendsData) {
        for (const std::shared_ptr<IGiftBox>& box : entry->GiftBoxes()) {
            // Null entries and opened boxes get no row; a friend with three boxes of which one is
            // opened yields two rows.
            if (!box || box->HasOpened())
                continue;
            const Ref<GiftTableCell> cell = Instantiate(m_cellPrefab, m_listRootTransform);
            cell->GetSceneObject().SetActive(true);
            // A box with another kind of item still gets its row and button, but the row keeps the
            // text of the prefab.
            if (box->Item().Type == GiftItemType::PoiGift && box->Item().PoiGift)
                cell->SetGiftMessage(entry->Codename(), "POI Gift (" + box->Item().PoiGift->PoiTitle + ")");
            // The id and sender are copied into the handler, so a later press needs neither the
            // box nor this result.
            const uint64_t id = box->Id();
            const std::string sender = box->SenderId();
            cell->OnOpen += {this, [this, id, sender] { OpenGift(id, sender); }};
            m_cellViews.push_back(cell);
        }
    }
    // The routine is started only while this object is active in the hierarchy; a hidden list gets
    // its rows without a layout rebuild from here.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayout(m_listRootTransform->GetSceneObject().GetComponent<RectTransform>()));
}

void GiftsListViewController::OpenGift(uint64_t giftboxId, const std::string& senderId)
{
    m_giftingManager->OpenGift(giftboxId, senderId, {this, &Self::OnOpened});
}

void GiftsListViewController::OnOpened(const OpenGiftResult& result)
{
    if (result.Status == OpenGiftResultStatus::Success) {
        // Asks for friends and gift data afresh, and OnGiftData then skips boxes that report
        // themselves opened.
        ConfigureViews();
        // A success without rewards becomes an empty list, and the loot box screen is still
        // presented.
        const std::vector<Reward> rewards = result.Rewards.value_or(std::vector<Reward>());
        // The rewards are captured by value, so the preparation does not depend on this result
        // still existing when it runs.
        const Nerin::ControllerPreparation<LootBoxViewController> prepare{
            this, [rewards](LootBoxViewController& box) {
                box.Prepare(LootBoxViewControllerOptions(rewards, LootBoxType::Gift, {}, std::nullopt,
                                                         LootBoxRewardType::Gift));
            }};
        // The list is part of another screen: the rewards take the whole window.
        if (m_window)
            m_window->Present<LootBoxViewController>(true, prepare);
        else
            Present<LootBoxViewController>(true, prepare);
        return;
    }
    // Searches by the first half of each pair: InventoryFull stops at the second row and gives
    // "Inventory is full". A status without a row gives the end of the table and so an empty
    // message.
    const auto found =
        std::ranges::find(OPEN_FAILURES, result.Status, &std::pair<OpenGiftResultStatus, const char*>::first);
    m_signalBus->Fire(ShowUIToastSignal{.Message = found == std::end(OPEN_FAILURES) ? "" : found->second,
                                        .Type = UIToastType::Error});
}

} // namespace Tavro
