#pragma once

#include "engine/math/Color.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/screens/ICurrencyHeader.h"
#include "inventory/api/screens/UpgradeResourceAmounts.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "store/api/ShopSignals.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IInventory;
class IShopManager;

/// The two spendable amounts at the top of the companion screens: upgrade points, shown as Cydraulic tokens, and pure
/// Quorite. Either can be hidden, and flashes red when the player cannot afford something.
class CurrencyViewController final
    : public UIViewController,
      public ICurrencyHeader,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>,
      public ISignalListener<ShopBalancesDidUpdateSignal>,
      public ISignalListener<QuoriteRecordDidUpdateSignal> {
public:
    static constexpr float DEFAULT_FLASH_SECONDS = 1.5f;

    static void Describe(TypeBuilder<CurrencyViewController>& type);

    /// Both arguments are ignored: the header shows the player's amounts.
    void Prepare(int32_t /*subMenuIndex*/, Corvane::SharedProtos::Common::Character /*character*/) { Configure(); }
    bool DisplayQuorite() const { return m_displayQuorite; }
    void SetDisplayQuorite(bool isShown) override;
    bool DisplayCydraulic() const { return m_displayCydraulic; }
    void SetDisplayCydraulic(bool isShown) override;
    void InsufficientQuoriteColorSwapText() override;
    void InsufficientCydraulicTokensColorSwapText();

    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>&) override { Configure(); }
    void OnSignalFired(const ShopBalancesDidUpdateSignal& signal) override;
    void OnSignalFired(const QuoriteRecordDidUpdateSignal& signal) override;

private:
    struct FlashingText {
        Ref<Nerin::UITextView> text;
        Color startingColor;
        Color notEnoughColor;
        // Each text keeps its own restore: one shared between both left the first text red when the other flashed.
        RoutineHandle restore;
    };

    void ViewWillLoad() override;
    void ConfigureViews() override { Configure(); }
    void Configure();
    UpgradeResourceAmounts Amounts() const { return {m_cydraulicText, m_quoriteText}; }
    void Flash(FlashingText& flashing);
    static Routine RestoreAfter(Ref<CurrencyViewController> self, FlashingText* flashing, float seconds);

    bool m_displayQuorite = true;
    bool m_displayCydraulic = true;
    Ref<SceneObject> m_quoriteToken;
    Ref<SceneObject> m_cydraulicToken;
    Ref<Nerin::UITextView> m_quoriteText;
    Ref<Nerin::UITextView> m_cydraulicText;
    Color m_quoriteNotEnoughColor = Color::Red();
    Color m_cydraulicNotEnoughColor = Color::Red();
    float m_notEnoughFlashTimeInSeconds = DEFAULT_FLASH_SECONDS;

    Ref<IShopManager> m_shopManager;
    Ref<IInventory> m_inventory;

    // Each text has its own restore: a flash of one must not cancel the other's way back to its colour.
    FlashingText m_quoriteFlash;
    FlashingText m_cydraulicFlash;
};

} // namespace Tavro
