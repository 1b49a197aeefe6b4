/*
 * Declares the manager of the tutorial robots and the entry that holds one robot's state. The
 * entries are loaded as data and gain a model, a respawning flag and a completed flag at run time.
 * Signals and the scheduled tick drive the manager, and both act on the same entries, by index.
 * The coroutines are static and take the manager as a Ref, so they can notice after each wait that
 * it has gone.
 */
#pragma once

#include "account/api/ftue/IPostFtueCombatCharacterManager.h"
#include "account/api/ftue/PlayerTutorial.h"
#include "core/api/scheduling/IScheduledTickable.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

class CharacterFactory;
class CharacterModel;
class CombatContext;
class ICombatGameMasterTemplates;
class ICombatManager;
class IGameStateManager;
class IMapCharacterData;
class IPlayerAvatarInfo;
class IPlayerManager;
class IUIManager;
class SignalBus;
class UIWindow;
struct CombatDidLeaveSignal;
struct CombatDidReceiveRewardsSignal;
struct LoginDidSucceedSignal;
struct MapPOIInfo;
struct SceneStateDidChangeSignal;
struct TutorialDidCompleteSignal;

/// The short series of tutorial fights that follows the first-time experience on the real map: one enemy robot for
/// each fight still open stands around the player's avatar, follows it as it walks, and opens the pre-combat screen
/// when tapped. A fight's end completes its tutorial, and its robot walks off.
class PostFtueCombatCharacterManager final : public Component,
                                             public IPostFtueCombatCharacterManager,
                                             public IScheduledTickable,
                                             public ISignalListener<TutorialDidCompleteSignal>,
                                             public ISignalListener<LoginDidSucceedSignal>,
                                             public ISignalListener<SceneStateDidChangeSignal>,
                                             public ISignalListener<CombatDidReceiveRewardsSignal>,
                                             public ISignalListener<CombatDidLeaveSignal> {
public:
    /// One robot of the series and the tutorial its fight completes.
    class CombatTutorialCharacter {
    public:
        static void Describe(TypeBuilder<CombatTutorialCharacter>& type);

        Protos::Common::Character Character() const { return m_character; }
        PlayerTutorialType TutorialType() const { return m_playerTutorialType; }
        float SpawnAngle() const { return m_spawnAngle; }
        // Empty before the first spawn, after a failed creation and while there is no point of
        // interest.
        const Ref<CharacterModel>& CharacterModel() const { return m_characterModel; }
        // True from the start of a spawn or move until SetModel, which covers both the leaving
        // animation and the creation of the new model.
        bool IsRespawning() const { return m_isRespawning; }
        bool HasCompletedTutorial() const { return m_hasCompletedTutorial; }

        /// Also ends a move to a new place.
        void SetModel(Ref<Tavro::CharacterModel> model);
        void SetIsRespawning(bool isRespawning) { m_isRespawning = isRespawning; }
        // One way only: nothing sets the mark back, so a completed entry gets no new robot.
        void CompleteTutorial() { m_hasCompletedTutorial = true; }

    private:
        Protos::Common::Character m_character{};
        PlayerTutorialType m_playerTutorialType{};
        float m_spawnAngle = 0; ///< Degrees around the avatar.
        Ref<Tavro::CharacterModel> m_characterModel;
        bool m_isRespawning = false;
        bool m_hasCompletedTutorial = false;
    };

    static void Describe(TypeBuilder<PostFtueCombatCharacterManager>& type);
    static Tarrow::MemberAttributes Attributes();

    // True while at least one entry was open at the last CheckTutorialCompletion.
    bool PostFtueCombatTutorialsAreActive() const override { return m_postFtueCombatTutorialsAreActive; }
    uint32_t TickFrequency() const override { return m_tickFrequency; }
    void ScheduledTick() override;

    /// Places every robot again around the avatar, near or not.
    void ForceUpdateSpawns();

    const std::vector<CombatTutorialCharacter>& TutorialCharacters() const { return m_tutorialCharacters; }

    void OnSignalFired(const TutorialDidCompleteSignal& signal) override;
    void OnSignalFired(const LoginDidSucceedSignal& signal) override;
    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombatDidReceiveRewardsSignal& signal) override;
    void OnSignalFired(const CombatDidLeaveSignal& signal) override;

private:
    void CheckTutorialCompletion();
    void SpawnCharacters();
    // With a point of interest at hand, fills empty places and moves distant robots; without one,
    // takes the robots away.
    void UpdateSpawns(bool forceUpdate);
    // Without force, moves the robot only if it is more than twice the spawn distance from the
    // avatar.
    void UpdateSpawn(size_t index, bool forceUpdate);
    // Creates the robot for an entry and stores it there. It holds the entry's respawning flag
    // meanwhile, so callers check that flag before starting it.
    static Task<> UpdateModel(Ref<PostFtueCombatCharacterManager> self, size_t index);
    static Task<Ref<CharacterModel>> SpawnCharacterAsync(Ref<PostFtueCombatCharacterManager> self,
                                                         Protos::Common::Character character, size_t index,
                                                         Vector3 offset);
    Vector3 GetOffset(float angle) const;
    void OnCharacterSelected(size_t index, Vector3 position);
    std::shared_ptr<IMapCharacterData> GetGimmickedCharacterData(Vector3 position,
                                                                 Protos::Common::Character character) const;
    void PrepareCombat(std::shared_ptr<IMapCharacterData> characterData, size_t index);
    // The callback runs whether or not the fight starts.
    void StartCombat(std::shared_ptr<IMapCharacterData> characterData, size_t index, Callback<> onComplete);
    void CompleteTutorial(size_t index);
    void DespawnCharacter(size_t index);
    /// The leaving animation is given its time, then the model goes; a respawn then places a new one.
    static Task<> DespawnAfterAnimation(Ref<PostFtueCombatCharacterManager> self, Ref<CharacterModel> model,
                                        std::optional<size_t> respawnIndex);
    // Looked up anew at each call, since the avatar's region changes as it walks.
    std::optional<MapPOIInfo> PointOfInterestAtHand() const;

    // Serves three ends: the radius on which robots stand, the walk that triggers an update, and,
    // doubled, the distance at which a robot is moved. Changing it shifts all three.
    float m_spawnDistance = 7;
    Vector2 m_spawnRandomnessOffsetRange{2, 5}; ///< Smallest and largest scatter around each place.
    // Running coroutines and tap handlers keep indexes into this list, so it must not be reordered
    // or shortened once robots are out.
    std::vector<CombatTutorialCharacter> m_tutorialCharacters;
    std::string m_spawnTriggerAnimName = "ShouldSpawn";
    std::string m_despawnTriggerAnimName = "ShouldDespawn";
    // Should last as long as the leaving animation; a shorter time cuts it off, and a longer one
    // also delays the robot's return after a move.
    float m_despawnAnimSeconds = 5;
    uint32_t m_tickFrequency = 60;
    // Counted in ticks of this manager; the check waits until the counter is above this number.
    uint32_t m_mapValidationTickFreq = 1;
    std::string m_noMapToast = "ID_NOTIFICATION_NO_MAP";

    // Advances only while fights are open and the game is in its map state.
    int32_t m_tickCounter = 0;
    // The avatar's position at the last spawn or update: the centre for new robots and the start
    // of the walk that ScheduledTick measures.
    Vector3 m_lastUpdatedPosition{};
    // Off until the first completion check, and with it off the tick does nothing.
    bool m_postFtueCombatTutorialsAreActive = false;
    // Set when the map opens without a point of interest, and cleared by the tick that finds one
    // and spawns the robots.
    bool m_needsMapValidation = false;

    Ref<SignalBus> m_signalBus;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<UIWindow> m_uiWindow;
    Ref<IUIManager> m_uiManager;
    Ref<CharacterFactory> m_characterFactory;
    Ref<IPlayerManager> m_playerManager;
    Ref<IPlayerAvatarInfo> m_playerAvatarInfo;
    Ref<CombatContext> m_combatContext;
    Ref<ICombatManager> m_combatManager;
};

} // namespace Tavro
