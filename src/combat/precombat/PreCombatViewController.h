/*
 * Declares a screen that is fed through Prepare, kept current by four kinds of signal and closed
 * through an outro. Its state falls into three groups: views and settings described to the type
 * builder, injected services, and the facts of one fight that Prepare stores. The asynchronous
 * steps return tasks or a routine, so views can still be filling in after the call that began them
 * has returned.
 */
#pragma once

#include "combat/api/precombat/IPreCombatScreen.h"
#include "engine/routine/Routine.h"
#include "map/api/regions/details/RegionDetails.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "signals/SceneSignals.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Nerin {
class Halvorn;
class UITextView;
} // namespace Nerin

namespace Tavro {

class CharacterFactory;
class CharacterPortraitArchive;
class CombatContext;
class EffectPopupController_Map;
class ICharacterLoadout;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class ICharacterModelSettings;
class ICombatGameMasterTemplates;
class ICombatManager;
class IInventory;
class IItemInventoryRecord;
class IMapCharacterData;
class IMapRegionPOIManager;
class IPlayerProgressionManager;
class MapPatrolCharacterObjectFactory;
class IMapRegionRaidManager;
class PreCombatCharacterStatView;
class Spinner;
class UIButton;
struct StartCombatResult;

/// The screen before a fight with a map enemy: the enemy's model, both sides' names and health, and the buddy's
/// portrait, with ways to switch, repair or equip the buddy and to start the fight.
class PreCombatViewController final : public UIViewController,
                                      public IPreCombatScreen,
                                      public ISignalListener<CharacterLoadoutDidUpdateSignal>,
                                      public ISignalListener<BuddyCharacterDidUpdateSignal>,
                                      public ISignalListener<SceneDidFinishLoadingSignal>,
                                      public ISignalListener<SceneDidFailLoadingSignal> {
public:
    // Localization key of the message shown both when the fight cannot be placed and when the
    // start request fails.
    static constexpr const char* c_combatJoinFailedToastID = "ID_ERROR_COMBAT_JOIN_FAILED";

    static void Describe(TypeBuilder<PreCombatViewController>& type);

    // Takes shared ownership of the enemy data. Null is accepted, but then no enemy is shown and
    // starting ends in the failure toast.
    void Prepare(std::shared_ptr<IMapCharacterData> enemyData, bool isRemoteCombat,
                 std::optional<RegionDetails> regionDetails, int64_t beaconID) override;

    const Ref<UIButton>& StartCombatButton() const { return m_startCombatButton; }
    const Ref<UIButton>& EditLoadoutButton() const { return m_editLoadoutButton; }
    const Ref<UIButton>& DismissButton() const { return m_dismissButton; }

    /// Shows the spinner and locks the screen, or the other way round.
    void SetLoadingSpinnerActive(bool isActive);

    // Closes after the outro, so the screen may outlive the call; repeated calls have no further
    // effect.
    void Dismiss() override;
    // The player's way back, which is refused while the screen is locked or its dismiss button is
    // hidden or disabled.
    void BackDismiss() override;
    void SwitchBotDidTap();
    void RepairDidTap();
    void EditLoadoutDidTap();

    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const BuddyCharacterDidUpdateSignal& signal) override;
    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;
    void OnSignalFired(const SceneDidFailLoadingSignal& signal) override;

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    // Returns at its first wait, so callers must not expect the model to be in place afterwards.
    Task<> ConfigureEnemyModel();
    /// The given loadout, or the current one when none is given.
    void ConfigureAllyStats(std::shared_ptr<ICharacterLoadout> loadout);
    void ConfigureEnemyStats();
    Task<> ShowBuddyPortrait(Protos::Common::Character character);
    void OnStartCombatButtonTapped();
    /// Places the fight by what the screen knows of the enemy's region; false when nothing places it.
    bool PrepareContext();
    void OnStartCombatResult(const StartCombatResult& result);
    void ShowJoinFailedToast();
    void OnHealItemSelected(const std::shared_ptr<IItemInventoryRecord>& record);
    // Waits in real seconds and then closes through the base class.
    Routine DismissAfterOutro();

    Ref<Engine::Animator> m_animator;
    // An empty name skips the animation but not the delay.
    std::string m_outroAnimationTriggerName;
    // Time between the outro trigger and the actual closing; 0 or less closes at once.
    float m_outroDismissDelaySeconds = 0.5f;
    Ref<Nerin::Halvorn> m_enemyHalvorn;
    Ref<PreCombatCharacterStatView> m_allyStatView;
    Ref<PreCombatCharacterStatView> m_enemyStatView;
    Ref<Engine::Image> m_allyPortraitImage;
    Ref<Nerin::UITextView> m_enemyHealthText;
    Ref<UIButton> m_startCombatButton;
    Ref<UIButton> m_editLoadoutButton;
    Ref<UIButton> m_dismissButton;
    Ref<Nerin::UITextView> m_helpTextView;
    Ref<Spinner> m_spinner;
    // Ordered from the lowest difficulty up, as Prepare switches on a leading run of them. Empty
    // slots are skipped but still count as a position.
    std::vector<Ref<SceneObject>> m_difficultyImages;

    // Filled by PrepareContext immediately before it is handed to the combat manager, so its
    // content is not to be relied on earlier.
    Ref<CombatContext> m_combatContext;
    // May be null; fights are then placed by region details or the debug region.
    Ref<IMapRegionPOIManager> m_poiManager;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<ICombatManager> m_combatManager;
    Ref<CharacterFactory> m_characterFactory;
    // May be null; patrol enemies then get their model from the character factory.
    Ref<MapPatrolCharacterObjectFactory> m_patrolCharacterFactory;
    Ref<IInventory> m_inventory;
    Ref<CharacterPortraitArchive> m_characterPortraitAssetArchive;
    Ref<ICharacterModelSettings> m_characterModelSettings;
    Ref<IPlayerProgressionManager> m_progresssionManager;
    Ref<EffectPopupController_Map> m_effectPopupController;
    Ref<IMapRegionRaidManager> m_mapRegionRaidManager;

    // Null until Prepare supplies an enemy, so each use tests it or follows a test.
    std::shared_ptr<IMapCharacterData> m_enemyData;
    // Set once closing begins. It blocks both a second dismissal and a late tap on start.
    bool m_isDismissing = false;
    bool m_isRemoteCombat = false;
    // When present, these take precedence over the region named by the enemy data, for the
    // coordinates as well as for the raid lookup.
    std::optional<RegionDetails> m_regionDetails;
    // Passed on to the combat context unchanged, as is the remote flag, when the fight is placed
    // by region details or a point of interest; a debug fight uses neither.
    int64_t m_beaconID = 0;
    RoutineHandle m_dismissRoutine;
};

} // namespace Tavro
