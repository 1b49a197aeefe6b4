/*
 * Opens the companion collection screens and the level-up modal in a real window against the
 * sandbox server, and checks what they show and report. The base fixture binds the services, with
 * factories that yield no models and a geode manager chosen by its constructor argument. Its
 * helpers present a screen, wait out the fade and fire button handlers directly. The derived
 * fixture adds a two-level template and plays a first collection through: tap, reward, inventory
 * record, end of the reveal. Server replies are delayed where a test needs the modal to close
 * before the answer.
 */
#include "combat/core/CombatGameMasterTemplates.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "companions/TinkrelSettings.h"
#include "companions/VXTinkrelService.h"
#include "companions/collection/TinkrelCollectionViewController.h"
#include "companions/collection/TinkrelMapCollectionViewController.h"
#include "companions/details/TinkrelUpgradeModalViewController.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "companions/stringtemplates/DynamicStringTemplateManager.h"
#include "companions/stringtemplates/VXDynamicStringTemplateService.h"
#include "inventory/api/relics/IClientRelicSpawnTemplates.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "protocol/tinkrel/TinkrelV3Rpc.h"
#include "sandbox/server/Faults.h"
#include "sandbox/server/features/companions/Tinkrels.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/IdleGeodes.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/InputViewController.h"

namespace Tavro {
namespace {

/// No cartridge or model arrives: the screen shows its texts only.
struct NoCartridges final : TinkrelRevealCartridge::Factory {
    static void Describe(TypeBuilder<NoCartridges>& type) { type.NoMembers(); }
    // The task completes with null at once, so the screen's flow goes on without waiting for a
    // cartridge.
    Task<Ref<TinkrelRevealCartridge>> Create(Protos::Relic::Relic) override { co_return nullptr; }
};
struct NoModels final : TinkrelRevealModel::Factory {
    static void Describe(TypeBuilder<NoModels>& type) { type.NoMembers(); }
    Task<Ref<TinkrelRevealModel>> Create(Protos::Tinkrel::Tinkrel) override { co_return nullptr; }
};

/// Every geode opens at once with that many shards of one kind.
struct OpenedGeodes final : IMapRegionGeodesManager {
    static void Describe(TypeBuilder<OpenedGeodes>& type) { type.NoMembers(); }
    // This and OpenGeode never call back; only CollectAndOpenGeode answers.
    void CollectGeode(const MapGeodeData&, Callback<void(const CollectGeodeResult&)>) override {}
    void OpenGeode(const MapGeodeData&, const Protos::Relic::RelicItemProto&, Callback<void(const OpenGeodeResult&)>,
                   int) override
    {
    }
    // Calls back before it returns, so the caller has its rewards within the same tap. The kind
    // and the amount are read at that moment and must be set before the tap.
    void CollectAndOpenGeode(const MapGeodeData&, Callback<void(const OpenGeodeResult&)> done) override
    {
        Protos::Common::LootItemProto shards{.Count = amount};
        shards.SetTinkrelV3Loot({.Type = kind});
        done({.Status = OpenGeodeResult::StatusType::SUCCESS, .Rewards = std::vector{Reward(shards)}});
    }
    bool IsMapInputPaused() const override { return false; }
    Ref<MapRegionGeode> TryGetSpawnedGeode(const MapGeodeData&) const override { return nullptr; }
    bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng) const override { return true; }

    Protos::Tinkrel::TinkrelV3Type kind{};
    int32_t amount = 0;
};

/// The screen's level-up button, shown or not.
Ref<UIButton> UpgradeButton(const Component& screen)
{
    // Stays null when no button has that name, so callers check it before they tap.
    Ref<UIButton> upgrade;
    for (const Ref<UIButton>& button : screen.GetComponentsInChildren<UIButton>(true)) {
        if (button->GetSceneObject().Name() == "Upgrade")
            upgrade = button;
    }
    return upgrade;
}

/// The priced geode's screen in the game's UI, for a companion that the player does not own yet.
class TinkrelMapCollectionTest : public LoadoutScreenFixture {
protected:
    // The flag picks the geode manager here because the bindings are made before StartContainer: a
    // derived fixture that wants geodes to open has to pass true up to this constructor.
    explicit TinkrelMapCollectionTest(bool withGeodes = false)
    {
        Declare<TinkrelCollectionAnimationDidFinishSignal, TinkrelCollectionIntroSequenceDidFinishSignal,
                TinkrelCollectionDidFinishSignal, GlobalTinkrelSettingsDidUpdateSignal,
                GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
        Container& container = GetContainer();
        container.Bind<CombatGameMasterTemplates>().WithInterfaces();
        container.BindInstance(Content::Parse<TinkrelSettings>(R"({"$type": "TinkrelSettings"})"))
            .WithInterfaces()
            .Queued();
        container.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        container.Bind<VXTinkrelService>().WithInterfaces();
        container.Bind<VXDynamicStringTemplateService>().WithInterfaces();
        container.Bind<DynamicStringTemplateManager>().WithInterfaces();
        if (withGeodes)
            container.Bind<OpenedGeodes>().As<IMapRegionGeodesManager>();
        else
            container.Bind<IdleGeodes>().As<IMapRegionGeodesManager>();
        container.Bind<NoCartridges>().As<TinkrelRevealCartridge::Factory>();
        container.Bind<NoModels>().As<TinkrelRevealModel::Factory>();
        StartContainer();
    }

    Ref<TinkrelMapCollectionViewController> Open(const ClientRelicSpawnData& relic)
    {
        // The screen gets its data through the callback handed to Present, and the run after it
        // lets the fade end before a test looks at the screen.
        const auto screen = Window().Present<TinkrelMapCollectionViewController>(
            true, Unowned([&](TinkrelMapCollectionViewController& collection) {
                collection.Prepare(MapGeodeData{}, relic, nullptr);
            }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    /// Opens the level-up modal of a companion of that kind at level 1 and confirms it; what the opener hears is kept.
    Ref<TinkrelUpgradeModalViewController> ConfirmLevelUp(Protos::Tinkrel::TinkrelV3Type kind)
    {
        // Both records start empty on every call, so a test that confirms several level-ups sees
        // the outcome of the latest one alone.
        m_dismissed.clear();
        m_replies.clear();
        // These numbers are only what the modal is shown. The server decides by the shards and
        // quorite on its own account, which the tests set apart from this.
        TinkrelUpgradeModalData data{.InventoryRecord = {.TinkrelType = kind, .Level = 1, .SharedCount = 3},
                                     .LevelUpCallback =
                                         Unowned([this](const Protos::Tinkrel::LevelUpTinkrelOutProto& reply) {
                                             m_replies.push_back(reply.Status);
                                         })};
        const auto modal = Window().Present<TinkrelUpgradeModalViewController>(
            true, Unowned([&](TinkrelUpgradeModalViewController& opened) {
                opened.Prepare(data, Unowned([this](bool didUpgrade) { m_dismissed.push_back(didUpgrade); }));
            }));
        RunSeconds(FADE_SECONDS);
        const Ref<UIButton> upgrade = UpgradeButton(*modal);
        EXPECT_TRUE(upgrade);
        // The check keeps a missing button a plain test failure instead of a null dereference.
        if (upgrade)
            upgrade->OnTap()();
        return modal;
    }

    // One entry for each time the modal reports to its opener, true when the level-up was made;
    // empty means that nothing has been reported.
    std::vector<bool> m_dismissed;
    // The server's status for each level-up, kept apart from m_dismissed so that a test can wait
    // for the reply and then check the report.
    std::vector<Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status> m_replies;
};

TEST_F(TinkrelMapCollectionTest, ARelicWithoutAGeodeDisplayOpensAsACartridgeOfNoKindAndSaysSo)
{
    // GeodeDisplayData is left out, so the screen has only the relic to go by; it logs one error
    // and still opens.
    const auto screen = Open({.Relic = Protos::Relic::Relic::RELIC_GEODE_TYPE_ENCRYPTED_1});
    EXPECT_EQ(TakeErrors("has no geode display"), 1);
    EXPECT_TRUE(screen);
}

TEST_F(TinkrelMapCollectionTest, AnUpgradeWithoutTheNextCardOpensNoModal)
{
    const auto screen = Open(
        {.GeodeDisplayData = GeodeDisplayData{
             .TinkrelType = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1, .IsTinkrelCartridge = true}});
    // The button shows only for a companion that can level up; its tap is what the guard stands behind.
    const Ref<UIButton> upgrade = UpgradeButton(*screen);
    ASSERT_TRUE(upgrade);
    // Fires the handler directly, so the tap arrives whether or not the button is shown.
    upgrade->OnTap()();
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No upgraded card for TINKRELV3_BLOWBACK_ABILITY_1"), 1);
    EXPECT_FALSE(Scenes::FindComponent<TinkrelUpgradeModalViewController>());
}

TEST_F(TinkrelMapCollectionTest, ALevelUpWhoseModalClosesBeforeTheReplyIsStillReportedAsMade)
{
    constexpr auto KIND = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1;
    // Works on the server's side of the account, so the grants below decide how the server answers
    // the level-up.
    Sandbox::PlayerInventory onServer(GetServer(), *GetServer().GetAccount(m_account));
    Sandbox::GrantTinkrelShards(onServer, KIND, 3);
    onServer.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE, 1000);
    // The delay has to outlast the FADE_SECONDS run after the tap, or the reply would already be
    // in when the test checks that nothing is reported. It applies to one request only.
    GetServer().Inject(Protos::Method::LEVEL_UP_TINKREL, Sandbox::Fault::Delay(2), {.times = 1});
    // The bag was made before the companions' service was bound here: it is given the service now.
    GetContainer().Inject(*Resolve<Inventory>());

    const auto modal = ConfirmLevelUp(KIND);
    // Closes the modal while its request is still under way; the report to the opener must not
    // depend on the modal being alive.
    modal->Dismiss();
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(modal) << "the modal is gone before the reply";
    EXPECT_TRUE(m_dismissed.empty()) << "nothing is reported before the server has answered";

    // No frames run between this wait and the check of m_dismissed, so the report has to be there
    // by the time the reply is seen.
    ASSERT_TRUE(RunUntil([&] { return !m_replies.empty(); }));
    EXPECT_EQ(m_replies.front(), Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status::SUCCESS);
    // The player paid for the level-up: the opener hears that it was made, and shows the new card.
    EXPECT_EQ(m_dismissed, std::vector<bool>{true});
}

TEST_F(TinkrelMapCollectionTest, ConfirmingALevelUpClosesTheModalAtOnceAndReportsWhatTheServerMade)
{
    using Status = Protos::Tinkrel::LevelUpTinkrelOutProto::Types::Status;
    constexpr auto KIND = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1;
    // With 0 quorite the server refuses the cost and the opener must hear false; with 1000 it
    // succeeds and the opener hears true. The modal closes the same way in both.
    const struct {
        int32_t quorite;
        Status answer;
        bool reported;
    } cases[] = {{0, Status::ERROR_CANNOT_AFFORD_COST, false}, {1000, Status::SUCCESS, true}};
    Sandbox::PlayerInventory onServer(GetServer(), *GetServer().GetAccount(m_account));
    // The shards are granted once for both cases, so the second runs on what the refused first one
    // leaves.
    Sandbox::GrantTinkrelShards(onServer, KIND, 3);
    // The bag was made before the companions' service was bound here: it is given the service now.
    GetContainer().Inject(*Resolve<Inventory>());
    for (const auto& each : cases) {
        SCOPED_TRACE(Engine::EnumName(each.answer));
        onServer.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE, each.quorite);
        // Injected anew in each pass, since the fault is used up by one request.
        GetServer().Inject(Protos::Method::LEVEL_UP_TINKREL, Sandbox::Fault::Delay(2), {.times = 1});
        const auto modal = ConfirmLevelUp(KIND);
        // There is no Dismiss here, unlike in the test before: the confirming tap has to close the
        // modal by itself.
        RunSeconds(FADE_SECONDS);
        EXPECT_FALSE(modal) << "the tap alone closes the modal, before the reply";
        EXPECT_TRUE(m_dismissed.empty());

        ASSERT_TRUE(RunUntil([&] { return !m_replies.empty(); }));
        EXPECT_EQ(m_replies.front(), each.answer);
        EXPECT_EQ(m_dismissed, std::vector<bool>{each.reported});
    }
}

/// A companion that the player does not own yet, collected from a geode that opens at once.
class TinkrelFirstCollectionTest : public TinkrelMapCollectionTest {
protected:
    static constexpr auto KIND = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1;

    // Passes true so that geodes open, then sets the template once the base has started the
    // container. Level 1 needs no shards and level 2 needs 3, so the kind has a next level.
    TinkrelFirstCollectionTest()
        : TinkrelMapCollectionTest(true)
    {
        Protos::Settings::TinkrelV3TemplateProto tinkrel{.Type = KIND, .NameStringTemplateId = "BLOWBACK"};
        tinkrel.Level = {{.DescriptionStringTemplateId = "ID_BLOWBACK_FLAVOUR_1", .UpgradeShardRequirement = 0},
                         {.DescriptionStringTemplateId = "ID_BLOWBACK_FLAVOUR_2", .UpgradeShardRequirement = 3}};
        Resolve<TinkrelGameMasterTemplates>()->SetTinkrel(tinkrel);
    }

    /// Collects that many shards, then the companion's record arrives and its reveal ends.
    Ref<TinkrelMapCollectionViewController> Collect(int32_t shards)
    {
        // The cast to OpenedGeodes fits only because this fixture's constructor asked for that
        // binding.
        const auto geodes = Resolve<IMapRegionGeodesManager>().As<OpenedGeodes>();
        geodes->kind = KIND;
        geodes->amount = shards;
        const auto screen = Open({.GeodeDisplayData = GeodeDisplayData{.TinkrelType = KIND}});
        RunSeconds(0.5f); // The card details asked of the server arrive.
        Find(*screen, "Collect")->GetComponent<UIButton>()->OnTap()();
        RunSeconds(FADE_SECONDS);
        // The geode's rewards were made up on the client, so no record comes from the server; the
        // test announces it to the inventory's listeners itself, with the same number of shards.
        Resolve<VXInventoryService>()->OnTinkrelRecordUpdated()(
            {.TinkrelType = KIND, .Level = 1, .SharedCount = shards});
        RunFrames(2);
        // No model arrives to play the reveal, so its end is signalled by hand. The frames before
        // and after let the screen take in the record and then the signal.
        Bus().Fire(TinkrelCollectionAnimationDidFinishSignal{});
        RunFrames(2);
        return screen;
    }

    // False both for a hidden object and for a path that does not exist, so a mistyped path would
    // pass as hidden. The parents count too: an active child of an inactive parent is not shown.
    static bool Shown(const TinkrelMapCollectionViewController& screen, std::string_view path)
    {
        const Ref<Transform> found = screen.GetTransform().Find(std::string("View/SafeArea/Body/") + std::string(path));
        return found && found->GetSceneObject().IsActiveInHierarchy();
    }

    // A path that is not found gives an empty string; one that is found must carry a text view.
    static std::string Text(const TinkrelMapCollectionViewController& screen, std::string_view path)
    {
        const Ref<Transform> found = screen.GetTransform().Find(std::string("View/SafeArea/Body/") + std::string(path));
        return found ? found->GetComponent<Nerin::UITextView>()->GetText() : std::string();
    }
};

TEST_F(TinkrelFirstCollectionTest, TheRevealShowsTheCardOfOneShardOrTheCountedCardWithItsBadge)
{
    struct Case {
        int32_t shards;
        bool one, many;
    };
    // One shard shows the single card without a badge; three show the counted card, whose badge
    // reads "x 3".
    for (const Case test : {Case{1, true, false}, Case{3, false, true}}) {
        SCOPED_TRACE(test.shards);
        const auto screen = Collect(test.shards);
        EXPECT_TRUE(screen->HasCollectedTinkrel());
        EXPECT_EQ(Shown(*screen, "Stage/Cards/One"), test.one);
        EXPECT_EQ(Shown(*screen, "Stage/Cards/Many"), test.many);
        EXPECT_TRUE(Shown(*screen, "Stage/View")) << "the 3-D view goes only with a level-up";
        EXPECT_EQ(Shown(*screen, "Stage/Cards/Many/Count"), test.many);
        if (test.many)
            EXPECT_EQ(Text(*screen, "Stage/Cards/Many/Count/Text"), "x 3");
        EXPECT_EQ(TakeLog(LogLevel::Warning, "Could not retrieve combat card details"), 0)
            << "the server describes a kind the player does not own yet";
        // Closes the screen and waits out its fade, so the next pass opens a new one with no old
        // screen over it.
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

TEST_F(TinkrelFirstCollectionTest, KeepOrRecycleDescribesTheCardOfAKindNotInTheBagYetAndTakesANickname)
{
    // The bag was made before the companions' templates were bound here: it is given them now.
    GetContainer().Inject(*Resolve<Inventory>());
    const auto screen = Window().Present<TinkrelCollectionViewController>(
        true, Unowned([](TinkrelCollectionViewController& collection) { collection.Prepare(KIND); }));
    RunSeconds(FADE_SECONDS);
    // Ends the intro by hand, then leaves time for the card details to come before the texts are
    // read.
    Bus().Fire(TinkrelCollectionIntroSequenceDidFinishSignal{});
    RunSeconds(0.5f); // The server's answer for the kind arrives.
    const Ref<Transform> description = screen->GetTransform().Find("View/SafeArea/Information/Description");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->GetComponent<Nerin::UITextView>()->GetText(), "ID_CARD_TINKREL_DESCRIPTION_Blowback")
        << "the card the server filled for the kind (no texts are loaded here)";
    EXPECT_TRUE(description->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(TakeErrors("Unable to retrive"), 0);
    // Has no check for a missing path, so it is only for texts that the screen is known to have.
    const auto text = [&](std::string_view path) {
        return screen->GetTransform().Find(std::string(path))->GetComponent<Nerin::UITextView>()->GetText();
    };
    EXPECT_EQ(text("View/SafeArea/Information/Flavour"), "ID_BLOWBACK_FLAVOUR_1")
        << "the flavour of the first level, as for a card read from the templates";

    // The player names it in place of its name.
    Tap(*screen, "Nickname");
    RunSeconds(FADE_SECONDS);
    const Ref<InputViewController> input = Scenes::FindComponent<InputViewController>();
    ASSERT_TRUE(input);
    Tap(*input, "Field");
    // The name shown is the template's id, "BLOWBACK", so eight backspaces empty the field; with
    // fewer, the rest would stay in front of "Sparky".
    for (size_t letter = 0; letter < std::string_view("BLOWBACK").size(); ++letter)
        InputFeed::Strike(Key::Backspace);
    InputFeed::TypeText("Sparky");
    Tap(*input, "Confirm");
    // Gives the confirmed nickname time to reach the screen under the input before its name is
    // read again.
    RunSeconds(1);
    EXPECT_EQ(text("View/SafeArea/Information/Name"), "Sparky");
}

} // namespace
} // namespace Tavro
