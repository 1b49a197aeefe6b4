#pragma once

#include "account/api/progression/PlayerProgressionInventoryRecord.h"
#include "account/player/PlayerGameMasterTemplates.h"
#include "account/progression/PlayerProgressionManager.h"
#include "account/progression/VXProgressionService.h"
#include "characters/loadout/CharacterLoadoutManager.h"
#include "characters/loadout/CharacterLoadoutSystemInstaller.h"
#include "characters/templates/CharacterLoadoutGameMasterTemplates.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "signals/CharacterSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/StringTemplateSignals.h"
#include "signals/TemplateSignals.h"
#include "store/api/ShopSignals.h"
#include "tests/support/RPCTest.h"
#include "tests/ui/StageTest.h"

namespace Tavro {

/// The player's bag, progression and robots' loadouts, as the game's installers bind them.
inline void InstallRobotsAndBag(Container& container)
{
    container.Bind<VXInventoryService>().WithInterfaces();
    container.Bind<Inventory>().WithInterfaces();
    container.Bind<PlayerGameMasterTemplates>().WithInterfaces();
    container.Bind<CharacterLoadoutGameMasterTemplates>().WithInterfaces();
    container.Bind<VXProgressionService>().WithInterfaces();
    container.Bind<PlayerProgressionManager>().WithInterfaces();
    Instantiate(Content::Parse<CharacterLoadoutSystemInstaller>(R"({"CharacterLoadoutSystemInstaller": {}})"))
        ->InstallBindings(container);
}

/// The game's UI on its authored templates, with the robots' loadouts and the player's progression against the
/// sandbox.
class LoadoutScreenFixture : public Sandbox::WithSandbox<StageTest> {
protected:
    using Character = Protos::Common::Character;
    using Track = Protos::Player::PlayerProgressionTrackType;

    LoadoutScreenFixture()
    {
        InstallRPCManager(GetContainer());
        Container& container = GetContainer();
        Declare<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                PlayerProgressionDidUpdateSignal, PlayerProgressionDidUpdateSignalV2, PlayerDidLevelUpSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>,
                GameMasterTemplateDidUpdateSignal<ICharacterLoadoutGameMasterTemplates>, ShopBalancesDidUpdateSignal,
                QuoriteRecordDidUpdateSignal, CharacterLoadoutDidUpdateSignal, BuddyCharacterDidUpdateSignal,
                CharacterModItemEquipmentDidChangeSignal, TinkrelRecordDidUpdateSignal,
                TinkrelCombatCardDetailsDidRefreshSignal>();
        InstallRobotsAndBag(container);
        StartContainer();
        RunFrames();
        m_account = SignIn();
    }

    /// The stage's bus is made already: signals are declared on it.
    template <class... Signals>
    static void Declare()
    {
        (Bus().AddSignalDeclaration<Signals>(), ...);
    }

    static CharacterLoadoutManager& Loadouts() { return *Resolve<CharacterLoadoutManager>(); }

    /// A track's level and XP as an inventory delta brings them: the bag keeps them and announces them.
    static void ReportProgress(Track track, int32_t level, int64_t xp)
    {
        Resolve<VXInventoryService>()->OnPlayerProgressionRecordUpdated()(
            PlayerProgressionInventoryRecord{.XP = xp, .Level = level, .Track = track});
    }

    /// A robot whose track is at the level, with a template of the maximum health at each level.
    static void AddRobot(Character robot, Track track, int32_t level, float health, std::vector<int32_t> maxHealth)
    {
        Protos::Settings::PlayerProgressionTemplateProto progression{.TrackType = track, .Enabled = true};
        progression.SetCharacter(robot);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        ReportProgress(track, level, 0);
        Protos::Settings::CharacterLoadoutTemplateProto loadout{.Character = robot, .ProgressionTrackType = track};
        for (const int32_t value : maxHealth)
            loadout.LevelStats.push_back({.MaxHealth = value});
        Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(loadout);
        Loadouts().OnCharacterLoadoutUpdated({.Character = robot, .Health = health});
    }

    std::string m_account;
};

} // namespace Tavro
