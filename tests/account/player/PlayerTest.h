/*
 * Sets up a fixture in which the player manager, social services, inventory, streaks and settings
 * run together in one container. The constructor binds the services, declares the signals they
 * listen to, and only then starts the container and runs frames. A derived test calls
 * SignInToTheGame before it uses Player, because m_account is not filled in until then.
 */
#pragma once

#include "account/player/PlayerManager.h"
#include "account/player/PlayerSystemInstaller.h"
#include "core/localization/LocalizationManager.h"
#include "core/options/BuildInfo.h"
#include "core/options/BuildNumber.h"
#include "core/options/GameOptions.h"
#include "core/scheduling/CoroutineRunner.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "missions/streaks/StreaksManager.h"
#include "protocol/player/ClientPlayer.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/accounts/SignInSdks.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/LocalizationSignals.h"
#include "social/SocialSystemInstaller.h"
#include "startup/settings/GlobalSettingsInstaller.h"
#include "tests/account/SignInClient.h"
#include "tests/core/rpc/TestGameStates.h"
#include "tests/support/MockNarrativeManager.h"
#include "ui/permissions/PermissionsInstaller.h"

namespace Tavro {

/// The player system against the sandbox, with the real sign-in: SignInToTheGame signs in with Google on the phone.
class PlayerTest : public RPCTest {
protected:
    using Method = Protos::Method;
    using ClientPlayerProto = Protos::Player::ClientPlayerProto;

    PlayerTest()
    {
        // The player is polled every 30 seconds with no request at the start, so a test that waits
        // for a poll has to let that much time run.
        InstallRPC("[]", R"({"RPCRepositoryManager": {"m_repositories": ["."]},
            "GetOrCreatePlayerRPCRepository": {"m_shouldPoll": true, "m_shouldRequestOnStart": false,
                                               "m_pollIntervalInSeconds": 30}})");
        Container& container = GetContainer();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        container.BindInstance(CreateComponent<GameOptions>());
        container.BindInstance(CreateComponent<LocalizationDataStore>());
        container.Bind<BuildInfo>().WithInterfaces();
        container.Bind<BuildNumber>().WithInterfaces();
        container.Bind<TestGameStates>().WithInterfaces();
        container.Install<GlobalSettingsInstaller>();
        Content::Load<PermissionsInstaller>("core/Permissions")->InstallBindings(container);
        // Codenames are capped at 12 characters here; a test of longer names depends on this
        // number.
        Install(Content::Parse<SocialSystemInstaller>(R"({"SocialSystemInstaller": {"m_socialSettings": {
            "$type": "SocialSettings", "m_codenameMaxLength": 12},
            "m_socialWebViewRunnerPrefab": "@builtin/social/SocialWebViewRunner"}})"));
        container.Install<PlayerSystemInstaller>();
        container.Bind<VXStreaksService>().WithInterfaces(); // the login fills the streaks' cache
        container.Bind<StreaksManager>().WithInterfaces();
        BindWithServerTurnIns(container, m_narrative);
        container.Bind<VXInventoryService>().WithInterfaces(); // the social installer's gifts need the bag
        container.Bind<Inventory>().WithInterfaces();
        SignInClient::InstallBindings(container, &m_tutorial);
        // Declared before StartContainer, so that a service which starts listening then finds its
        // signals.
        Declare<LanguageDidChangeSignal>();
        Declare<LocalizationStringBundlesDidUpdateSignal>();
        Declare<AuthDidSucceedSignal>();
        Declare<AuthDidFailSignal>();
        Declare<ApplicationFocusDidChangeSignal>();
        // What the core, game-state and map installers declare, which the social and inventory services hear.
        Declare<GameStateDidChangeSignal, PushTokenReceivedSignal, GameStateDidHardResetSignal,
                MapRegionStateDidChangeSignal, GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
        m_localization = CreateComponent<LocalizationManager>();
        container.BindInstance(m_localization).WithInterfaces();
        // Granted before the start, so that no service finds the location permission missing when
        // it starts.
        GetDevice().Permissions().SetGranted("android.permission.ACCESS_FINE_LOCATION", true);
        // SignInToTheGame signs in through m_service, so this has to come before a test uses it.
        SignInClient::BindService(container, m_service);
        StartContainer();
        RunFrames();
    }

    static PlayerManager& Manager() { return *Resolve<PlayerManager>(); }
    // Needs a completed SignInToTheGame: m_account is empty before it. Returns a copy, so read it
    // again after the server changes the player.
    ClientPlayerProto Player() { return GetServer().GetAccount(m_account)->Get<ClientPlayerProto>(); }

    /// With Google, on the phone; the player manager hears of the success.
    void SignInToTheGame()
    {
        m_service->LoginWithGoogle();
        // The wait ends on failure as well as success, since it only watches for the pending state
        // to end; a timeout prints the log.
        EXPECT_TRUE(RunUntil([&] { return m_service->Status() != AuthStatus::AuthorizationPending; })) << LogText();
        // Lets the requests that follow the login finish before the account is looked up.
        Settle();
        // The phone's Google user names the account, so a test that changes the user must do so
        // before signing in.
        m_account = GetServer().EnsureAccount("google", Google().user);
    }

    Sandbox::GoogleSignIn& Google() { return GetDevice().Get<Sandbox::GoogleSignIn>(); }

    FixedFTUEState m_tutorial;
    testing::NiceMock<MockNarrativeManager> m_narrative;
    Ref<VXAuthenticationService> m_service;
    std::string m_account;
    Ref<LocalizationManager> m_localization;
};

} // namespace Tavro
