/*
 * Runs the robots of the tutorial fights from login to the last reward. Login and completed
 * tutorials refresh the active flag; the map scene leaving its intro places the robots, or leaves
 * that to the tick if no point of interest is at hand. The tick then moves robots the avatar has
 * left behind. A tap builds map data for the robot, opens the pre-combat screen and starts the
 * fight, and the signals at the fight's end complete the entry and remove its model. Coroutines do
 * the spawning and leaving, with the entry's respawning flag keeping them from overlapping.
 */
#include "flows/ftue/PostFtueCombatCharacterManager.h"

#include "account/api/player/IPlayerManager.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/precombat/PreCombatViewController.h"
#include "combat/session/CombatContext.h"
#include "core/api/state/IGameStateManager.h"
#include "core/localization/StringExtensions.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "map/api/avatar/IPlayerAvatarInfo.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/api/space/IMapManager.h"
#include "map/regions/characters/MapCharacterData.h"
#include "map/regions/raids/MapRegionRaidManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "robots/selection/SelectableObject.h"
#include "signals/PlayerSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/api/screens/IUIManager.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"

#include <cmath>

namespace Tavro {

using Self = PostFtueCombatCharacterManager;
using JoinStatus = Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status;

namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

/// The map's services live with the map's scene, which comes and goes below this manager.
template <class T>
Ref<T> FromTheMapScene()
{
    // Look the service up at each use instead of keeping it, and expect null: the active scene may
    // have no container at all.
    const Ref<Di::Container> scene = Di::Contexts::Of(Scenes::Active());
    return scene ? scene->TryResolve<T>() : nullptr;
}

} // namespace

// An entry that gives no angle stands at 0 degrees.
void Self::CombatTutorialCharacter::Describe(TypeBuilder<CombatTutorialCharacter>& type)
{
    type.template Field<&CombatTutorialCharacter::m_character>()
        .template Field<&CombatTutorialCharacter::m_playerTutorialType>()
        .template Field<&CombatTutorialCharacter::m_spawnAngle>(Optional);
}

void Self::CombatTutorialCharacter::SetModel(Ref<Tavro::CharacterModel> model)
{
    // Takes null too, which both empties the slot and lets a new robot be started for it.
    m_characterModel = std::move(model);
    m_isRespawning = false;
}

void Self::Describe(TypeBuilder<Self>& type)
{
    type.Field<&Self::m_spawnDistance>(Optional)
        .Field<&Self::m_spawnRandomnessOffsetRange>(Optional)
        .Field<&Self::m_tutorialCharacters>(Optional)
        .Field<&Self::m_spawnTriggerAnimName>(Optional)
        .Field<&Self::m_despawnTriggerAnimName>(Optional)
        .Field<&Self::m_despawnAnimSeconds>(Optional)
        .Field<&Self::m_tickFrequency>(Optional)
        .Field<&Self::m_mapValidationTickFreq>(Optional)
        .Field<&Self::m_noMapToast>(Optional)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_gameStateManager)
        .Inject(&Self::m_combatTemplates)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_uiManager)
        .Inject(&Self::m_characterFactory)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_playerAvatarInfo)
        .Inject(&Self::m_combatContext)
        .Inject(&Self::m_combatManager)
        .Method<&Self::ForceUpdateSpawns>();
}

Tarrow::MemberAttributes Self::Attributes()
{
    return Tarrow::MemberAttributes().Add("ForceUpdateSpawns", Tarrow::InspectorButtonAttribute());
}

// Empty in three cases: the map's manager cannot be found, the avatar is in no region, or the
// region has no point of interest. Callers treat them alike.
std::optional<MapPOIInfo> Self::PointOfInterestAtHand() const
{
    const auto pois = FromTheMapScene<IMapRegionPOIManager>();
    const std::optional<std::string>& region = m_playerAvatarInfo->CurrentRegionID();
    if (!pois || !region)
        return std::nullopt;
    const Ref<IMapRegionPOI> poi = pois->TryGetPOI(*region);
    return poi ? std::optional(poi->Info()) : std::nullopt;
}

void Self::CheckTutorialCompletion()
{
    // Worked out afresh each time: one open entry is enough to turn it back on.
    m_postFtueCombatTutorialsAreActive = false;
    for (CombatTutorialCharacter& character : m_tutorialCharacters) {
        // Either mark will do, so a fight finished in this session counts even if the player's
        // record does not show it yet. The entry's own mark is never taken back.
        if (character.HasCompletedTutorial() || m_playerManager->HasCompletedTutorial(character.TutorialType()))
            character.CompleteTutorial();
        else
            m_postFtueCombatTutorialsAreActive = true;
    }
}

void Self::OnSignalFired(const LoginDidSucceedSignal& /*signal*/)
{
    CheckTutorialCompletion();
}

void Self::OnSignalFired(const TutorialDidCompleteSignal& /*signal*/)
{
    CheckTutorialCompletion();
}

void Self::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    // Reacts only to the map's step out of its intro state; other scenes and later changes of the
    // map pass by.
    if (signal.SceneID != SceneID::Map || signal.PreviousSceneState != SceneState::Intro)
        return;
    // Robots need a point of interest, because their fight cannot start without one. If there is
    // none yet, ScheduledTick keeps looking and spawns them later.
    if (!PointOfInterestAtHand())
        m_needsMapValidation = true;
    else if (m_postFtueCombatTutorialsAreActive)
        SpawnCharacters();
}

void Self::SpawnCharacters()
{
    if (!m_postFtueCombatTutorialsAreActive)
        return;
    // Set before any robot is started, since SpawnCharacterAsync places robots around this
    // position.
    m_lastUpdatedPosition = m_playerAvatarInfo->AvatarPosition();
    for (size_t index = 0; index < m_tutorialCharacters.size(); ++index) {
        const CombatTutorialCharacter& character = m_tutorialCharacters[index];
        // Skips entries that already have a robot or are getting one, so calling this twice does
        // not double them.
        if (!character.CharacterModel() && !character.IsRespawning()
            && !m_playerManager->HasCompletedTutorial(character.TutorialType()))
            UpdateModel(this, index);
    }
}

Task<> Self::UpdateModel(Ref<Self> self, size_t index)
{
    // A respawn gets here only after the wait for the leaving animation, and the fight may have
    // been completed in that time.
    if (self->m_tutorialCharacters.at(index).HasCompletedTutorial())
        co_return;
    CombatTutorialCharacter& entry = self->m_tutorialCharacters[index];
    // Until its model arrives the robot counts as respawning, so that nothing starts a second one meanwhile.
    entry.SetIsRespawning(true);
    const Ref<CharacterModel> model =
        co_await SpawnCharacterAsync(self, entry.Character(), index, self->GetOffset(entry.SpawnAngle()));
    // The entry is found again by its index after the wait. A failed creation stores null, which
    // also clears the respawning flag, so a later UpdateSpawns can try again.
    if (self)
        self->m_tutorialCharacters[index].SetModel(model);
}

Vector3 Self::GetOffset(float angle) const
{
    // The angle runs in the ground plane from the x axis: at the default distance of 7, 0 degrees
    // gives (7, 0, 0) and 90 degrees about (0, 0, 7).
    const float radians = angle * DEGREES_TO_RADIANS;
    return {m_spawnDistance * std::cos(radians), 0, m_spawnDistance * std::sin(radians)};
}

Task<Ref<CharacterModel>> Self::SpawnCharacterAsync(Ref<Self> self, Protos::Common::Character character, size_t index,
                                                    Vector3 offset)
{
    const Ref<CharacterModel> model = co_await self->m_characterFactory->Create(character, &self->GetTransform());
    if (!model)
        co_return nullptr;
    // The manager may have gone while the model was being created. Nobody would own the new model
    // then, so it is destroyed here.
    if (!self) {
        Destroy(&model->GetSceneObject());
        co_return nullptr;
    }
    // The scatter is a point in the unit circle times a radius from the range. With the defaults
    // it shifts a robot by at most 5, so it starts no more than 7 + 5 = 12 from the centre, inside
    // the 14 at which UpdateSpawn would move it again.
    Engine::Random& random = Engine::SharedRandom();
    const Vector2 scatter = random.InsideUnitCircle();
    const float radius = random.Range(self->m_spawnRandomnessOffsetRange.x, self->m_spawnRandomnessOffsetRange.y);
    Transform& transform = model->GetTransform();
    transform.SetPosition(self->m_lastUpdatedPosition + offset + Vector3{scatter.x * radius, 0, scatter.y * radius});
    Vector3 toAvatar = self->m_playerAvatarInfo->AvatarPosition() - transform.Position();
    // Dropping the height keeps the robot upright, turning only sideways to face the avatar.
    toAvatar.y = 0;
    // A robot exactly at the avatar's spot has no direction to look in, and a zero vector cannot
    // be normalized.
    if (toAvatar.LengthSquared() > 0)
        transform.SetRotation(Quaternion::LookRotation(toAvatar.Normalized()));
    model->TriggerAnimation(self->m_spawnTriggerAnimName);
    if (const Ref<SelectableObject>& selectable = model->Selectable()) {
        selectable->SetIsSelectable(true);
        // The handler carries the index and not the entry, so a tap reads the entry as it is at
        // that moment.
        selectable->OnObjectSelected +=
            {self.Get(), [self = self.Get(), index](Vector3 position) { self->OnCharacterSelected(index, position); }};
    }
    model->TriggerSpawnAudioEvents();
    co_return model;
}

void Self::OnCharacterSelected(size_t index, Vector3 position)
{
    // A tap on the map must not open a fight while the UI blocks the view.
    if (m_uiManager->ViewIsBlocked())
        return;
    PrepareCombat(GetGimmickedCharacterData(position, m_tutorialCharacters.at(index).Character()), index);
}

std::shared_ptr<IMapCharacterData> Self::GetGimmickedCharacterData(Vector3 position,
                                                                   Protos::Common::Character character) const
{
    // The pre-combat screen works on map characters, so the robot is described as one: the place
    // tapped, its character and its difficulty. Without a map manager the location stays unset,
    // and without a template the difficulty does.
    Protos::Map::CharacterMapObjectProto enemy;
    if (const auto map = FromTheMapScene<IMapManager>()) {
        const LatLng where = map->WorldToGeoPosition(position);
        enemy.SpawnLocation.Mutable().Location =
            Protos::Map::VertexProto{.LatDegrees = where.Latitude, .LngDegrees = where.Longitude};
    }
    auto& display = enemy.CharacterDisplay.Mutable();
    display.Character = character;
    if (const CombatCharacter* combatant = m_combatTemplates->TryGetCharacter(character))
        display.CharacterDifficulty = combatant->Difficulty;
    return std::make_shared<MapCharacterData>(enemy, m_playerAvatarInfo->CurrentRegionID().value_or(std::string()));
}

void Self::PrepareCombat(std::shared_ptr<IMapCharacterData> characterData, size_t index)
{
    m_uiWindow->Present<PreCombatViewController>(
        true, {this, [this, characterData, index](PreCombatViewController& screen) {
                   screen.Prepare(characterData, false, std::nullopt, 0);
                   const Ref<UIButton>& start = screen.StartCombatButton();
                   // Drops whatever the button did so far, so that a tap starts only the tutorial
                   // fight. This has to come before the new handler is added, or that would be
                   // dropped too.
                   start->OnTap().Clear();
                   start->OnTap() +=
                       {this, [this, characterData, index, ref = Ref(&screen)] {
                            if (ref)
                                ref->SetLoadingSpinnerActive(true);
                            // StartCombat calls this on every path, at once when there is no point
                            // of interest and otherwise when the join is answered, so the spinner
                            // does not stay on.
                            StartCombat(characterData, index, {this, [ref] {
                                                                   if (ref)
                                                                       ref->SetLoadingSpinnerActive(false);
                                                               }});
                        }};
               }});
}

void Self::StartCombat(std::shared_ptr<IMapCharacterData> characterData, size_t index, Callback<> onComplete)
{
    // Asked again at the moment of starting, because the avatar may have walked on since the robot
    // was placed.
    const std::optional<MapPOIInfo> poi = PointOfInterestAtHand();
    if (!poi) {
        m_signalBus->Fire(ShowUIToastSignal{Localized(m_noMapToast), UIToastType::Info, false});
        onComplete();
        return;
    }
    const auto raids = FromTheMapScene<MapRegionRaidManager>();
    const std::string region = m_playerAvatarInfo->CurrentRegionID().value_or(std::string());
    // The cast keeps the number, so both enums must number the tutorials alike. The end-of-fight
    // handlers cast the same way to find the entry again.
    const auto tutorial = static_cast<Protos::Tutorial::Tutorial>(m_tutorialCharacters.at(index).TutorialType());
    m_combatContext->PrepareCombat(Protos::Common::Character::CHARACTER_KESTRIN, std::move(characterData), *poi,
                                   Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_TUTORIAL_STANDARD, tutorial,
                                   raids && raids->RegionContainsRaid(region), false, 0);
    // A failed join is only logged; the entry stays open, so the robot can be tapped again.
    m_combatManager->StartTutorialCombat(m_combatContext, {this, [onComplete](const JoinStatus& status) {
                                                               if (status != JoinStatus::SUCCESS)
                                                                   LogError("Failed to join combat with status: {0}",
                                                                            Engine::EnumName(status));
                                                               onComplete();
                                                           }});
}

void Self::OnSignalFired(const CombatDidReceiveRewardsSignal& signal)
{
    // The zero value stands for a fight without a tutorial, which is no concern of this class.
    if (signal.CombatTutorial == Protos::Tutorial::Tutorial{})
        return;
    for (size_t index = 0; index < m_tutorialCharacters.size(); ++index) {
        CombatTutorialCharacter& character = m_tutorialCharacters[index];
        // The loop does not stop at the first match, so entries that share a tutorial are
        // completed together.
        if (static_cast<Protos::Tutorial::Tutorial>(character.TutorialType()) != signal.CombatTutorial)
            continue;
        character.CompleteTutorial();
        DespawnCharacter(index);
    }
    // Comes after the loop so that the entries just completed count, which turns the flag off with
    // the last one.
    CheckTutorialCompletion();
}

void Self::OnSignalFired(const CombatDidLeaveSignal& signal)
{
    if (signal.Tutorial == Protos::Tutorial::Tutorial{})
        return;
    for (size_t index = 0; index < m_tutorialCharacters.size(); ++index) {
        if (static_cast<Protos::Tutorial::Tutorial>(m_tutorialCharacters[index].TutorialType()) == signal.Tutorial)
            CompleteTutorial(index);
    }
}

// Unlike the rewards handler, this also reports the completion to the player manager.
void Self::CompleteTutorial(size_t index)
{
    CombatTutorialCharacter& character = m_tutorialCharacters.at(index);
    m_playerManager->CompleteTutorial(character.TutorialType());
    character.CompleteTutorial();
    DespawnCharacter(index);
}

// Both callers mark the entry complete first, so UpdateSpawns passes over it and does not bring
// the robot back while it leaves.
void Self::DespawnCharacter(size_t index)
{
    const Ref<CharacterModel> model = m_tutorialCharacters.at(index).CharacterModel();
    if (!model)
        return;
    // The model stays in view while the animation plays, and a tap in that time must not open the
    // fight again.
    if (const Ref<SelectableObject>& selectable = model->Selectable())
        selectable->SetIsSelectable(false);
    model->TriggerAnimation(m_despawnTriggerAnimName);
    DespawnAfterAnimation(this, model, std::nullopt);
}

Task<> Self::DespawnAfterAnimation(Ref<Self> self, Ref<CharacterModel> model, std::optional<size_t> respawnIndex)
{
    // Both the manager and the model may be gone after the wait, hence the checks before either is
    // used.
    co_await WaitRealSeconds(self->m_despawnAnimSeconds);
    if (!self || !model)
        co_return;
    model->Despawn();
    // Ends the move begun in UpdateSpawn: UpdateModel creates the new robot, and SetModel then
    // clears the respawning flag.
    if (respawnIndex)
        UpdateModel(self, *respawnIndex);
}

void Self::ScheduledTick()
{
    if (!m_postFtueCombatTutorialsAreActive || m_gameStateManager->CurrentState() != GameState::Map)
        return;
    ++m_tickCounter;
    // With the default of 1 the count has to reach 2, so while the point of interest is missing it
    // is looked for on every second tick.
    if (m_needsMapValidation && m_tickCounter > static_cast<int32_t>(m_mapValidationTickFreq)) {
        m_tickCounter = 0;
        if (PointOfInterestAtHand()) {
            SpawnCharacters();
            m_needsMapValidation = false;
            return;
        }
    }
    // Compares squares to spare the root: at a distance of 7 the avatar must have walked more than
    // 7 since the last update, a squared length above 49.
    const Vector3 walked = m_playerAvatarInfo->AvatarPosition() - m_lastUpdatedPosition;
    if (walked.LengthSquared() > m_spawnDistance * m_spawnDistance)
        UpdateSpawns(false);
}

void Self::ForceUpdateSpawns()
{
    UpdateSpawns(true);
}

void Self::UpdateSpawns(bool forceUpdate)
{
    // Moved first, because UpdateSpawn measures each robot's distance from here and new robots are
    // placed around it.
    m_lastUpdatedPosition = m_playerAvatarInfo->AvatarPosition();
    const bool hasPOI = PointOfInterestAtHand().has_value();
    for (size_t index = 0; index < m_tutorialCharacters.size(); ++index) {
        CombatTutorialCharacter& character = m_tutorialCharacters[index];
        if (character.HasCompletedTutorial())
            continue;
        if (hasPOI) {
            // Robots taken off for want of a point of interest come back once there is one again.
            if (!character.CharacterModel() && !character.IsRespawning()) {
                UpdateModel(this, index);
                continue;
            }
            UpdateSpawn(index, forceUpdate);
        } else if (const Ref<CharacterModel> model = character.CharacterModel()) {
            // Removed at once, without the leaving animation. Emptying the slot is what lets the
            // branch above bring the robot back later.
            model->Despawn();
            character.SetModel(nullptr);
        }
    }
}

void Self::UpdateSpawn(size_t index, bool forceUpdate)
{
    CombatTutorialCharacter& character = m_tutorialCharacters.at(index);
    const Ref<CharacterModel> model = character.CharacterModel();
    // A robot already on its way out or in is left alone, or it would be despawned and replaced
    // twice.
    if (!model || character.IsRespawning())
        return;
    const Vector3 away = model->GetTransform().Position() - m_lastUpdatedPosition;
    // At the default distance the limit is 14: a robot 12 away (144 against 196) stays, one 16
    // away (256) is moved. The slack over the spawn distance keeps robots from jumping about at
    // each short walk.
    const float twice = 2 * m_spawnDistance;
    if (!forceUpdate && away.LengthSquared() <= twice * twice)
        return;
    // Set before the wait begins, so that updates during the animation do not start a second move.
    character.SetIsRespawning(true);
    model->TriggerAnimation(m_despawnTriggerAnimName);
    DespawnAfterAnimation(this, model, index);
}

} // namespace Tavro
