#pragma once

#include "social/api/gifting/GiftingResults.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Transform;
}

namespace Tavro {

class GiftTableCell;
class IGiftingManager;
class ISocialService;

/// The unopened gift boxes that the player's friends sent, each with its open button; a box opens in place and shows
/// its rewards.
class GiftsListViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<GiftsListViewController>& type);

    void OpenGift(uint64_t giftboxId, const std::string& senderId);
    const std::vector<Ref<GiftTableCell>>& CellViews() const { return m_cellViews; }
    /// Rebuilds the list.
    void ConfigureViews() override;

private:
    void OnFriends(const std::vector<std::shared_ptr<IFriend>>& friends);
    void OnGiftData(const GetFriendsGiftDataResult& result);
    void OnOpened(const OpenGiftResult& result);

    Ref<ISocialService> m_socialService;
    Ref<IGiftingManager> m_giftingManager;
    Ref<Engine::Transform> m_listRootTransform;
    Ref<GiftTableCell> m_cellPrefab;
    std::vector<Ref<GiftTableCell>> m_cellViews;
};

} // namespace Tavro
