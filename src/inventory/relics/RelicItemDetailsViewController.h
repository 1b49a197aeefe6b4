/*
 * Declares a screen that shows one relic record at a time and offers the action that fits its
 * state. A record comes in through Prepare or Set, its progress is read into a small value, and
 * EnterState joins a description to the handler that the action button carries. Three static tasks
 * build the 3-D scene, one for each stage of the relic. They can finish long after they were
 * started, so they hold the controller and the record through their own parameters.
 */
#pragma once

#include "engine/routine/Task.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/relics/IRelicItemDetailsScreen.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <memory>

namespace Engine {
class Camera;
class Image;
} // namespace Engine

namespace Nerin {
class Halvorn;
class HalvornRotateDraggable;
class UITextView;
} // namespace Nerin

namespace Tavro {

class IInventory;
class IPlayerAvatarInfo;
class IPlayerManager;
class IRelicItemInventoryRecord;
class PairedRelicUnlockerFactory;
class RelicEncryptedCartridgeFactory;
class RelicEncryptedCartridgeRevealFactory;
class RelicEncryptedCartridgeRevealModel;
class UIButton;
class UILocalizedTextView;
class UIWindow;
// The inline handlers below take these two only by reference and read nothing from them, so a
// declaration is enough. A handler that reads a field needs the full type.
struct OpenRelicResult;
struct RemoveRelicResult;

/// One relic of the player's, in practice an encrypted cartridge: its 3-D scene, how far the player has walked of the
/// way it needs, when it was found, and one action that follows its state: pair it with a decoder, wait while it
/// decodes, or collect what it held. It can also be thrown away.
class RelicItemDetailsViewController final : public UIViewController,
                                             public IRelicItemDetailsScreen,
                                             public ISignalListener<RelicItemDidEquipToUnlockerSignal> {
public:
    static void Describe(TypeBuilder<RelicItemDetailsViewController>& type);

    // Opening through Prepare never asks for the decoding animation; a caller that wants it must
    // use Set with true.
    void Prepare(std::shared_ptr<IRelicItemInventoryRecord> record) override { Set(std::move(record), false); }
    /// The paired scene plays its decoding once when asked.
    void Set(std::shared_ptr<IRelicItemInventoryRecord> record, bool showDecodeAnim);
    void Dismiss() override;

    void OnSignalFired(const RelicItemDidEquipToUnlockerSignal& signal) override;

    // Null until a record has been set. The reference is to the member itself, so copy the pointer
    // to keep a record beyond the next change of screen content.
    const std::shared_ptr<IRelicItemInventoryRecord>& DisplayedRecord() const { return m_displayedRelicItemRecord; }

private:
    // IsComplete looks at the distance alone and ignores isPaired, and a default value, 0 walked
    // of 0 required, already counts as complete. Fill in both distances, in the same unit, before
    // asking.
    struct Progress {
        bool isPaired = false;
        double required = 0;
        double walked = 0;
        // Reaching the distance exactly is enough: 5 walked of 5 gives 0 and is complete, 4.5 of 5
        // gives -0.5 and is not.
        bool IsComplete() const { return walked - required >= 0; }
    };

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

    // The result is a snapshot that does not follow later walking, so it has to be made anew when
    // the record changes. The record is taken by reference, so a null pointer must be ruled out
    // first.
    Progress ProgressOf(const IRelicItemInventoryRecord& record) const;
    void ShowTexts(const IRelicItemInventoryRecord& record, const Progress& progress);
    /// Without an action the action button is hidden.
    void EnterState(const std::string& descriptionID, const std::string& actionTextID,
                    void (RelicItemDetailsViewController::*action)(), bool showsDiscard);
    void DetachActionHandlers();
    void OnDecodeTapped();
    void OnCollectTapped();
    void OnDiscardTapped();
    void EnableButtons();
    void OfferFitnessTutorial();
    void OnRelicUsed(const OpenRelicResult&) {}
    void OnRelicRemoved(const RemoveRelicResult&) { Dismiss(); }

    // Static, so that a model that arrives after the screen has gone is destroyed.
    static Task<> BuildUnpairedScene(Ref<RelicItemDetailsViewController> self,
                                     std::shared_ptr<IRelicItemInventoryRecord> record);
    // The record comes by value, so the task keeps its own share of it while it waits. After a
    // wait it need not be the one in m_displayedRelicItemRecord any more.
    static Task<> BuildPairedScene(Ref<RelicItemDetailsViewController> self,
                                   std::shared_ptr<IRelicItemInventoryRecord> record, bool showDecodeAnim);
    static Task<> BuildUnlockedScene(Ref<RelicItemDetailsViewController> self,
                                     std::shared_ptr<IRelicItemInventoryRecord> record);
    void RaiseAboveTheScreen();
    // The cartridge, unlocker and reveal models each expose their own TargetCamera, and a plain
    // SceneObject does not tell which applies, so the caller passes the camera along.
    void ShowModel(SceneObject& model, const Ref<Engine::Camera>& camera);

    Ref<Nerin::Halvorn> m_relicHalvorn;
    Ref<Nerin::HalvornRotateDraggable> m_halvornRotateDraggable;
    Ref<UIButton> m_useButton;
    Ref<UIButton> m_discardButton;
    Ref<UILocalizedTextView> m_itemDescText;
    Ref<Nerin::UITextView> m_itemProgressRatioText;
    Ref<Nerin::UITextView> m_foundText;
    Ref<Engine::Image> m_progressSlider;
    // These hold text IDs, like the members below them, and not words to put on the screen as they
    // are.
    std::string m_itemNotPairedText = "ID_RELIC_NOT_PAIRED_DESC";
    std::string m_itemPairedText = "ID_RELIC_PAIRED_DESC";
    std::string m_itemCompletedText = "ID_RELIC_COMPLETED_DESC";
    std::string m_decodeRelicButtonTextID = "ID_BUTTON_RELICS_DECODE";
    std::string m_collectRewardsButtonTextID = "ID_BUTTON_RELICS_COLLECT_REWARDS";
    std::string m_foundRelicLabelTextID = "ID_RELICS_FOUND_DETAILS_LABEL";
    std::string m_discardConfirmationTitleTextID = "ID_TITLE_CONFIRM_DISCARD_RELIC_MODAL";
    std::string m_discardConfirmationDescTextID = "ID_DESC_CONFIRM_DISCARD_RELIC_MODAL";
    std::string m_errorCollectRewardsTextID = "ID_ERROR_FAILED_COLLECT_RELIC_REWARDS";
    std::string m_paceWellJitTitleID1 = "ID_MULTI_JIT_PACE_WELL_TITLE_1";
    std::string m_paceWellJitTitleID2 = "ID_MULTI_JIT_PACE_WELL_TITLE_2";
    std::string m_paceWellJitDescID1 = "ID_MULTI_JIT_PACE_WELL_DESC_1";
    std::string m_paceWellJitDescID2 = "ID_MULTI_JIT_PACE_WELL_DESC_2";
    std::string m_paceWellJitDescID3 = "ID_MULTI_JIT_PACE_WELL_DESC_3";
    std::string m_paceWellJitConfirmID = "ID_BUTTON_CONFIRM";
    std::string m_paceWellJitCancelID = "ID_BUTTON_NOT_RIGHT_NOW";

    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
    Ref<UIWindow> m_uiWindow;
    Ref<SignalBus> m_signalBus;
    // Create on these factories can end with null, when a kind has no prefab or the factory has
    // gone during the load, so test the model before using it.
    Ref<PairedRelicUnlockerFactory> m_relicUnlockerFactory;
    Ref<RelicEncryptedCartridgeRevealFactory> m_relicEncryptedCartridgeRevealFactory;
    Ref<RelicEncryptedCartridgeFactory> m_relicEncryptedCartridgeFactory;

    std::shared_ptr<IRelicItemInventoryRecord> m_displayedRelicItemRecord;
    bool m_collectRewardsButtonPressed = false;
    // Its Unlock reaches only the parts already handed over through the setters, so the scene has
    // to be filled first.
    Ref<RelicEncryptedCartridgeRevealModel> m_relicEncryptedCartridgeRevealModel;
};

} // namespace Tavro
