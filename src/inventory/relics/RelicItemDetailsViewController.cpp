/*
 * Shows one relic as unpaired, paired and still being walked, or complete, and offers the action
 * that fits. Set starts the coroutine that builds the models for that state, then fills the texts
 * and wires the use button without awaiting the models. Decoding opens the list of decoders, and
 * the signal that the relic was equipped runs Set again with the updated record. The coroutines
 * check the screen again after each wait, because it may be gone by then, and destroy the pieces
 * they can no longer show.
 */
#include "inventory/relics/RelicItemDetailsViewController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/api/util/TimeUtility.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/relics/InventoryRelicUnlockerItemModalViewController.h"
#include "inventory/relics/RelicModels.h"
#include "inventory/relics/RelicResults.h"
#include "map/api/avatar/IPlayerAvatarInfo.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/icons/UIIconType.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/kit/halvorn/HalvornRotateDraggable.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/modals/MultipageAlertModalViewController.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

namespace {

// OfferFitnessTutorial lists three descriptions and three image types to go with this count, so
// change them together.
constexpr int FITNESS_TUTORIAL_PAGES = 3;

using Self = RelicItemDetailsViewController;

/// A scene that cannot be finished leaves none of its pieces behind: made with no parent, they would stand at the
/// scene's root, each with a camera, until the scene unloads. Those already gone are skipped.
template <class... TPieces>
void DestroyUnshown(const TPieces&... pieces)
{
    // Runs on the arguments from left to right. The callers pass children before their parents:
    // the unlocker, then the cartridge that holds it, then the reveal that holds both.
    const auto destroy = [](const auto& piece) {
        if (piece)
            Destroy(piece->GetSceneObject());
    };
    (destroy(pieces), ...);
}

} // namespace

void RelicItemDetailsViewController::Describe(TypeBuilder<RelicItemDetailsViewController>& type)
{
    // The rotate control is optional, so each use of it checks for null first.
    type.Field<&Self::m_relicHalvorn>()
        .Field<&Self::m_halvornRotateDraggable>(Optional)
        .Field<&Self::m_useButton>()
        .Field<&Self::m_discardButton>()
        .Field<&Self::m_itemDescText>()
        .Field<&Self::m_itemProgressRatioText>()
        .Field<&Self::m_foundText>()
        .Field<&Self::m_progressSlider>()
        .Field<&Self::m_itemNotPairedText>()
        .Field<&Self::m_itemPairedText>()
        .Field<&Self::m_itemCompletedText>()
        .Field<&Self::m_decodeRelicButtonTextID>()
        .Field<&Self::m_collectRewardsButtonTextID>()
        .Field<&Self::m_foundRelicLabelTextID>()
        .Field<&Self::m_discardConfirmationTitleTextID>()
        .Field<&Self::m_discardConfirmationDescTextID>()
        .Field<&Self::m_errorCollectRewardsTextID>()
        .Field<&Self::m_paceWellJitTitleID1>()
        .Field<&Self::m_paceWellJitTitleID2>()
        .Field<&Self::m_paceWellJitDescID1>()
        .Field<&Self::m_paceWellJitDescID2>()
        .Field<&Self::m_paceWellJitDescID3>()
        .Field<&Self::m_paceWellJitConfirmID>()
        .Field<&Self::m_paceWellJitCancelID>()
        .Inject(&Self::m_player)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_avatarInfo)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_relicUnlockerFactory)
        .Inject(&Self::m_relicEncryptedCartridgeRevealFactory)
        .Inject(&Self::m_relicEncryptedCartridgeFactory);
}

void RelicItemDetailsViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_collectRewardsButtonPressed = false;
    // This handler stays for as long as the view is loaded, and EnterState only shows or hides its
    // button. The use button differs: its handler changes with the state.
    m_discardButton->OnTap() += {this, &Self::OnDiscardTapped};
}

void RelicItemDetailsViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // The use button may still carry the handler of the last state shown.
    DetachActionHandlers();
    m_discardButton->OnTap() -= {this, &Self::OnDiscardTapped};
}

void RelicItemDetailsViewController::Dismiss()
{
    DetachActionHandlers();
    // With no record kept, a late equip signal or a tap on discard returns early.
    m_displayedRelicItemRecord = nullptr;
    UIViewController::Dismiss();
}

RelicItemDetailsViewController::Progress
RelicItemDetailsViewController::ProgressOf(const IRelicItemInventoryRecord& record) const
{
    // Both the progress type and the pointer are checked, and a record that fails either test gets
    // a default Progress with no distances read.
    const PacewellRelicUnlockProgress* walking = record.PacewellRelicUnlockProgress();
    if (record.RelicUnlockProgressType() != RelicUnlockProgressType::Pacewell || !walking)
        return {};
    Progress progress{.isPaired = walking->IsEquippedToRelicUnlocker(), .required = walking->RequiredKmWalked()};
    // The distance is worked out from the player's total at this moment, so the result is a
    // snapshot and does not grow as the player walks on.
    progress.walked = record.PacewellUnlockProgressKmWalked(m_player->TotalKmWalked());
    return progress;
}

void RelicItemDetailsViewController::Set(std::shared_ptr<IRelicItemInventoryRecord> record, bool showDecodeAnim)
{
    // Each builder below also gets its own share of the record, because Dismiss may clear this
    // member while a builder is waiting for a model.
    m_displayedRelicItemRecord = record;
    // Worked out once and used for both choices below, so the models and the button cannot
    // disagree about the state.
    const Progress progress = ProgressOf(*record);
    if (!progress.isPaired)
        BuildUnpairedScene(this, record);
    else if (progress.IsComplete())
        BuildUnlockedScene(this, record);
    else
        BuildPairedScene(this, record, showDecodeAnim);

    ShowTexts(*record, progress);
    if (!progress.isPaired)
        EnterState(m_itemNotPairedText, m_decodeRelicButtonTextID, &Self::OnDecodeTapped, true);
    else if (progress.IsComplete())
        EnterState(m_itemCompletedText, m_collectRewardsButtonTextID, &Self::OnCollectTapped, false);
    else
        EnterState(m_itemPairedText, {}, nullptr, false);
    Relayout();
}

void RelicItemDetailsViewController::ShowTexts(const IRelicItemInventoryRecord& record, const Progress& progress)
{
    // With 1.5 walked of 5 required, the text reads 1.5 / 5.0 followed by the unit, and the bar
    // below is filled to 0.3.
    m_itemProgressRatioText->SetText(
        Text::Format("{0:0.0} / {1:0.0} {2}", progress.walked, progress.required, record.UnitOfMeasurement()));
    // A relic that asks for no distance shows an empty bar rather than a division by zero.
    m_progressSlider->SetFillAmount(progress.required > 0 ? static_cast<float>(progress.walked / progress.required)
                                                          : 0);
    // The date is shown in UTC, so it can differ from the player's local day. The month comes
    // first: the seventh of March reads 03/07 and then the year in four digits.
    const DateTime found = TimeUtility::ServerUnixTimeToUTC(record.CreatedTime());
    m_foundText->SetText(Text::Format("{0} \n {1:00}/{2:00}/{3:0000}", Localized(m_foundRelicLabelTextID),
                                      found.Month(), found.Day(), found.Year()));
}

void RelicItemDetailsViewController::DetachActionHandlers()
{
    // Nothing records which handler is attached, so both are removed. This relies on the removal
    // of an absent handler doing nothing, since at least one of them is absent on each call.
    m_useButton->OnTap() -= {this, &Self::OnDecodeTapped};
    m_useButton->OnTap() -= {this, &Self::OnCollectTapped};
}

// A null action means that the state has nothing to press: the use button is hidden and
// actionTextID is not read, which is why the paired state can pass an empty one.
void RelicItemDetailsViewController::EnterState(const std::string& descriptionID, const std::string& actionTextID,
                                                void (RelicItemDetailsViewController::*action)(), bool showsDiscard)
{
    m_itemDescText->SetText(descriptionID);
    DetachActionHandlers(); // The button never carries the handler of another state.
    m_useButton->GetSceneObject().SetActive(action != nullptr);
    if (action) {
        m_useButton->SetText(Localized(actionTextID));
        m_useButton->OnTap() += {this, action};
    }
    m_discardButton->GetSceneObject().SetActive(showsDiscard);
}

void RelicItemDetailsViewController::OnDecodeTapped()
{
    // Both buttons are off while the list of decoders is on its way, so a second tap cannot
    // request another one or start a discard. Prepare calls EnableButtons to turn them back on.
    m_useButton->SetInteractable(false);
    m_discardButton->SetInteractable(false);
    m_uiWindow->Present<InventoryRelicUnlockerItemModalViewController>(
        true,
        {this,
         [this](InventoryRelicUnlockerItemModalViewController& modal) {
             // The record is read when the list is prepared, not at the moment of the tap, so it
             // is the one displayed by then.
             modal.Prepare(m_displayedRelicItemRecord, {this, &Self::EnableButtons});
         }},
        {}, Nerin::ViewPriority::Important);
    OfferFitnessTutorial();
}

void RelicItemDetailsViewController::EnableButtons()
{
    m_useButton->SetInteractable(true);
    m_discardButton->SetInteractable(true);
}

void RelicItemDetailsViewController::OfferFitnessTutorial()
{
    // The offer is made only if the player has not had it yet, fitness tracking is available on
    // the device, and it is not already on.
    if (m_player->HasCompletedTutorial(PlayerTutorialType::FirstEncryptedCartJit)
        || !PluginSingleton::FitnessIsAvailable() || PluginSingleton::FitnessIsEnabled())
        return;
    // Marked as completed when it is offered, not when it is accepted, so a player who cancels is
    // not asked again.
    m_player->CompleteTutorial(PlayerTutorialType::FirstEncryptedCartJit);
    MultipageAlertModalViewController::Options options{
        .NumPages = FITNESS_TUTORIAL_PAGES,
        .Titles = {Localized(m_paceWellJitTitleID1), Localized(m_paceWellJitTitleID2)},
        .Descriptions = {Localized(m_paceWellJitDescID1), Localized(m_paceWellJitDescID2),
                         Localized(m_paceWellJitDescID3)},
        .MultiImageTypes = {UIIconType::PacewellModal_1, UIIconType::PacewellModal_2, UIIconType::None},
        .Callback = Unowned([] { PluginSingleton::ConfigurePacewell(true, true, false, {}, {}); }),
        .CancelButtonText = Localized(m_paceWellJitCancelID),
        .ConfirmButtonText = Localized(m_paceWellJitConfirmID),
    };
    // The lambda copies the options, because it may run after this method has returned and its
    // local is gone.
    m_uiWindow->Present<MultipageAlertModalViewController>(
        true, {this, [options](MultipageAlertModalViewController& modal) { modal.Prepare(options); }}, {},
        Nerin::ViewPriority::Important);
}

void RelicItemDetailsViewController::OnCollectTapped()
{
    // The flag is set before the request goes out, so a double tap asks for the rewards once.
    if (std::exchange(m_collectRewardsButtonPressed, true))
        return;
    // Without a record there is nothing to use, so the player gets an error toast and the
    // dereference below is not reached.
    if (!m_displayedRelicItemRecord) {
        m_signalBus->Fire(
            ShowUIToastSignal{.Message = Localized(m_errorCollectRewardsTextID), .Type = UIToastType::Error});
        return;
    }
    // Having no current region does not stop the collection.
    const std::string region = m_avatarInfo->CurrentRegionID().value_or("");
    m_inventory->UseRelic(*m_displayedRelicItemRecord, region, {this, &Self::OnRelicUsed});
}

void RelicItemDetailsViewController::OnDiscardTapped()
{
    if (!m_displayedRelicItemRecord)
        return;
    // The enum's own name goes into the confirmation text, so this word is not looked up as
    // localized text.
    const std::string category = EnumName(m_displayedRelicItemRecord->RelicCategory());
    m_uiWindow->Present<AlertModalViewController>(
        true,
        AlertModalViewController::With({.Title = Localized(m_discardConfirmationTitleTextID),
                                        .Description = Localized(m_discardConfirmationDescTextID, {category}),
                                        .IsDangerous = true,
                                        .Callback = {this,
                                                     [this, id = m_displayedRelicItemRecord->ID()] {
                                                         // The ID was captured when the alert was requested,
                                                         // so confirming removes the relic the player was
                                                         // asked about even if another one is displayed by
                                                         // then.
                                                         m_inventory->RemoveRelic(id, {this, &Self::OnRelicRemoved});
                                                     }}}),
        {}, Nerin::ViewPriority::Important);
}

void RelicItemDetailsViewController::OnSignalFired(const RelicItemDidEquipToUnlockerSignal& signal)
{
    // The signal may concern any relic, and only the one on display matters here.
    if (!m_displayedRelicItemRecord || signal.RelicItemID != m_displayedRelicItemRecord->ID())
        return;
    // The record is fetched again by ID, so that Set works from what the inventory holds now and
    // not from the object displayed before the pairing.
    const auto* paired = m_inventory->RelicItems().TryGet(signal.RelicItemID);
    if (!paired)
        return;
    DetachActionHandlers();
    // The flag asks for the decode animation. It has an effect only if the relic still has
    // distance to walk; a relic that is already complete goes to the unlocked scene, which takes
    // no such flag.
    Set(*paired, true);
}

// The builders call this once all their pieces exist, so a half-built model is not put on view.
void RelicItemDetailsViewController::ShowModel(SceneObject& model, const Ref<Camera>& camera)
{
    ComponentExtensions::ConfigureHalvorn(*this, *m_relicHalvorn, &model, camera);
    if (m_halvornRotateDraggable)
        m_halvornRotateDraggable->SetEnabled(true);
}

Task<> RelicItemDetailsViewController::BuildUnpairedScene(Ref<Self> self,
                                                          std::shared_ptr<IRelicItemInventoryRecord> record)
{
    const auto cartridge = co_await self->m_relicEncryptedCartridgeFactory->Create(record->Relic(), nullptr);
    if (!cartridge)
        co_return;
    // The cartridge was made with no parent, so it does not go away with the screen and has to be
    // destroyed here.
    if (!self) {
        Destroy(cartridge->GetSceneObject());
        co_return;
    }
    self->m_relicHalvorn->GetSceneObject().SetActive(true);
    self->ShowModel(cartridge->GetSceneObject(), cartridge->TargetCamera());
}

Task<> RelicItemDetailsViewController::BuildPairedScene(Ref<Self> self,
                                                        std::shared_ptr<IRelicItemInventoryRecord> record,
                                                        bool showDecodeAnim)
{
    self->m_relicHalvorn->GetSceneObject().SetActive(true);
    // Set calls this only for a paired relic, for which ProgressOf has already found the walking
    // data, so the pointer is not checked again.
    const PacewellRelicUnlockProgress& walking = *record->PacewellRelicUnlockProgress();
    const auto* unlocker = self->m_inventory->RelicUnlockerItems().TryGet(walking.RelicUnlockerItemID());
    if (!unlocker)
        co_return;
    // The type is copied before the first wait, because the inventory's entry may change or
    // disappear while the models load.
    const auto unlockerType = (*unlocker)->RelicUnlockerType();
    const auto cartridge = co_await self->m_relicEncryptedCartridgeFactory->Create(record->Relic(), nullptr);
    if (!cartridge)
        co_return;
    if (!self) {
        Destroy(cartridge->GetSceneObject());
        co_return;
    }
    // The unlocker is created under the cartridge, so the cartridge has to exist first.
    const auto unlockerModel =
        co_await self->m_relicUnlockerFactory->Create(unlockerType, cartridge->RelicParentTransform());
    // The cartridge is checked again because it may have been destroyed during the second wait.
    if (!self || !cartridge || !unlockerModel) {
        DestroyUnshown(unlockerModel, cartridge);
        co_return;
    }
    self->ShowModel(cartridge->GetSceneObject(), cartridge->TargetCamera());
    if (showDecodeAnim)
        cartridge->PlayDecodeAnimation();
    const double required = walking.RequiredKmWalked();
    // Worked out again after the waits, so it can be slightly ahead of the text that ShowTexts has
    // already set. With 2 walked of 5 required the animation gets 0.4, and with nothing required
    // it gets 0.
    const double walked = record->PacewellUnlockProgressKmWalked(self->m_player->TotalKmWalked());
    cartridge->SetDistanceAnimation(required > 0 ? static_cast<float>(walked / required) : 0);
}

// Gives the model view a canvas of its own, one step above the nearest canvas over this screen: if
// that one has order 10, the view gets 11, and with none it gets 0. The search starts at the
// screen's parent, so a canvas on the screen itself is not considered. An existing canvas is
// reused, so repeated calls add no second one.
void RelicItemDetailsViewController::RaiseAboveTheScreen()
{
    SceneObject& view = m_relicHalvorn->GetSceneObject();
    const Ref<Canvas> canvas = view.GetOrAddComponent<Canvas>();
    const Transform* parent = GetTransform().Parent().Get();
    const Ref<Canvas> parentCanvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    // With the override on, the order set next is the view's own and not taken from the canvas
    // above it.
    canvas->SetOverridesSorting(true);
    canvas->SetSortingOrder(parentCanvas ? parentCanvas->SortingOrder() + 1 : 0);
}

// Builds three nested pieces: the reveal holds the cartridge, and the cartridge holds the
// unlocker. Each needs a transform of the one before, so the order is fixed, and after each wait
// everything made so far is checked again.
Task<> RelicItemDetailsViewController::BuildUnlockedScene(Ref<Self> self,
                                                          std::shared_ptr<IRelicItemInventoryRecord> record)
{
    self->RaiseAboveTheScreen();
    self->m_relicHalvorn->GetSceneObject().SetActive(true);
    if (self->m_halvornRotateDraggable)
        self->m_halvornRotateDraggable->SetEnabled(true);
    const PacewellRelicUnlockProgress& walking = *record->PacewellRelicUnlockProgress();
    const auto* unlocker = self->m_inventory->RelicUnlockerItems().TryGet(walking.RelicUnlockerItemID());
    if (!unlocker)
        co_return;
    const auto unlockerType = (*unlocker)->RelicUnlockerType();

    const auto reveal = co_await self->m_relicEncryptedCartridgeRevealFactory->Create(record->Relic(), nullptr);
    if (!reveal)
        co_return;
    if (!self) {
        Destroy(reveal->GetSceneObject());
        co_return;
    }
    self->m_relicEncryptedCartridgeRevealModel = reveal;
    const auto cartridge = co_await self->m_relicEncryptedCartridgeFactory->Create(
        record->Relic(), reveal->RelicUnlockerParentTransform());
    // A piece that failed to load is treated like a closed screen: whatever exists is destroyed
    // and nothing is shown.
    if (!self || !reveal || !cartridge) {
        DestroyUnshown(cartridge, reveal);
        co_return;
    }
    // The reveal is told about each piece once that piece has passed its check, so it is not
    // handed a null one.
    reveal->SetEncryptedCartridge(*cartridge);
    const auto unlockerModel =
        co_await self->m_relicUnlockerFactory->Create(unlockerType, cartridge->RelicParentTransform());
    if (!self || !reveal || !cartridge || !unlockerModel) {
        DestroyUnshown(unlockerModel, cartridge, reveal);
        co_return;
    }
    reveal->SetUnlocker(*unlockerModel);
    // Only the reveal is passed on, with its own camera; the cartridge and the unlocker were
    // created beneath it and come along.
    self->ShowModel(reveal->GetSceneObject(), reveal->TargetCamera());
}

} // namespace Tavro
