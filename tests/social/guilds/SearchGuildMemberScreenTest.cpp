/*
 * Presents the guild invitation screen on a test stage and checks how a layout override regroups a
 * typed codename. The fixture's constructor binds the services, declares their signals on the bus
 * and then starts the container. The test presents the screen from JSON, lets the fade run and
 * sets the field's text. The field's change event leads back to a method of the screen, which
 * rewrites the text on a later frame.
 */
#include "core/permissions/AndroidPermissionsProvider.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/content/Content.h"
#include "engine/ui/widgets/TextField.h"
#include "inventory/Inventory.h"
#include "inventory/service/VXInventoryService.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/VXSocialService.h"
#include "social/api/SocialSignals.h"
#include "social/api/guilds/GuildSignals.h"
#include "social/guilds/GuildsManager.h"
#include "social/guilds/GuildsSettings.h"
#include "social/guilds/VXGuildsService.h"
#include "social/guilds/screens/SearchGuildMemberViewController.h"
#include "social/settings/SocialSettings.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"
#include "tests/ui/StageTest.h"
#include "ui/permissions/PermissionsManager.h"

namespace Tavro {
namespace {

/// The guild invitation screen on its authored template, with the guilds' and friends' services of the sandbox.
class SearchGuildMemberScreenTest : public WithStage<Sandbox::SandboxTest> {
protected:
    SearchGuildMemberScreenTest()
    {
        Container& container = GetContainer();
        InstallRPCManager(container);
        container.BindInstance<IPlayerManager>(m_player);
        container.Bind<VXGuildsService>();
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<Inventory>().WithInterfaces();
        container.BindInstance(Content::Parse<GuildsSettings>(R"({"$type": "GuildsSettings"})"));
        // The manager is a component, so the container cannot simply construct it: the factory
        // makes a scene object to carry it.
        container.Bind<GuildsManager>().WithInterfaces().From(
            [](Container& owner) { return owner.AddComponent<GuildsManager>(*SceneObject::Create("Guilds")); });
        container.Bind<SocialSettings>().WithInterfaces();
        container.Bind<VXSocialService>().WithInterfaces();
        container.Bind<AndroidPermissionsProvider>().InterfacesOnly();
        container.Bind<PermissionsManager>().WithInterfaces();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        // The stage's bus was made before these services were bound, so it hears of their signals here.
        for (const SignalType& signal :
             {SignalType::Of<LoginDidSucceedSignal>(), SignalType::Of<LogoutSignal>(),
              SignalType::Of<GameStateDidChangeSignal>(), SignalType::Of<PushTokenReceivedSignal>(),
              SignalType::Of<GlobalSocialSettingsDidUpdateSignal>(), SignalType::Of<GuildPictureDidChangeSignal>(),
              SignalType::Of<ApplicationFocusDidChangeSignal>()})
            Bus().AddSignalDeclaration(signal);
        // Starting comes last, when the bindings and signal declarations above are in place.
        StartContainer();
    }

    // NiceMock keeps calls without an expectation from filling the output with warnings.
    testing::NiceMock<MockPlayerManager> m_player;
};

TEST_F(SearchGuildMemberScreenTest, ALayoutThatBindsTheFieldToTheDashingWritesTheCodeInGroupsAfterTheFrame)
{
    // The override ties the field's change event to the dashing method; the target "/" reaches the
    // screen itself.
    const auto screen = Window().Present(Content::Parse<SearchGuildMemberViewController>(R"({
        "from": "@builtin/social/SearchGuildMember",
        "overrides": {"Codename": {"TextField": {"onValueChanged": [{"target": "/", "method": "ValidateAndDashifyAfterDelay"}]}}}
    })"));
    RunSeconds(FADE_SECONDS);
    const Ref<TextField> field = Find(*screen, "Codename")->GetComponent<TextField>();
    // The dash is put in the wrong place on purpose: the five digits must be regrouped by four, so
    // 123-45 becomes 1234-5.
    field->SetText("123-45");
    EXPECT_EQ(field->GetText(), "123-45") << "not before the frame ends";
    RunFrames(2);
    EXPECT_EQ(field->GetText(), "1234-5");
    // The caret ends behind the last of the six characters, dash included.
    EXPECT_EQ(field->Caret(), 6u);
    EXPECT_EQ(screen->DashlessContent(), "12345");
}

} // namespace
} // namespace Tavro
