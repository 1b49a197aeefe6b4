/*
 * Presents one screen on the test stage and dismisses it, then compares what was noted with the
 * expected order. The lifecycle signals and the screen's own ConfigureViews write into the same
 * list, so the order between a signal and the filling of the views shows as well. The screen gets
 * its pointer to that list from the callback given to Present.
 */
#include "engine/reflect/TypeBuilder.h"
#include "signals/UISignals.h"
#include "tests/ui/StageTest.h"

namespace Tavro {

/// A screen that notes when it fills its views.
class NotedScreen final : public UIViewController {
public:
    static void Describe(TypeBuilder<NotedScreen>& type) { type.NoMembers(); }

    // Null until the callback of Present sets it; a screen without a list fills its views and
    // notes nothing.
    std::vector<std::string>* notes = nullptr;

private:
    void ConfigureViews() override
    {
        if (notes)
            notes->emplace_back("configured");
    }
};

namespace {

using testing::ElementsAre;

/// Notes each moment a screen announces, and which screen it was.
class ScreenMoments final : public ISignalListener<ViewControllerWillLoadSignal>,
                            public ISignalListener<ViewControllerDidLoadSignal>,
                            public ISignalListener<ViewControllerWillDisappearSignal>,
                            public ISignalListener<ViewControllerWillUnloadSignal>,
                            public ISignalListener<ViewControllerDidUnloadSignal> {
public:
    void OnSignalFired(const ViewControllerWillLoadSignal& signal) override
    {
        Note("will load", signal.ViewController);
    }
    void OnSignalFired(const ViewControllerDidLoadSignal& signal) override { Note("did load", signal.ViewController); }
    void OnSignalFired(const ViewControllerWillDisappearSignal& signal) override
    {
        Note("will disappear", signal.ViewController);
    }
    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override
    {
        Note("will unload", signal.ViewController);
    }
    void OnSignalFired(const ViewControllerDidUnloadSignal& signal) override
    {
        Note("did unload", signal.ViewController);
    }

    std::vector<std::string> notes;

private:
    void Note(std::string_view moment, const Ref<UIViewController>& screen)
    {
        // The signals carry a plain UIViewController, so the cast keeps moments of other kinds of
        // screen out of the list.
        if (dynamic_cast<NotedScreen*>(screen.Get()))
            notes.emplace_back(moment);
    }
};

using ScreenSignalsTest = StageTest;

TEST_F(ScreenSignalsTest, AScreenAnnouncesItsLoadBeforeFillingItsViewsAndItsUnloadAfterItDisappears)
{
    // The JSON below names the type, so it is registered before the parse.
    RegisterType<NotedScreen>();
    ScreenMoments& moments = *GetContainer().Create<ScreenMoments>();
    // The callback has to run before the views are filled, or "configured" would be missing from
    // the notes.
    const Ref<NotedScreen> screen =
        Window().Present(Content::Parse<NotedScreen>(R"({"NotedScreen": {}})"), true,
                         Unowned([&](NotedScreen& opening) { opening.notes = &moments.notes; }));
    RunSeconds(FADE_SECONDS);
    EXPECT_THAT(moments.notes, ElementsAre("will load", "did load", "configured"));

    // Emptied so that the second check sees the closing moments alone.
    moments.notes.clear();
    screen->Dismiss();
    RunSeconds(FADE_SECONDS * 2);
    // The Ref tests false although it was never reassigned, which shows that the screen itself is
    // gone.
    EXPECT_FALSE(screen);
    EXPECT_THAT(moments.notes, ElementsAre("will disappear", "will unload", "did unload"));
}

} // namespace
} // namespace Tavro
