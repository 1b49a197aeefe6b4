#pragma once

#include "combat/api/core/CombatCard.h"
#include "combat/api/core/CombatCardData.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
class ParticleSystem;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardIconImageView;
class CombatCardImageView;
class IInventory;
class ITinkrelGameMasterTemplates;
class TinkrelHalvorn;
class TinkrelRankImageView;

/// Draws a combat card: its art, name, description with the holder's numbers, energy cost, and for a companion's
/// card the companion's level and look. The same card is not drawn twice in a row.
class CombatCardView final : public Nerin::UIView, public Tarrow::IPoolable {
public:
    /// How a companion's card shows its companion.
    enum class TinkrelDisplay { Icon = 0, HalvornModel = 1 };

    static void Describe(TypeBuilder<CombatCardView>& type);

    void SetCard(const CombatCard& card, std::optional<int32_t> level = std::nullopt, bool animateLevelText = false);
    void SetCard(const CombatCardData& card, const std::optional<TinkrelInventoryRecord>& record = std::nullopt);
    void SetLevelText(int32_t level, bool animated = false);

    void OnPoolInstantiate() override {}
    void OnPoolDestroy() override {}

    Protos::CombatV2::CombatCardV2 CurrentCard = Protos::CombatV2::CombatCardV2::COMBAT_CARD_UNSET;

private:
    void SetDisplay(const CombatCardDisplay& display, const std::optional<TinkrelInventoryRecord>& record);
    void ShowTinkrelLook(const CombatCardDisplay& display, const TinkrelInventoryRecord& record);
    void WriteEnergyCost(int32_t energyCost);
    void WriteLevel(int32_t level);
    Routine SetLevelTextAfterDelay(int32_t level);

    Ref<Nerin::UITextView> m_nameText;
    Ref<Nerin::UITextView> m_descriptionText;
    Ref<Nerin::UITextView> m_energyText;
    Ref<Image> m_iconImage;
    Ref<CombatCardImageView> m_cardImageView;
    Ref<CombatCardIconImageView> m_cardIconImageView;
    Ref<TinkrelRankImageView> m_rankImageView;
    Ref<Nerin::UITextView> m_tinkrelLevelText;
    TinkrelDisplay m_tinkrelDisplayType = TinkrelDisplay::Icon;
    Ref<TinkrelHalvorn> m_tinkrelHalvorn;
    Ref<ParticleSystem> m_upgradeVFX;
    float m_upgradeAnimationDuration = 0.5f; ///< Unscaled seconds before an animated level change shows.
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    RoutineHandle m_setLevelTextCO;
};

} // namespace Tavro
