/*
 * Declares a reward icon lookup that can be used through two interfaces, one with a priority and
 * one as an ordinary asynchronous archive keyed by Reward. Both lead to the same search, so they
 * give the same answer for a reward.
 */
#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "characters/api/boostcores/BoostCoreID.h"
#include "engine/graphics/Sprite.h"
#include "inventory/api/rewards/IRewardIconRepository.h"
#include "inventory/api/rewards/Reward.h"

namespace Tavro {

class CharacterPortraitAssetArchive;
class CurrencyIconAssetArchive;
class ICharacterModItemTemplates;
class IItemGameMasterTemplates;
class InventoryItemIconAssetArchive;
class ProfilePictureAssetArchive;
class RelicIconAssetArchive;
class RelicUnlockerIconAssetArchive;
class ResourceDrawerIconAssetArchive;
class RewardIconAssetArchive;
class XPIconArchive;
// Naming the underlying type lets the enum be passed by value below without its full definition;
// it has to match the type in that definition.
enum class ResourceDrawerItemType : int32_t;

/// The one place that knows which archive holds the icon of each kind of reward. The override archive goes first.
class RewardIconRepository final : public IRewardIconRepository, public IAsyncAssetArchive<Reward, Sprite> {
public:
    static void Describe(TypeBuilder<RewardIconRepository>& type);

    Task<Ref<Sprite>> GetIconAsync(Reward reward, int priority) override;
    // The 0 has no effect on the result, because GetIconAsync ignores its priority.
    Task<Ref<Sprite>> GetAsync(Reward reward) override { return GetIconAsync(std::move(reward), 0); }

private:
    // Static with a Ref to the repository, so that the coroutine holds its own handle instead of a
    // bare this pointer.
    static Task<Ref<Sprite>> Load(Ref<RewardIconRepository> self, Reward reward);
    // The reference must stay valid for the call; the returned task works on keys copied out of
    // the reward.
    Task<Ref<Sprite>> ByKind(const Reward& reward);
    Task<Ref<Sprite>> ResourceIcon(ResourceDrawerItemType resource) const;
    Task<Ref<Sprite>> BoostCoreIcon(const Reward& reward);

    // Looked up by reward type alone, so one override covers every reward of that type whatever
    // its content.
    Ref<RewardIconAssetArchive> m_rewardIconAssetArchive;
    Ref<InventoryItemIconAssetArchive> m_inventoryItemIconAssetArchive;
    Ref<ResourceDrawerIconAssetArchive> m_resourceDrawerIconAssetArchive;
    Ref<XPIconArchive> m_xpIconArchive;
    Ref<ICharacterModItemTemplates> m_modItemTemplates;
    Ref<IItemGameMasterTemplates> m_itemTemplates;
    Ref<IAsyncAssetArchive<BoostCoreSlotID, Sprite>> m_boostCoreiconArchive;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    Ref<CharacterPortraitAssetArchive> m_characterPortraitArchive;
    Ref<CurrencyIconAssetArchive> m_currencyIconArchive;
    Ref<RelicUnlockerIconAssetArchive> m_relicUnlockerIconAssetArchive;
    Ref<RelicIconAssetArchive> m_relicIconAssetArchive;
};

} // namespace Tavro
