/*
 * Checks the module's modals, toasts, tab dots and localized labels as small authored prefabs,
 * with no server. The fixture puts an in-memory text table, an input service and two games, "a"
 * and "b", into a ServiceLocator. Each test parses its prefab from JSON, initializes it, mostly
 * with that locator, and reads back texts, active flags and transition states. Time passes only
 * when a test runs frames or seconds, so timers and delayed destruction can be checked exactly.
 */
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/text/Label.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/Indicators.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"
#include "ui/kit/UITextView.h"

#include <map>

namespace Veltrix::Platform::CrossGameSocial {
namespace {

/// A text table in memory; "{0}" in a text takes the first argument.
class Table final : public Internal::ILocalizationManager {
public:
    std::map<std::string, std::string> texts;

    void Initialize(const ServiceLocator&) override {}
    Ref<Internal::ILocaleService> LocaleService() const override { return nullptr; }
    Promises::Future<> WaitForInitialize() override { return {}; }
    // at() throws on a key the table lacks, so a caller has to ask HasKey first; the tests with
    // absent keys would fail with an exception otherwise.
    std::string Localize(const std::string& key) const override { return texts.at(key); }
    std::string LocalizeFormat(const std::string& key, const std::vector<Text::FormatArgument>& args) const override
    {
        std::string text = texts.at(key);
        // Each argument replaces the first occurrence of its own mark, and an argument without a
        // mark is skipped. "Get {0} on {1}?" with Beta and Google Play becomes "Get Beta on Google
        // Play?".
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            if (const size_t at = text.find(mark); at != std::string::npos)
                text.replace(at, mark.size(), args[i].ToString());
        }
        return text;
    }
    bool HasKey(const std::string& key) const override { return texts.contains(key); }
};

// The components of one text object, put into the prefabs below as the value of each text child.
// TextOf needs the UITextView, which leads it to the Label.
constexpr const char* LABEL =
    R"({"Label": {}, "UITextView": {}, "Veltrix.Platform.CrossGameSocial.LocalizedText": {}})";

class SocialModalsTest : public EngineTest {
protected:
    SocialModalsTest()
    {
        CapturePlatformLog();
        // "missing_key" and "not_in_table" must stay out of this table, as two tests rely on their
        // absence.
        m_table->texts = {{"title", "Hello {0}"},
                          {"message", "Body"},
                          {"ok", "OK"},
                          {"android_app_store", "Google Play"},
                          {"confirm_switch_app_store_title", "Get {0} on {1}?"},
                          {"confirm_switch_app_store_description", "{0} on {1}, back to {2}"},
                          {"veltrix_profile_switch", "Switch"},
                          {"veltrix_profile_no", "No"},
                          {"game_a", "Alpha"},
                          {"game_b", "Beta"},
                          {"oops", "Something failed"}};
        m_locator.AddInstance<Internal::ILocalizationManager>(m_table);
        m_service = SceneObject::Create("Input")->AddComponent<InputEventService>();
        m_locator.AddInstance(m_service);
        const auto apps = std::make_shared<AppInfoList>();
        apps->InfoList = {{.AppKey = "a", .GameTitleKey = "game_a", .GameIdAndroid = "com.a"},
                          {.AppKey = "b", .GameTitleKey = "game_b", .GameIdAndroid = "com.b"}};
        m_locator.AddInstance(apps);
    }

    // The child must exist under the root and carry a UITextView, since the chain does not check
    // for null.
    static std::string TextOf(const Ref<SceneObject>& root, const std::string& child)
    {
        return root->GetTransform().Find(child)->GetComponent<Nerin::UITextView>()->GetLabel()->GetText();
    }

    // The controller's fields name children of the same object, so "Title" there and the child
    // "Title" have to match. {0} repeats the label JSON for four children; "Button" has just an
    // image, which takes the tint.
    static std::string ConfirmJson()
    {
        return fmt::format(R"({{"Veltrix.Platform.CrossGameSocial.ConfirmModalController": {{"m_titleText": "Title",
            "m_descriptionText": "Description", "m_confirmText": "Confirm", "m_cancelText": "Cancel",
            "m_confirmButtonImage": "Button"}}, "children": {{"Title": {0}, "Description": {0}, "Confirm": {0},
            "Cancel": {0}, "Button": {{"Image": {{}}}}}}}})",
                           LABEL);
    }

    std::shared_ptr<Table> m_table = std::make_shared<Table>();
    ServiceLocator m_locator;
    Ref<InputEventService> m_service;
};

// The modal does not close itself on a click: it calls the close action it was given, and without
// one it stays open.
TEST_F(SocialModalsTest, AMessageModalHidesAnEmptyTitleAndLeavesClosingToItsOwner)
{
    const auto modal = Instantiate(Content::Parse<MessageModalController>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.MessageModalController": {{"m_titleText": "Title",
            "m_messageText": "Message", "m_closeText": "Close"}}, "children": {{"Title": {0}, "Message": {0},
            "Close": {0}}}}})",
        LABEL)));
    bool closed = false;
    // The empty title key is what hides the title. The callback passed next to last is not the one
    // behind the close button, so closed stays false to the end; the last argument, empty here,
    // is.
    modal->Initialize(m_locator, "ok", "", {}, "message", {}, Unowned([&closed] { closed = true; }), {});
    modal->Open();
    const Ref<SceneObject> root = &modal->GetSceneObject();
    EXPECT_FALSE(root->GetTransform().Find("Title")->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(TextOf(root, "Message"), "Body");
    EXPECT_EQ(TextOf(root, "Close"), "OK");
    modal->ClickClose();
    EXPECT_EQ(modal->CurrentState(), TransitionState::OpenComplete) << "no onClose, nothing happens";

    // Cloned from a modal that is already initialized and open; its own Initialize call then gives
    // the copy new keys and a new close action.
    const auto titled = Instantiate(modal);
    // The last argument binds the copy's own Close, so a click on its button takes it to
    // CloseComplete.
    titled->Initialize(m_locator, "", "title", {"you"}, "missing_key", {}, {}, {titled.Get(), &GuiController::Close});
    EXPECT_EQ(TextOf(&titled->GetSceneObject(), "Title"), "Hello you");
    EXPECT_EQ(TextOf(&titled->GetSceneObject(), "Message"), "missing_key") << "a key the table lacks shows itself";
    titled->Open();
    titled->ClickClose();
    EXPECT_EQ(titled->CurrentState(), TransitionState::CloseComplete);
    EXPECT_FALSE(closed);
}

// Follows one confirmation from opening to removal: the switcher holds at most one at a time and
// lets go of it when it has closed.
TEST_F(SocialModalsTest, TheSwitchConfirmationOpensOnceWithTheGamesTitlesAndTheDefaultTint)
{
    const auto parent = SceneObject::Create("Modals");
    const auto switcher = Instantiate(Content::Parse<SwitchAppModalController>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.SwitchAppModalController": {{"m_confirmSwitchPrefab": {}}}}})",
        ConfirmJson())));
    // "a" is the calling game, so its title, Alpha, is the one that the description leads back to.
    switcher->Initialize(m_locator, &parent->GetTransform(), "a");
    switcher->OpenConfirmSwitchController("b");
    // The second request finds a confirmation already open and adds nothing, hence the single
    // child below.
    switcher->OpenConfirmSwitchController("b");
    EXPECT_EQ(parent->GetTransform().ChildCount(), 1u);
    const auto confirmation = switcher->OpenConfirmation();
    ASSERT_TRUE(confirmation);
    const Ref<SceneObject> root = &confirmation->GetSceneObject();
    EXPECT_EQ(TextOf(root, "Title"), "Get Beta on Google Play?");
    // The marks take the target game's title, the store's name and the calling game's title, in
    // that order.
    EXPECT_EQ(TextOf(root, "Description"), "Beta on Google Play, back to Alpha");
    EXPECT_EQ(TextOf(root, "Confirm"), "Switch");
    EXPECT_EQ(TextOf(root, "Cancel"), "No");
    // The AppInfo entries above set no colour, so the button takes the default. Comparing as
    // Color32 checks whole channel values from 0 to 255 rather than floats.
    EXPECT_EQ(Color32::From(root->GetTransform().Find("Button")->GetComponent<Image>()->GetColor()),
              (Color32{255, 70, 18, 255}));

    confirmation->Cancel();
    EXPECT_FALSE(switcher->OpenConfirmation()) << "forgotten once its closing completed";
    // The switcher drops its reference as soon as the closing completes, but the object leaves its
    // parent a frame later, so the child count is read after this frame.
    RunFrames(1);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
    switcher->OpenApplication("unknown"); // Nothing to open.
}

// The second argument of Show decides whether the toast closes by itself after
// m_secondsBeforeDismiss, here 2.
TEST_F(SocialModalsTest, OneToastAtATimeDismissedByItsTimer)
{
    const auto manager = Instantiate(Content::Parse<ErrorControllerManager>(fmt::format(
        R"({{"Veltrix.Platform.CrossGameSocial.ErrorControllerManager": {{"m_errorPrefab":
            {{"Veltrix.Platform.CrossGameSocial.ErrorToastController": {{"m_errorText": "Text",
              "m_secondsBeforeDismiss": 2}}, "children": {{"Text": {}}}}}}}}})",
        LABEL)));
    manager->ForceClose(); // No toast: nothing.
    manager->Initialize(m_locator);
    manager->Show("oops", true);
    const auto toast = manager->Toast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(TextOf(&toast->GetSceneObject(), "Text"), "Something failed");
    manager->Show("title", true);
    EXPECT_EQ(manager->Toast(), toast) << "the second error is dropped";
    // 1.5 seconds are short of the 2-second limit; the further second below makes 2.5 and passes
    // it.
    RunSeconds(1.5);
    EXPECT_TRUE(manager->Toast());
    RunSeconds(1);
    EXPECT_FALSE(manager->Toast());

    manager->Show("oops", false);
    // Well past the 2 seconds, so a timer that ran in spite of the false would have removed the
    // toast.
    RunSeconds(5);
    ASSERT_TRUE(manager->Toast()) << "stays without its timer";
    manager->ForceClose();
    EXPECT_FALSE(manager->Toast());
}

// Back is shown when there is a tab before the current one, and Next when there is one after it.
TEST_F(SocialModalsTest, TheTabDotsLightOneAndShowOnlyTheButtonsThatLeadSomewhere)
{
    const auto indicator = Instantiate(Content::Parse<SelectedTabIndicator>(
        R"({"Veltrix.Platform.CrossGameSocial.SelectedTabIndicator": {"m_progressImagePrefab": {"Image": {},
              "Veltrix.Platform.CrossGameSocial.ToggleableImage": {}}, "m_progressImagesParent": "Dots",
              "m_backButton": "Back", "m_nextButton": "Next"},
            "children": {"Dots": {}, "Back": {}, "Next": {}}})"));
    indicator->SetIndex(1); // Before Initialize: nothing.
    const auto& root = indicator->GetTransform();
    // Reads the button's own active flag, so the state of its parents plays no part.
    const auto shown = [&](const char* child) { return root.Find(child)->GetSceneObject().IsActiveSelf(); };
    // Three tabs with the first selected: one dot is made for each tab, and no tab lies before
    // index 0, so Back is hidden.
    indicator->Initialize(3, 0);
    EXPECT_EQ(root.Find("Dots")->ChildCount(), 3u);
    EXPECT_FALSE(shown("Back"));
    EXPECT_TRUE(shown("Next"));
    // Index 2 is the last of three, so the two buttons swap their states.
    indicator->SetIndex(2);
    EXPECT_TRUE(shown("Back"));
    EXPECT_FALSE(shown("Next"));
    EXPECT_EQ(indicator->CurrentIndex(), 2);
}

TEST_F(SocialModalsTest, ALabelKeepsItsAuthoredKeyAndUpperCasesOnlyTableTexts)
{
    const auto label = Instantiate(Content::Parse<LocalizedText>(
        R"({"Label": {}, "UITextView": {},
            "Veltrix.Platform.CrossGameSocial.LocalizedText": {"m_key": "message", "m_toUpper": true}})"));
    // Looks the text up again on each call, so it gives what the label shows at that moment.
    const auto shown = [&] { return label->GetText()->GetLabel()->GetText(); };
    label->InitializeWithKey(m_locator, "", {"unused"});
    // The authored key "message" finds "Body", which m_toUpper turns into "BODY".
    EXPECT_EQ(shown(), "BODY") << "an empty key keeps the authored one; a text without a mark ignores arguments";
    label->SetKey("not_in_table");
    EXPECT_EQ(shown(), "not_in_table") << "the key itself, never upper-cased";
    // Unlike InitializeWithKey, SetKey takes an empty key as it is and replaces the previous one.
    label->SetKey("");
    EXPECT_EQ(label->Key(), "");
}

} // namespace
} // namespace Veltrix::Platform::CrossGameSocial
