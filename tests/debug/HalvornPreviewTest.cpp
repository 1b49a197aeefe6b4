/*
 * Opens the level-up screen from the preview and strikes Escape, once during the fade and once
 * after it. The opened screen must go both times, while the preview that presented it stays.
 */
#include "debug/preview/HalvornPreview.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "signals/SceneSignals.h"
#include "tests/characters/LoadoutScreenFixture.h"

namespace Tavro {
namespace {

constexpr auto ROBOT = Protos::Common::Character::CHARACTER_TORVIK;
constexpr auto TRACK = Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_CHARACTER_TORVIK;

/// The preview over the robots' screens, with a robot whose track lets it open the level-up screen: a screen that
/// the back key alone does not close.
class HalvornPreviewTest : public LoadoutScreenFixture {
protected:
    HalvornPreviewTest()
    {
        GetContainer().Bind<ContactGameMasterTemplates>().WithInterfaces();
        Declare<GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>, SceneDidStartLoadingSignal>();
        AddRobot(ROBOT, TRACK, 1, 0, {500});
        preview = Window().Present<HalvornPreviewViewController>(false);
        // Lets the preview's own presentation finish, so that the cases below time the fade of the
        // opened screen alone.
        RunSeconds(FADE_SECONDS);
    }

    Ref<HalvornPreviewViewController> preview;
};

TEST_F(HalvornPreviewTest, EscapeClosesTheOpenedScreenWhetherItFadesInOrRests)
{
    ASSERT_TRUE(preview);
    const struct {
        const char* name;
        int framesBeforeEscape;
    } cases[] = {{"fading in", 2}, {"at rest", 60}};
    for (const auto& each : cases) {
        preview->Preview(PreviewType::BotLevelUp, ROBOT);
        // The reference turns false when the screen is destroyed, which is how the checks below
        // see that it closed.
        const Ref<UIViewController> opened = preview->CurrentViewController();
        ASSERT_TRUE(opened) << each.name;
        RunFrames(each.framesBeforeEscape);
        InputFeed::Strike(Key::Escape);
        RunSeconds(1);
        EXPECT_FALSE(opened) << each.name;
        // The preview must also have let go of the screen, because the next case opens another
        // through the same preview.
        EXPECT_FALSE(preview->CurrentViewController()) << each.name;
    }
    EXPECT_TRUE(preview) << "the preview stays open under the screens it opened";
}

} // namespace
} // namespace Tavro
