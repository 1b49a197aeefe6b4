#pragma once

#include "combat/api/core/CombatCard.h"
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

class AudioAssetManager;
class IDynamicStringTemplateManager;
class IInventory;
class ITinkrelGameMasterTemplates;
class UIButton;

/// What the level-up modal shows and asks: the companion, its card now and after, the price, and who hears the
/// server's reply.
struct TinkrelUpgradeModalData {
    TinkrelInventoryRecord InventoryRecord;
    TinkrelTemplate TinkrelTemplate;
    CombatCard CardDetailsBeforeUpgrade;
    CombatCard CardDetailsAfterUpgrade;
    CostItem UpgradeCost;
    Callback<void(const Protos::Tinkrel::LevelUpTinkrelOutProto&)> LevelUpCallback;
};

/// Confirms a companion's level-up: its card's text before and after, and the price. Confirming sends the request;
/// the reply goes to the opener, and the modal closes with it.
class TinkrelUpgradeModalViewController final : public UIViewController,
                                                public ISignalListener<TinkrelRecordDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<TinkrelUpgradeModalViewController>& type);

    /// The dismiss callback hears whether the player confirmed.
    void Prepare(TinkrelUpgradeModalData data, Callback<void(bool)> dismissCallback = {});
    void Dismiss() override;
    using UIViewController::Dismiss;
    void OnSignalFired(const TinkrelRecordDidUpdateSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override { ConfigureDetails(); }
    void ConfigureDetails();
    void UpgradeDidTap();
    void OnLevelUp(const Protos::Tinkrel::LevelUpTinkrelOutProto& reply);

    Ref<UIButton> m_upgradeButton;
    Ref<Nerin::UITextView> m_upgradeCostText;
    Ref<Nerin::UITextView> m_upgradeTitle;
    Ref<Nerin::UITextView> m_beforeUpgradeDescription;
    Ref<Nerin::UITextView> m_afterUpgradeDescription;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IInventory> m_inventory;
    Ref<IDynamicStringTemplateManager> m_dynamicStringTemplateManager;
    Ref<AudioAssetManager> m_audioAssetManager;

    TinkrelInventoryRecord m_tinkrelRecord;
    TinkrelTemplate m_tinkrelData;
    CombatCard m_CardDetailsBefore;
    CombatCard m_CardDetailsAfter;
    CostItem m_upgradeCost;
    Callback<void(const Protos::Tinkrel::LevelUpTinkrelOutProto&)> m_levelUpCallback;
    Callback<void(bool)> m_dismissCallback;
    bool m_didUpgrade = false;
    /// The level-up has been sent and its reply has not come yet.
    bool m_levelUpPending = false;
    bool m_dismissed = false;
};

} // namespace Tavro
