/*
 * Drives the boost core screens as a player would, by presenting them in a window and tapping. The
 * fixture fills the container with templates, four cores and a shop whose balance is a plain
 * field; its helpers set the robot's level, build a socket view and open the selection on it. The
 * tests then read texts, button states and listed cores from the screens. Templates and balances
 * have to be in place before a screen is presented, and each screen needs its fade time before it
 * is read. Tests that need further services bind them and start the container again.
 */
#include "characters/boostcores/CharacterModItemDetailsViewController.h"
#include "characters/boostcores/CharacterModItemScrollView.h"
#include "characters/boostcores/CharacterModItemSelectionViewController.h"
#include "characters/screens/BotItemSlotView.h"
#include "characters/screens/BotLoadoutViewController.h"
#include "characters/sockets/CharacterSocketDetailsViewController.h"
#include "characters/sockets/CharacterSocketRankHeader.h"
#include "characters/sockets/CharacterSpecialAbilitySocketDetailsViewController.h"
#include "characters/templates/CharacterLoadoutCombatCardSlotGameMasterTemplates.h"
#include "characters/templates/CharacterModItemSlotTemplates.h"
#include "characters/templates/CharacterModItemTemplates.h"
#include "companions/stringtemplates/DynamicStringTemplateInstaller.h"
#include "core/api/rpc/ServerTime.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "store/api/IShopManager.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

namespace {

using testing::ElementsAre;
using ModItem = Protos::CharacterLoadout::CharacterModItemProto;
using Rarity = Protos::CharacterLoadout::CharacterModItemRarity;

/// The sandbox's server keeps no store yet, so the balances that the shop would fetch are set here.
class FixedShop final : public IShopManager {
public:
    static void Describe(TypeBuilder<FixedShop>& type) { type.NoMembers(); }
    void RefreshStore(bool) override {}
    // Only upgrade points have a balance. For other currencies the answer is that none is known,
    // which is not the same as zero.
    std::optional<int32_t> TryGetCurrencyBalance(Currency currency) const override
    {
        return currency == Currency::UPGRADE_POINT ? std::optional(points) : std::nullopt;
    }

    // Set by the tests directly, through the resolved FixedShop, before they present a screen.
    int32_t points = 0;
};

class BoostCoreScreensTest : public LoadoutScreenFixture {
protected:
    static constexpr Character ROBOT = Character::CHARACTER_TORVIK;
    static constexpr Track TRACK = Track::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK;

    BoostCoreScreensTest()
    {
        RegisterType<FixedShop>();
        // The bindings come before StartContainer, and what resolves them, such as AddCore, comes
        // after it.
        GetContainer().Bind<CharacterModItemTemplates>().WithInterfaces();
        GetContainer().Bind<CharacterModItemSlotTemplates>().WithInterfaces();
        GetContainer().Bind<FixedShop>().WithInterfaces();
        StartContainer();
        // Cores 1 and 2 share the lowest rarity used here, 3 is rarer, and 4 is in the bag without
        // a template. The lists expected in the tests follow from these four.
        AddCore(1, "CORE_B", Rarity::CHARACTER_MOD_ITEM_RARITY_1);
        AddCore(2, "CORE_A", Rarity::CHARACTER_MOD_ITEM_RARITY_1);
        AddCore(3, "CORE_C", Rarity::CHARACTER_MOD_ITEM_RARITY_3);
        AddCore(4, "CORE_UNKNOWN", Rarity::CHARACTER_MOD_ITEM_RARITY_5, false);
        // Ranks 1, 2 and 3 unlock at levels 1, 5 and 10; raising rank r costs 10 * (r + 1).
        Protos::Settings::CharacterModItemSlotTemplateProto socket;
        for (int32_t cost : {10, 20, 30}) {
            // The reference is used up within this pass, because the next emplace_back may move
            // the entries.
            auto& item = socket.Level.emplace_back().RankUpCost.Mutable().Cost.Mutable().CostItem.emplace_back();
            item.SetCurrency(Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency::UPGRADE_POINT);
            item.Count = cost;
        }
        Resolve<CharacterModItemSlotTemplates>()->AddOrUpdateTemplate("SOCKET", socket);
    }

    // Puts a core in the bag, and its template in the store unless hasTemplate is false; the
    // rarity then goes unused, since the item itself does not carry it.
    void AddCore(int64_t id, std::string templateId, Rarity rarity, bool hasTemplate = true)
    {
        if (hasTemplate)
            Resolve<CharacterModItemTemplates>()->AddOrUpdateTemplate(
                templateId,
                {.Display = Protos::Settings::CharacterModItemDisplayTemplateProto{.Name = "ID_" + templateId},
                 .Rarity = rarity});
        // Raises the inventory's update event in place of a server reply. The id is moved only
        // here, after the template has been stored under it.
        Resolve<VXInventoryService>()->OnCharacterModItemUpdated()(
            CharacterModItemUpdate(ModItem{.Id = id, .TemplateId = std::move(templateId)}));
    }

    /// The robot at the level, with ranks 1 to 3 from levels 1, 5 and 10, and a socket of the rank.
    Ref<BotItemSlotView> SocketAt(int32_t robotLevel, int32_t socketRank)
    {
        // The robot's progress is set first, so the view is configured with the level already in
        // force.
        RankRobot(robotLevel);
        const auto view = Place<BotItemSlotView>(R"({"from": "@builtin/characters/ItemSlot"})");
        CharacterModItemSlot slot;
        // The name under which the constructor stored the costs; another name would leave the
        // socket without prices.
        slot.TemplateID = "SOCKET";
        slot.Level = socketRank;
        view->ConfigureSlot(ROBOT, slot, {.TemplateID = "SOCKET"});
        return view;
    }

    /// The robot at the level, with ranks 1 to 3 from levels 1, 5 and 10.
    void RankRobot(int32_t robotLevel)
    {
        // Templates are added or replaced, so a test may call this again for each of its cases to
        // change the level.
        Protos::Settings::CharacterLoadoutTemplateProto loadout{.Character = ROBOT, .ProgressionTrackType = TRACK};
        for (const auto& [level, rank] : {std::pair(1, 1), {5, 2}, {10, 3}})
            loadout.Rank.push_back({.Level = level, .Rank = Protos::characterloadout::CharacterRank(rank)});
        Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(loadout);
        Protos::Settings::PlayerProgressionTemplateProto progression{.TrackType = TRACK, .Enabled = true};
        progression.SetCharacter(ROBOT);
        Resolve<PlayerGameMasterTemplates>()->SetRequiredXP(progression);
        ReportProgress(TRACK, robotLevel, 0);
    }

    Ref<CharacterModItemSelectionViewController> OpenSelection(const Ref<BotItemSlotView>& socket)
    {
        // The callback prepares the screen with the socket, a filter that drops core 2, and a
        // handler that notes the id of the core that was chosen.
        const auto screen = Window().Present<CharacterModItemSelectionViewController>(
            true, Unowned([&](CharacterModItemSelectionViewController& selection) {
                selection.Prepare(socket, Unowned([](int64_t id) { return id != 2; }),
                                  Unowned([this](UIViewController&, std::shared_ptr<CharacterModItem> item) {
                                      m_chosen.push_back(item->Id);
                                  }),
                                  std::nullopt, {});
            }));
        // The fade has to pass before the screen is read or tapped.
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    // The result of Find is used unchecked, so the named object has to exist and be shown; a text
    // that may be hidden is looked up first.
    static std::string TextOf(const Component& root, std::string_view name)
    {
        return Find(root, name)->GetComponent<Nerin::UITextView>()->GetText();
    }

    // Ids of the equipped cores in the order of the taps; empty until the selection reports one.
    std::vector<int64_t> m_chosen;
};

TEST_F(BoostCoreScreensTest, TheSelectionListsWhatTheFilterKeepsByRarityAndOffersOnlyWhatTheSocketTakes)
{
    // Robot and socket both start at rank 1, the lowest, so that a rarer core does not fit.
    const auto screen = OpenSelection(SocketAt(1, 1));
    const auto& list = *Find(*screen, "Cores")->GetComponent<CharacterModItemScrollView>();
    std::vector<int64_t> listed;
    for (const CharacterModItemDetails& details : list.Data())
        listed.push_back(details.Item->Id);
    // Rarity first, highest first; the filtered core and the one without a template are left out.
    EXPECT_THAT(listed, ElementsAre(3, 1));

    // Kept as a reference across the taps below, so each check reads the same button after the
    // selection has changed.
    const auto& equip = *Find(*screen, "Equip")->GetComponent<UIButton>();
    EXPECT_TRUE(equip.Disabled());
    const auto cellOf = [&](int64_t id) {
        for (const auto& cell : Find(*screen, "Cores")->GetComponentsInChildren<CharacterModItemScrollerCellView>())
            if (cell->Data().Item && cell->Data().Item->Id == id)
                return cell;
        return Ref<CharacterModItemScrollerCellView>();
    };
    // This selects a core without equipping it. The button follows the selected core: 3 leaves it
    // disabled and 1 enables it.
    Tap(*cellOf(3));
    EXPECT_TRUE(equip.Disabled()) << "a rarity 3 core does not fit a rank 1 socket";
    Tap(*cellOf(1));
    ASSERT_FALSE(equip.Disabled());
    Tap(*Find(*screen, "Equip"));
    // A single entry: selecting core 3 earlier reported nothing, and one tap on the button reports
    // once.
    EXPECT_THAT(m_chosen, ElementsAre(1));
}

TEST_F(BoostCoreScreensTest, TheSocketScreenOffersTheNextRankUntilTheRobotsLevelHoldsItBack)
{
    // Without string bundles a text shows its key.
    const struct {
        // At level 10 the robot supports rank 3. A socket of rank 1 then needs 20 points for rank
        // 2, so 20 enables the button and 19 only shows it. At level 5 the robot stops at rank 2,
        // so 99 points do not help, and a socket of rank 3 has nothing left to buy.
        int32_t RobotLevel, SocketRank, Points;
        std::string Prompt;
        bool ButtonShown, ButtonEnabled;
        std::string Button;
    } cases[] = {
        {10, 1, 20, "ID_TITLE_UPGRADE_SLOT_PROMPT_FORMATTER", true, true, "ID_TITLE_UPGRADE_SLOT"},
        {10, 1, 19, "ID_TITLE_UPGRADE_SLOT_PROMPT_FORMATTER", true, false, "ID_TITLE_INSUFFICIENT_UPGRADE_POINTS"},
        {5, 2, 99, "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER", false, false, ""},
        {10, 3, 99, "ID_TITLE_UPGRADE_SLOT_PROMPT_MAX", false, false, ""},
    };
    for (const auto& expected : cases) {
        // Set before the screen is presented, because the balance decides the state of its button.
        Resolve<FixedShop>()->points = expected.Points;
        const auto socket = SocketAt(expected.RobotLevel, expected.SocketRank);
        const auto screen = Window().Present<CharacterSocketDetailsViewController>(
            true, Unowned([&](CharacterSocketDetailsViewController& details) { details.Prepare(socket); }));
        RunSeconds(FADE_SECONDS);
        SCOPED_TRACE(expected.Prompt);
        EXPECT_EQ(TextOf(*screen, "Prompt"), expected.Prompt);
        Ref<UIButton> upgrade;
        // Passing true includes inactive objects. The last two cases hide the button, and a search
        // among shown objects would not find it.
        for (const auto& button : screen->GetComponentsInChildren<UIButton>(true))
            if (button->GetSceneObject().Name() == "Upgrade")
                upgrade = button;
        ASSERT_TRUE(upgrade);
        const UIButton& button = *upgrade;
        EXPECT_EQ(button.GetSceneObject().IsActiveSelf(), expected.ButtonShown);
        // A hidden button's label and state are not compared, so the values in those rows have no
        // effect.
        if (expected.ButtonShown) {
            EXPECT_EQ(!button.Disabled(), expected.ButtonEnabled);
            EXPECT_EQ(button.GetText(), expected.Button);
        }
        // Each case presents its own screen, so the old one has to leave before the next is
        // searched.
        screen->Dismiss(false);
        RunFrames(2);
    }
}

TEST_F(BoostCoreScreensTest, ASpecialAbilitysRankIsPaidInPureQuoriteAtItsCardSlotsPrice)
{
    // Any value would do as long as it is the same throughout: it ties the stored template, the
    // slot and the screen's data together.
    constexpr auto SLOT = Protos::characterloadout::CharacterCombatCardSlot(521);
    // The installer adds its bindings to the fixture's container. With the one below they come
    // after the constructor's start, which is why the container is started once more.
    Instantiate(Content::Parse<DynamicStringTemplateInstaller>(R"({"DynamicStringTemplateInstaller": {}})"))
        ->InstallBindings(GetContainer());
    GetContainer().Bind<CharacterLoadoutCombatCardSlotGameMasterTemplates>().WithInterfaces();
    StartContainer();
    // Its upgrade points would always do; its Quorite does for the first rank only.
    const int32_t quorite = Resolve<Inventory>()->GetQuoriteAmount(Protos::Common::QuoriteType::QUORITE_PURE);
    Resolve<FixedShop>()->points = 99;
    // The prices are built around the Quorite held, so the first can be paid exactly and the
    // second is one short, whatever amount the fixture gives. Each rank costs one upgrade point
    // against 99 held, so a screen that looked at points would enable the second case and fail.
    const CharacterLoadoutCombatCardSlotTemplate slotTemplate{
        .ID = SLOT, .UpgradePointCosts = {1, 1, 1}, .QuoriteCosts = {quorite, quorite + 1, quorite + 2}};
    Protos::Settings::ClientCharacterCombatCardSlotTemplateProto stored{.CharacterCombatCardSlot = SLOT};
    // The same prices go into the stored template, so that the screen finds equal costs in the
    // template it is handed and in the service.
    for (const int32_t cost : slotTemplate.QuoriteCosts) {
        auto& item = stored.Level.emplace_back().RankUpCost.Mutable().Cost.Mutable().CostItem.emplace_back();
        item.SetQuorite(Protos::Common::QuoriteType::QUORITE_PURE);
        item.Count = cost;
    }
    Resolve<CharacterLoadoutCombatCardSlotGameMasterTemplates>()->AddOrUpdate(stored);

    // The slot's rank picks the price: rank 0 pays the first entry and rank 1 the second. In the
    // last case the robot at level 5 supports rank 2 only, so rank 3 is held back, the button
    // hides and the prompt gives the reason.
    const struct {
        int32_t RobotLevel, SlotRank;
        bool ButtonShown, ButtonEnabled;
        std::string Button;
        std::optional<std::string> Prompt; ///< None while the prompt is hidden.
        int32_t Cost;
    } cases[] = {
        {10, 0, true, true, "ID_TITLE_UPGRADE_CARD", std::nullopt, quorite},
        {10, 1, true, false, "ID_TITLE_INSUFFICIENT_UPGRADE_POINTS", std::nullopt, quorite + 1},
        {5, 2, false, false, "", "ID_TITLE_BOOST_CORD_INSUFFICIENT_RANK_FORMATTER", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.SlotRank);
        RankRobot(expected.RobotLevel);
        // The rank goes in as the slot's level; the slot has the same id as the stored template.
        const CharacterLoadoutCombatCardSlot slot(expected.SlotRank, false, SLOT, {});
        const auto screen = Window().Present<CharacterSpecialAbilitySocketDetailsViewController>(
            true, Unowned([&](CharacterSpecialAbilitySocketDetailsViewController& details) {
                details.Prepare({ROBOT, slot, CombatCard(), std::nullopt, slotTemplate}, slot);
            }));
        RunSeconds(FADE_SECONDS);
        // Find returns nothing for a hidden prompt, which becomes nullopt here and matches the
        // cases that expect none.
        const Ref<SceneObject> prompt = Find(*screen, "Prompt");
        EXPECT_EQ(prompt ? std::optional(TextOf(*screen, "Prompt")) : std::nullopt, expected.Prompt);
        // Looked up by its full path because the last case hides the button and the path still
        // reaches it. A change to the screen's layout has to be made here too.
        const Ref<UIButton> upgrade =
            screen->GetTransform().Find("View/SafeArea/Body/Action/Upgrade")->GetComponent<UIButton>();
        EXPECT_EQ(upgrade->GetSceneObject().IsActiveSelf(), expected.ButtonShown);
        if (expected.ButtonShown) {
            EXPECT_EQ(!upgrade->Disabled(), expected.ButtonEnabled);
            EXPECT_EQ(upgrade->GetText(), expected.Button);
            // The price is a separate text under the button, so it is checked apart from the
            // label.
            const Ref<Transform> cost = screen->GetTransform().Find("View/SafeArea/Body/Action/Upgrade/Amount");
            EXPECT_EQ(cost->GetComponent<Nerin::UITextView>()->GetText(), std::to_string(expected.Cost));
        }
        screen->Dismiss(false);
        RunFrames(2);
    }
}

TEST_F(BoostCoreScreensTest, AHeaderSwitchedOffAndOnOpensOneSocketScreenATap)
{
    const auto socket = SocketAt(10, 1);
    const auto screen = OpenSelection(socket);
    const auto header = Find(*screen, "RankHeader");
    // If switching on added a tap handler without the earlier one being removed, the three rounds
    // would leave several, and one tap would open as many screens.
    for (int i = 0; i < 3; ++i) {
        header->SetActive(false);
        header->SetActive(true);
    }
    // Lets the header settle after the switching before it is tapped.
    RunFrames(2);
    Tap(*Find(*screen, "Upgrade"));
    RunSeconds(FADE_SECONDS);
    // Counts the screens under the window instead of looking for one, since a single lookup would
    // not notice a second.
    const auto opened = Window().GetComponentsInChildren<CharacterSocketDetailsViewController>();
    ASSERT_EQ(opened.size(), 1u);
    opened[0]->Dismiss();
    RunSeconds(FADE_SECONDS);
}

TEST_F(BoostCoreScreensTest, AFragmentShowsItsUsesLeftAndAPipForEachUse)
{
    ModItem fragment{.Id = 9, .TemplateId = "CORE_A"};
    // Three of five uses are spent, so two are left.
    fragment.Durability = Protos::CharacterLoadout::CharacterModItemDurabilityProto{.MaxUses = 5, .TimesUsed = 3};
    // Built straight from the message: the screen is given the item itself, so it need not be in
    // the bag.
    const auto item = std::make_shared<CharacterModItem>(fragment);
    const auto screen = Window().Present<CharacterModItemDetailsViewController>(
        true, Unowned([&](CharacterModItemDetailsViewController& details) { details.Configure(item); }));
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(TextOf(*screen, "Left"), "ID_BOOST_FRAGMENT_USES_FORMATTER");
    // A pip stands for each of the 5 uses, spent ones included, and not just for the 2 that are
    // left.
    EXPECT_EQ(Find(*screen, "Pips")->GetTransform().ChildCount(), 5);
    EXPECT_FALSE(Find(*screen, "Destroy")) << "from the bag the core can only be equipped";
}

TEST_F(BoostCoreScreensTest, TheOlderLoadoutPairsItsSocketsWithTheTemplatesAndOffersNoCoreThatIsInAnother)
{
    Instantiate(Content::Parse<DynamicStringTemplateInstaller>(R"({"DynamicStringTemplateInstaller": {}})"))
        ->InstallBindings(GetContainer());
    // These services are bound for this test only, and the signal is declared with them before the
    // container starts again.
    GetContainer().Bind<CharacterLoadoutCombatCardSlotGameMasterTemplates>().WithInterfaces();
    GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
    Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
    StartContainer();
    // The sockets below unlock and activate at millisecond 1, so with the server's present time
    // both moments have long passed.
    ServerTime::SetUTCNow(GetServer().Now());
    // Two sockets of the template; a third in the reply has none to pair with and is not shown.
    Protos::Settings::CharacterLoadoutTemplateProto robot{.Character = ROBOT, .ProgressionTrackType = TRACK};
    // Two sockets of the same template, with two activation costs to go with them. Their number,
    // not the reply's, decides how many the screen shows.
    robot.ModItemSlotTemplateId = {"SOCKET", "SOCKET"};
    robot.ModItemSlotActivationCost.resize(2);
    Resolve<CharacterLoadoutGameMasterTemplates>()->AddOrUpdateLoadout(robot);
    Protos::characterloadout::CharacterLoadoutProto loadout{.Character = ROBOT, .Health = 100};
    loadout.ModItemSlot.push_back({.TemplateId = "SOCKET", .UnlockMs = 1, .ActivateMs = 1, .Level = 1});
    // The reference is used before the next push_back, which may move the sockets.
    auto& holding = loadout.ModItemSlot.emplace_back(Protos::characterloadout::CharacterModItemSlotProto{
        .TemplateId = "SOCKET", .UnlockMs = 1, .ActivateMs = 1, .Level = 1});
    // The same core 1 that the constructor put in the bag, so it is both owned and in a socket.
    holding.Item = ModItem{.Id = 1, .TemplateId = "CORE_B"};
    loadout.ModItemSlot.push_back({.TemplateId = "SOCKET", .UnlockMs = 1, .ActivateMs = 1, .Level = 1});
    // Delivers the reply once the robot's template is stored, since the screen pairs the sockets
    // of the two.
    Loadouts().OnCharacterLoadoutUpdated(loadout);

    const auto screen = Window().Present<BotLoadoutViewController>(
        true, Unowned([](BotLoadoutViewController& older) { older.Prepare(ROBOT); }));
    RunSeconds(FADE_SECONDS);
    // The sockets are behind the second tab, so it is tapped before they are read.
    const auto tabs = Find(*screen, "Tabs")->GetComponentsInChildren<UIButton>();
    ASSERT_EQ(tabs.size(), 2u);
    Tap(*tabs[1]);
    RunFrames(2);
    const auto& sockets = screen->ItemSlotViews();
    // Three sockets came in the reply and the template has two, so the third is dropped. The first
    // two keep their order: the empty one, then the one with the core.
    ASSERT_EQ(sockets.size(), 2u);
    EXPECT_FALSE(sockets[0]->Slot().HasItem());
    ASSERT_TRUE(sockets[1]->Slot().HasItem());
    EXPECT_EQ(sockets[1]->Slot().Item->Id, 1);

    // The empty socket offers the bag's cores with a template, but not the one in the other socket.
    Tap(*sockets[0]);
    RunSeconds(FADE_SECONDS);
    // The older screen opens the selection itself, so the test has to look for it in the scene
    // instead of getting it from Present.
    const auto selection = Scenes::FindComponent<CharacterModItemSelectionViewController>();
    ASSERT_TRUE(selection);
    std::vector<int64_t> listed;
    for (const CharacterModItemDetails& details :
         Find(*selection, "Cores")->GetComponent<CharacterModItemScrollView>()->Data())
        listed.push_back(details.Item->Id);
    // Core 1 sits in the other socket and core 4 has no template. Core 3 leads by rarity, and core
    // 2 is listed because the filter of OpenSelection plays no part here.
    EXPECT_THAT(listed, ElementsAre(3, 2));
    // The server time is static and would carry over into later tests, so it is set back.
    ServerTime::SetUTCNow({});
    TakeErrors("sprite: No asset template exists"); // The tabs' icons come with bundles that tests do not load.
}

} // namespace

} // namespace Tavro
