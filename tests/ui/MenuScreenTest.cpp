/*
 * Opens the main menu on the test stage and checks how an entry behaves while its feature gate is
 * closed, and when a dismissal begins while game time stands still. The fixture binds a news
 * manager that answers its queries with null and declares the news image signal before Open
 * presents the menu. Gates and the time scale outlast one pass of a test's loop, so a pass puts
 * back what it changed before the next menu opens.
 */
#include "account/api/NewsSignals.h"
#include "account/api/news/INewsManager.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "tests/ui/StageTest.h"
#include "ui/menu/MenuViewController.h"
#include "ui/modals/AlertModalViewController.h"

namespace Tavro {
namespace {

/// The stage has no news server: the menu is told there is no article.
class NoNews final : public INewsManager {
public:
    void GetLatestArticle(Callback<void(const NewsArticlePtr&)> callback) override { callback(nullptr); }
    void GetLatestNewsFeed(Callback<void(const Feed*)> callback) override { callback(nullptr); }
    void MarkArticlesRead(const std::vector<std::string>&) override {}
    void MarkArticleRead(const std::string&) override {}
};

/// The main menu on its authored template and entries.
class MenuScreenTest : public StageTest {
protected:
    MenuScreenTest()
    {
        GetContainer().BindInstance<INewsManager>(Ref(&m_news));
        Bus().AddSignalDeclaration<NewsDidGetImageSignal>();
    }

    // The delay is laid over the authored template as a single field, and one fade is run so that
    // the menu is ready for taps when it is returned.
    Ref<MenuViewController> Open(float dismissDelaySeconds = 0)
    {
        const auto menu = Window().Present(Content::Parse<MenuViewController>(
            fmt::format(R"({{"from": "@builtin/ui/menu/Menu", "MenuViewController": {{"m_dismissDelaySeconds": {}}}}})",
                        dismissDelaySeconds)));
        RunSeconds(FADE_SECONDS);
        return menu;
    }

    // An empty text stands for no alert on the scene, so comparing with "" also checks that none
    // opened. With an alert open, the name must exist in it, as the result of Find is used
    // unchecked.
    static std::string AlertText(std::string_view name)
    {
        const Ref<AlertModalViewController> alert = Scenes::FindComponent<AlertModalViewController>();
        return alert ? Find(*alert, name)->GetComponent<Label>()->GetText() : "";
    }

    GlobalGameFeatureGateSettings& m_gates = *Resolve<GlobalGameFeatureGateSettings>();
    NoNews m_news;
};

TEST_F(MenuScreenTest, ClosedSectionsAreHiddenOrAnsweredWithTheirAlert)
{
    const struct {
        FeatureGate gate;
        const char* entry;
        bool isShown;
        const char* title;
        const char* description;
    } cases[] = {
        {FeatureGate::Shop, "Shop", true, "ID_MODAL_TITLE_DISABLE_SHOP", "ID_MODAL_DESCRIPTION_DISABLE_SHOP"},
        {FeatureGate::Guilds, "Guilds", false, "", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entry);
        m_gates.SetFeatureDisabled(each.gate, true);
        const Ref<MenuViewController> menu = Open();
        const Ref<SceneObject> entry = Find(*menu, each.entry);
        // Guilds ends here with a null entry, so its empty title and description are never
        // compared.
        ASSERT_EQ(bool(entry), each.isShown);
        if (entry) {
            Tap(*entry);
            RunSeconds(FADE_SECONDS);
            EXPECT_EQ(AlertText("Title"), each.title);
            EXPECT_EQ(AlertText("Description"), each.description);
            Scenes::FindComponent<AlertModalViewController>()->Dismiss();
            RunSeconds(FADE_SECONDS);
            // The offers still open the shop's screen, which the stage has no shop to fill.
            Tap(*menu, "Offers");
            RunSeconds(FADE_SECONDS);
            EXPECT_EQ(AlertText("Title"), "");
            EXPECT_EQ(TakeErrors("which Tavro.ShopViewController needs"), 1);
        }
        menu->Dismiss();
        RunSeconds(FADE_SECONDS);
        m_gates.SetFeatureDisabled(each.gate, false);
        EXPECT_FALSE(menu);
    }
    // With the gate open again the entry is back, which ties its absence in the loop to the gate.
    EXPECT_TRUE(Find(*Open(), "Guilds")) << "shown while its gate is open";
}

TEST_F(MenuScreenTest, ClosingWaitsItsDelayInRealTimeWhenTheGameIsPaused)
{
    constexpr double SOON = 0.4;
    for (const float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        const Ref<MenuViewController> menu = Open(delay);
        // A closing screen takes no more taps; its fade then runs on the game's clock.
        const auto isClosing = [&] {
            const Ref<CanvasGroup> group = menu->GetSceneObject().GetComponent<CanvasGroup>();
            return group && !group->IsInteractable();
        };
        ASSERT_FALSE(isClosing());
        Time::SetScale(0);
        menu->Dismiss();
        RunSeconds(SOON);
        // No delay is already over at 0.4 s, while 0.5 s is not; the next run brings that one to
        // 0.9 s, past its delay.
        EXPECT_EQ(isClosing(), delay < SOON);
        RunSeconds(delay);
        EXPECT_TRUE(isClosing());
        // The fade needs a moving game clock: at scale 0 the menu would never finish closing.
        Time::SetScale(1);
        RunSeconds(FADE_SECONDS);
        EXPECT_FALSE(menu);
    }
}

} // namespace
} // namespace Tavro
