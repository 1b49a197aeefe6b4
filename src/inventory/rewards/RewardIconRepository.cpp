/*
 * Finds the sprite for a reward by picking the archive that fits its kind. GetIconAsync starts
 * Load, which tries the override archive first and then goes to ByKind; that builds the key and
 * passes it with the archive to From, or to a helper for resources and boost cores. A reward
 * without an icon ends as a null sprite, so callers have to expect one.
 */
#include "inventory/rewards/RewardIconRepository.h"

#include "assets/archives/ArtworkArchives.h"
#include "assets/archives/IconArchives.h"
#include "characters/api/templates/ICharacterModItemTemplates.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "protocol/characterloadout/CharacterModItem.h"
#include "widgets/items/ItemImageView.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

namespace Tavro {

namespace {

constexpr const char* GIFT_ICON = "ID_GIFT";

// Takes the archive and the key by value, so both live in the coroutine and outlast the locals of
// the function that called it. A missing archive yields a null sprite, which is what lets most
// archives be optional.
template <class Archive, class Key>
Task<Ref<Sprite>> From(Ref<Archive> archive, Key key)
{
    if (!archive)
        co_return nullptr;
    co_return co_await archive->GetAsync(std::move(key));
}

} // namespace

void RewardIconRepository::Describe(TypeBuilder<RewardIconRepository>& type)
{
    // The item templates are the one dependency that is not optional, because ByKind uses them
    // without a null test.
    type.Inject(&RewardIconRepository::m_rewardIconAssetArchive, Optional)
        .Inject(&RewardIconRepository::m_inventoryItemIconAssetArchive, Optional)
        .Inject(&RewardIconRepository::m_resourceDrawerIconAssetArchive, Optional)
        .Inject(&RewardIconRepository::m_xpIconArchive, Optional)
        .Inject(&RewardIconRepository::m_modItemTemplates, Optional)
        .Inject(&RewardIconRepository::m_itemTemplates)
        .Inject(&RewardIconRepository::m_boostCoreiconArchive, Optional)
        .Inject(&RewardIconRepository::m_profileAssetArchive, Optional)
        .Inject(&RewardIconRepository::m_characterPortraitArchive, Optional)
        .Inject(&RewardIconRepository::m_currencyIconArchive, Optional)
        .Inject(&RewardIconRepository::m_relicUnlockerIconAssetArchive, Optional)
        .Inject(&RewardIconRepository::m_relicIconAssetArchive, Optional);
}

Task<Ref<Sprite>> RewardIconRepository::GetIconAsync(Reward reward, int /*priority*/)
{
    // Passing this as a Ref and moving the reward in gives the coroutine its own copies of both
    // for as long as it runs.
    return Load(this, std::move(reward));
}

Task<Ref<Sprite>> RewardIconRepository::Load(Ref<RewardIconRepository> self, Reward reward)
{
    if (!reward.LootItem())
        co_return nullptr;
    // An entry whose sprite is null does not count as an override; the search then goes on to the
    // archive for the reward's kind.
    if (self->m_rewardIconAssetArchive) {
        if (const auto overridden = self->m_rewardIconAssetArchive->TryGet(reward.Type()); overridden && *overridden)
            co_return *overridden;
    }
    // ByKind takes the reward by reference, which holds because Load keeps it in its own frame
    // until this wait ends.
    co_return co_await self->ByKind(reward);
}

// This is a plain function, not a coroutine: the switch runs at once and only the chosen task is
// waited for. Each branch must therefore return the same task type.
Task<Ref<Sprite>> RewardIconRepository::ByKind(const Reward& reward)
{
    using Case = Reward::Case;
    using Track = Reward::Track;
    switch (reward.Type()) {
    case Case::XpTrack:
        return From(m_xpIconArchive, reward.XpTrack());
    case Case::PlayerAndBuddyCharacterXp:
        return From(m_xpIconArchive, Track::PLAYER_PROGRESSION_TRACK_DEFAULT);
    case Case::BuddyCharacterXp:
        // The unset track serves as the key for buddy experience, so the experience archive needs
        // an entry under it for this icon to appear.
        return From(m_xpIconArchive, Track::PLAYER_PROGRESSION_TRACK_UNSET);
    case Case::Quorite:
        return ResourceIcon(ResourceDrawerItemType::Quorite);
    case Case::MapResource:
        // Only the build resource has an icon here; another type becomes None, which ResourceIcon
        // answers with a null sprite.
        return reward.MapResourceType() == Protos::Common::MapResourceType::MAP_RESOURCE_BUILD
                   ? ResourceIcon(ResourceDrawerItemType::Filament)
                   : ResourceIcon(ResourceDrawerItemType::None);
    case Case::CharacterModItem:
        return BoostCoreIcon(reward);
    case Case::Item: {
        const ItemData* item = m_itemTemplates->TryGetItem(reward.Item());
        // Given a null archive, From never looks at the key, so the archive type and the empty
        // track serve only to make a task that yields null.
        return item ? From(m_inventoryItemIconAssetArchive, item->Name) : From<XPIconArchive>(nullptr, Track{});
    }
    case Case::SendOnlyGift:
        // Gifts share one icon, looked up by a fixed name in the archive that otherwise takes item
        // names.
        return From(m_inventoryItemIconAssetArchive, std::string(GIFT_ICON));
    case Case::CharacterLoadout:
        return From(m_characterPortraitArchive, reward.CharacterLoadout());
    case Case::AvatarPortrait:
        return From(m_profileAssetArchive, reward.AvatarPortraitType());
    case Case::Rereviv:
        return From(m_currencyIconArchive, Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::REREVIV);
    case Case::Currency:
        return From(m_currencyIconArchive, reward.Currency());
    case Case::RelicItem:
        return From(m_relicIconAssetArchive, reward.RelicItem()->Relic);
    case Case::RelicUnlockerItem:
        return From(m_relicUnlockerIconAssetArchive, reward.RelicUnlockerItem()->Type);
    default:
        return From<XPIconArchive>(nullptr, Track{});
    }
}

Task<Ref<Sprite>> RewardIconRepository::ResourceIcon(ResourceDrawerItemType resource) const
{
    // The drawer's archive holds its sprites itself, so the answer is there at once.
    Ref<Sprite> sprite;
    // None is turned away before the lookup, so it gives null even if the archive is there.
    if (m_resourceDrawerIconAssetArchive && resource != ResourceDrawerItemType::None) {
        if (const auto found = m_resourceDrawerIconAssetArchive->TryGet(resource))
            sprite = *found;
    }
    co_return sprite;
}

Task<Ref<Sprite>> RewardIconRepository::BoostCoreIcon(const Reward& reward)
{
    const auto* item = reward.CharacterModItemProto();
    const CharacterModItemTemplate* found =
        item && m_modItemTemplates ? m_modItemTemplates->TryGetTemplate(item->TemplateId) : nullptr;
    // Three cases end here: a reward without a mod item, no template source, and a template id
    // that is not known. The rarity comes from the template alone, so without it no key can be
    // formed.
    if (!found)
        return From<XPIconArchive>(nullptr, Reward::Track{});
    // The key joins the type from the reward with the rarity from the template, so two items of
    // one type but different rarity ask for different icons.
    return From(m_boostCoreiconArchive, BoostCoreSlotID(item->Type, found->Rarity));
}

} // namespace Tavro
