/*
 * Checks the authored header and currency views against a sandbox inventory. The fixture prepares
 * content, signals, container and contact data before it creates the header. The tests then call
 * the controllers directly and look up child objects by path to read visibility, text and colour.
 * The paths are therefore part of what is tested, and renaming an object in the authored content
 * breaks these tests.
 */
#include "engine/content/Content.h"
#include "inventory/screens/CurrencyViewController.h"
#include "inventory/screens/HeaderViewController.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "protocol/common/CorvaneResources.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/content/Authored.h"
#include "signals/TemplateSignals.h"
#include "store/api/ShopSignals.h"
#include "tests/inventory/InventoryFixture.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Common::Character;
using Corvane::SharedProtos::Common::QuoriteType;

// The fixture adds a contact for this character and no other, which is why another character
// serves as the unknown robot.
constexpr auto ROBOT = Character::CHARACTER_TORVIK;

/// The authored header over the sandbox's inventory, for a robot whose contact is known.
class HeaderTest : public InventoryFixture {
protected:
    HeaderTest()
    {
        // The order matters: content is mounted before it is loaded, signals are declared and the
        // binding is made before the container starts, and the contact is resolved after that. The
        // header comes last, so it finds all of this in place.
        Sandbox::Authored::Mount();
        Declare<NotificationsShouldHideSignal, GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>,
                ShopBalancesDidUpdateSignal, QuoriteRecordDidUpdateSignal>();
        GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
        StartContainer();
        Resolve<ContactGameMasterTemplates>()->AddOrUpdate({.Character = ROBOT, .DisplayName = "Torvik"});
        Refresh();
        // The expected amount is read from the sandbox's own bag, so the tests do not depend on a
        // fixed starting balance.
        OnServer(
            [this](Sandbox::PlayerInventory& bag) { m_pure = std::to_string(bag.Quorite(QuoriteType::QUORITE_PURE)); });
        m_header = Instantiate(Content::Load<SceneObject>("inventory/Header"))->GetComponent<HeaderViewController>();
        RunFrames(2);
    }

    // Looks at the whole hierarchy: an object that is itself active but sits under an inactive
    // parent counts as hidden.
    bool IsShown(std::string_view path) const { return Child(path)->IsActiveInHierarchy(); }
    Ref<SceneObject> Child(std::string_view path) const
    {
        return m_header->GetTransform().Find(path)->GetSceneObject();
    }
    std::string QuoriteText() const
    {
        return Child("View/SafeArea/Tokens/Quorite/Amount")->GetComponent<Nerin::UITextView>()->GetText();
    }

    Ref<HeaderViewController> m_header;
    std::string m_pure;
};

TEST_F(HeaderTest, ThePagePicksOutItsSectionOrTheRobotsDetails)
{
    // Recording starts after the fixture has created the header, so the single entry expected
    // below belongs to the first Prepare.
    const auto& hidings = Record<NotificationsShouldHideSignal>();
    m_header->Prepare(BotLoadoutSubMenu::Overview, ROBOT);
    EXPECT_TRUE(IsShown("View/SafeArea/Left/Info"));
    EXPECT_FALSE(IsShown("View/SafeArea/Left/Preview"));
    EXPECT_EQ(QuoriteText(), m_pure);
    EXPECT_EQ(hidings.size(), 1u);

    m_header->Prepare(BotLoadoutSubMenu::Tinkrels, ROBOT);
    // The header is reused from the Overview page, so this also proves that Prepare takes down
    // what the previous page showed.
    EXPECT_FALSE(IsShown("View/SafeArea/Left/Info"));
    EXPECT_TRUE(IsShown("View/SafeArea/Left/Preview/Companions/Fade"));
    EXPECT_FALSE(IsShown("View/SafeArea/Left/Preview/Specials/Fade"));
    EXPECT_FALSE(IsShown("View/SafeArea/Left/Preview/Ultimate/Fade"));
}

TEST_F(HeaderTest, OnlyPureQuoriteChangesItsAmountAndAnUnknownRobotShowsNothing)
{
    // Starts on a page other than Overview, so that Info is hidden before the unknown robot is
    // tried. For a known robot, Overview would show it.
    m_header->Prepare(BotLoadoutSubMenu::Specials, ROBOT);
    // Another type of quorite must leave the text alone; the 7 would show up if the type were
    // ignored.
    m_header->OnSignalFired(QuoriteRecordDidUpdateSignal{QuoriteInventoryRecord(QuoriteType::QUORITE_BLUE, 7)});
    EXPECT_EQ(QuoriteText(), m_pure);
    m_header->OnSignalFired(QuoriteRecordDidUpdateSignal{QuoriteInventoryRecord(QuoriteType::QUORITE_PURE, 9)});
    EXPECT_EQ(QuoriteText(), "9");

    m_header->Prepare(BotLoadoutSubMenu::Overview, Character::CHARACTER_VELDA);
    EXPECT_FALSE(IsShown("View/SafeArea/Left/Info")) << "a robot without a contact leaves the header as it was";
}

TEST_F(HeaderTest, EachAmountThatFlashesGetsItsOwnColourBack)
{
    const auto currencies =
        Instantiate(Content::Load<SceneObject>("inventory/CurrencyHeader"))->GetComponent<CurrencyViewController>();
    RunFrames(2);
    const auto colourOf = [&](std::string_view path) {
        return currencies->GetTransform().Find(path)->GetComponent<Nerin::UITextView>()->GetColor();
    };
    // The colours are read before the first flash, since later reads may return the flash colour.
    const Color quorite = colourOf("View/SafeArea/Tokens/Quorite/Amount");
    const Color tokens = colourOf("View/SafeArea/Tokens/Cydraulic/Amount");

    // The flashes overlap: quorite runs from 0 to 1.5 seconds and the tokens from 1 to 2.5. At 2
    // seconds the first must be back while the second still shows, and at 3 both are back. A
    // single shared timer or saved colour would fail one of these checks.
    currencies->InsufficientQuoriteColorSwapText(); // Back after 1.5 s.
    RunSeconds(1);
    currencies->InsufficientCydraulicTokensColorSwapText(); // Its flash must not cancel the first one's end.
    EXPECT_NE(colourOf("View/SafeArea/Tokens/Quorite/Amount"), quorite);
    RunSeconds(1);
    EXPECT_EQ(colourOf("View/SafeArea/Tokens/Quorite/Amount"), quorite);
    EXPECT_NE(colourOf("View/SafeArea/Tokens/Cydraulic/Amount"), tokens);
    RunSeconds(1);
    EXPECT_EQ(colourOf("View/SafeArea/Tokens/Cydraulic/Amount"), tokens);
}

} // namespace
} // namespace Tavro
