/*
 * Holds the state of the screen for one owned companion and listens for updates to inventory
 * records. Prepare takes the record, card details if the caller already has them, and a callback
 * about the upgrade. Further card details arrive through a reply that may be empty. The record,
 * the template and the cards are members held by value, while views and services are held through
 * Ref, so their types are only declared here.
 */
#pragma once

#include "combat/api/core/CombatCard.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/costs/Cost.h"
#include "protocol/tinkrel/TinkrelV3RpcFwd.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CombatCardView;
class ICurrencyHeader;
class ICharacterLoadoutManager;
class ICostTemplates;
class IDynamicStringTemplateManager;
class IInventory;
class ITinkrelGameMasterTemplates;
class UIButton;
class UIProgressBarView_V2;
// A declaration is enough because the type appears only inside a reference parameter. A source
// that reads the optional needs the full definition.
struct GetTinkrelCombatCardDetailsResult;

/// One owned companion: its card at its level, its shards toward the next level, the level-up with its price, and
/// the way to the companions' loadout.
class TinkrelDetailsViewController final : public UIViewController,
                                           public ISignalListener<TinkrelRecordDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<TinkrelDetailsViewController>& type);

    /// Stores nothing when the companion has no template.
    void Prepare(const TinkrelInventoryRecord& record, std::optional<TinkrelCombatCardDetails> details = {},
                 Callback<> upgradeCallback = {});
    void OnSignalFired(const TinkrelRecordDidUpdateSignal& signal) override;

    // The reference points into this controller and follows later changes to the member, so a
    // caller that needs the record as it is now, or for longer than the controller lives, must
    // copy it.
    const TinkrelInventoryRecord& Record() const { return m_tinkrelRecord; }

private:
    using CardStep = void (TinkrelDetailsViewController::*)(const TinkrelCombatCardDetails&, int32_t level);

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    // The step is a pointer to a member function with the signature of ShowCard, so one way of
    // asking for details can end in different members.
    void GetCardDetails(CardStep step, bool refresh);
    // The result can be empty and must be tested before it is read. The request number comes as an
    // argument and so can differ from the current value of m_cardDetailsRequest.
    void OnCardDetails(const std::optional<GetTinkrelCombatCardDetailsResult>& result, uint32_t request);
    void ShowCard(const TinkrelCombatCardDetails& details, int32_t level);
    void UpdateDisplay(bool animate, bool preview);
    void ConfigureProgressBar(bool animate, bool preview, int32_t shards, int32_t required, int32_t level);
    int32_t RequiredShards(int32_t level) const;
    void UpgradeDidTap();
    void OnLevelUp(const Protos::Tinkrel::LevelUpTinkrelOutProto& reply);
    void EquipDidTap();

    Ref<CombatCardView> m_cardView;
    Ref<UIProgressBarView_V2> m_shardProgressBar;
    Ref<UIButton> m_upgradeButton;
    Ref<Nerin::UITextView> m_upgradeButtonText;
    Ref<UIButton> m_equipButton;
    Ref<ICurrencyHeader> m_currencyViewController;
    float m_ShardProgressFillTime = 1;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<IInventory> m_inventory;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<ICostTemplates> m_costTemplates;

    TinkrelInventoryRecord m_tinkrelRecord;
    TinkrelTemplate m_tinkrelData;
    std::optional<TinkrelCombatCardDetails> m_tinkrelCombatCardDetails;
    // Both cards are optional, so having no card yet stays distinct from a default one; test each
    // before reading it.
    std::optional<CombatCard> m_cardBefore;
    std::optional<CombatCard> m_cardAfter;
    std::vector<CostItem> m_upgradeCost;
    Callback<> m_upgradeCallback;
    uint32_t m_cardDetailsRequest = 0;
};

} // namespace Tavro
