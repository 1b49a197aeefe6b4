#pragma once

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "debug/combat/DebugCharacterSelectView.h"
#include "di/Installer.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "protocol/combatv2/CombatV2.h"
#include "signals/ISignalListener.h"
#include "signals/SceneSignals.h"
#include "signals/TemplateSignals.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class MockMatchmakingManager;
class SignalBus;

/// The screens that the preview opens. The values are those of the list's entries, not their order.
enum class PreviewType : int32_t {
    None = 0,
    RaidLoadout = 1,
    RaidResultsLoss = 2,
    RaidResultsWin = 3,
    PreRaid = 4,
    PreCombat = 5,
    BotLevelUp = 6,
    BotDetails = 7,
    BotUnlock = 8,
    BotLoadout = 9,
};

struct HalvornPreviewViewModel {
    PreviewType Type = PreviewType::None;
    std::string DisplayName;

    /// Every screen, in the order of the list.
    static const std::vector<HalvornPreviewViewModel>& All();
};

class HalvornPreviewCell final : public AnimatedDriftelCell<HalvornPreviewViewModel, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<HalvornPreviewCell>& type);

    void UpdateContent(const HalvornPreviewViewModel& item) override;

private:
    Ref<Nerin::UITextView> m_nameText;
};

class HalvornPreviewScrollView final : public UIScrollView<HalvornPreviewViewModel> {
public:
    static void Describe(TypeBuilder<HalvornPreviewScrollView>& type) { type.NoMembers(); }
};

/// An enemy on no region of the map, for a screen that shows one.
class MockMapCharacterData final : public IMapCharacterData {
public:
    explicit MockMapCharacterData(Corvane::SharedProtos::Common::Character character = {})
        : m_character(character)
    {
    }

    Corvane::SharedProtos::Common::Character Character() const override { return m_character; }
    void SetCharacter(Corvane::SharedProtos::Common::Character character) { m_character = character; }
    std::string CombatCharacterTemplateID() const override { return {}; }
    VeltrixLabs::Client::LatLng SpawnLocation() const override { return {}; }
    DateTime SpawnActivateTime() const override { return {}; }
    DateTime SpawnStartTime() const override { return {}; }
    DateTime SpawnEndTime() const override { return {}; }
    int64_t SpawnCycle() const override { return 0; }
    bool IsEncounterFinished() const override { return false; }
    int64_t SpawnpointID() const override { return 0; }
    bool IsSpawnValid() const override { return true; }
    const std::string& RegionID() const override { return m_regionID; }
    bool IsEnemyPatrol() const override { return false; }
    std::optional<int32_t> Difficulty() const override { return std::nullopt; }
    void FinishEncounter() override {}
    int32_t GetHashCode() const override { return static_cast<int32_t>(m_character); }

private:
    Corvane::SharedProtos::Common::Character m_character{};
    std::string m_regionID;
};

/// A point of interest on no region of the map, whose every answer is set by its holder.
class MockMapRegionPOI final : public IMapRegionPOI {
public:
    const MapPOIInfo& Info() const override { return m_info; }
    POICategory Category() const override { return m_category; }
    bool IsInteractable() const override { return m_isInteractable; }
    bool AreRewardsAvailable() const override { return m_areRewardsAvailable; }
    Ref<Engine::Transform> Transform() const override { return m_transform; }
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType DeployableEffectType() const override
    {
        return m_deployableEffectType;
    }

    MapPOIInfo m_info;
    POICategory m_category = POICategory::None;
    bool m_isInteractable = false;
    bool m_areRewardsAvailable = false;
    Ref<Engine::Transform> m_transform;
    Corvane::SharedProtos::Deployable::DeployableVisualEffectType m_deployableEffectType{};
};

/// Opens any of the game's screens with a 3-D robot for any robot, filled with made-up data: the developer picks the
/// screen and the robot in two lists. What it opens finds a lobby and progression in the preview's own mocks.
class HalvornPreviewViewController final
    : public UIViewController,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>,
      public ISignalListener<SceneDidStartLoadingSignal> {
public:
    using Character = Protos::Common::Character;

    static void Describe(TypeBuilder<HalvornPreviewViewController>& type);

    static constexpr const char* DEBUG_PLAYER_NAME = "DEBUG";
    static constexpr const char* NO_TRACK = "No progression track exists for {0}";

    /// Opens the selected screen for the selected robot.
    void Preview();
    void Preview(PreviewType type, Character character);
    void ShowRaidResults(Character character, Protos::CombatV2::CombatV2Proto_CombatResult result);

    PreviewType SelectedType() const;
    Character SelectedCharacter() const;
    const Ref<UIViewController>& CurrentViewController() const { return m_currentViewController; }
    const std::vector<DebugCombatCharacterViewModel>& Characters() const { return m_characters; }

    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>& signal) override;
    /// The preview lives on the services of the scene that it was opened over: it closes as that scene goes.
    void OnSignalFired(const SceneDidStartLoadingSignal& signal) override;

private:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnUpdate() override;
    void FillCharacters();
    void Remember(const Ref<UIViewController>& screen) { m_currentViewController = screen; }

    template <class T>
    void Open(Callback<void(T&)> preparation);

    Ref<HalvornPreviewScrollView> m_typeList;
    Ref<DebugCombatCharacterScrollView> m_characterList;
    Ref<UIButton> m_previewButton;
    Character m_initialCharacter = Character::CHARACTER_BRENNIC;
    PreviewType m_initialPreview = PreviewType::RaidLoadout;

    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<MockMatchmakingManager> m_mockMatchmakingManager;
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
    Ref<SignalBus> m_signalBus;
    /// The preview's own container, whose mocks the opened screens find.
    Ref<Di::Container> m_container;
    Ref<UIViewController> m_currentViewController;
    std::vector<DebugCombatCharacterViewModel> m_characters;
};

/// The preview's own services: a lobby and progression that answer without a server.
class HalvornPreviewInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<HalvornPreviewInstaller>& type) { type.NoMembers(); }
    void InstallBindings(Container& container) override;
};

} // namespace Tavro
