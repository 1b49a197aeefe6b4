/*
 * Checks how JSON files become object templates, assets and scenes: references, instances with
 * overrides, error messages, and the order in which scenes come and go. Content::AddFile supplies
 * the files by name and Content::Load or Content::Parse builds them, while the scene tests go
 * through Scenes. The component Sign holds one field of each kind under test and writes its waking
 * and destruction to s_events, which the scene tests also use for finished loads.
 */
#include "engine/content/Content.h"

#include "di/Context.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/TextAsset.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/AuthoredEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Shared by all objects and tests, so the fixture clears it before each test. It shows the order
// of events across different objects and scenes.
std::vector<std::string> s_events;

// Carries the authored fields, a method for events to call, and a hook that runs after loading.
// The field loads is left out of the description, so JSON cannot set it.
struct Sign final : Component {
    static void Describe(TypeBuilder<Sign>& type)
    {
        type.Field<&Sign::text>()
            .Field<&Sign::count>()
            .Field<&Sign::other>()
            .Field<&Sign::object>()
            .Field<&Sign::note>()
            .Field<&Sign::tapped>()
            .Method<&Sign::Add>()
            .AfterLoad(&Sign::CountLoad);
    }

    void Add(int amount) { count += amount; }
    void CountLoad() { ++loads; }
    void OnAwake() override { s_events.push_back("wake " + ObjectName()); }
    void OnDestroy() override { s_events.push_back("destroy " + ObjectName()); }

    std::string text;
    int count = 0;
    // Counts runs of the AfterLoad hook, to show that an instance with overrides is finished once
    // and not once per layer of fields.
    int loads = 0;
    Ref<Sign> other;
    Ref<SceneObject> object;
    Ref<TextAsset> note;
    AuthoredEvent<> tapped;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() { s_events.clear(); }

    // Dereferences without a check, so the path must exist and its object must have a Sign.
    static Sign& SignAt(const Ref<SceneObject>& root, std::string_view path)
    {
        return *root->GetTransform().Find(path)->GetComponent<Sign>();
    }
};

TEST_F(ContentTest, ATemplateIsBuiltAsWrittenAndItsCopiesReferToThemselves)
{
    HostSettings::Set("host", "example.test");
    // Parsing builds a template, and Instantiate makes the live copy. Every check below looks at
    // the copy, so its references must point to its own parts and not to the template's.
    const auto copy = Instantiate(Content::Parse(R"({
        "name": "Shop", "layer": "UI", "position": [1, 2, 3],
        "Sign": {"text": "https://${host}/", "other": "Late:Sign#2", "note": {"text": "inline"},
                 "tapped": [{"target": "Early", "method": "Add", "argument": 5}]},
        "children": {
            "Late": {"active": false, "Sign": {}, "Sign#2": {"count": 2, "enabled": false}},
            "Early": {"Sign": {"wakeOrder": -1}}
        }})"));

    const auto sign = copy->GetComponent<Sign>();
    // Early wakes first through its wakeOrder of -1. Late is inactive and does not wake, and
    // neither does the template, which would appear without "(Clone)".
    EXPECT_THAT(s_events, ElementsAre("wake Early", "wake Shop(Clone)"));
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    // Late names no layer and takes "UI", number 5, from its parent.
    EXPECT_EQ(SignAt(copy, "Late").GetSceneObject().Layer(), 5);
    EXPECT_EQ(sign->text, "https://example.test/");
    EXPECT_EQ(sign->note->text, "inline");
    // "Late:Sign#2" means the second Sign on Late; the first one has a count of 0.
    EXPECT_EQ(sign->other->count, 2);
    EXPECT_FALSE(sign->other->IsEnabled());
    // The event was authored as a target, a method and an argument: it calls Add(5) on the copy's
    // Early, whose count goes from 0 to 5.
    sign->tapped();
    EXPECT_EQ(SignAt(copy, "Early").count, 5);
}

TEST_F(ContentTest, AReferenceMeansTheNearestObjectOfItsOwnFile)
{
    Content::AddFile("Part.json", R"({"children": {"Title": {}, "Inner": {}}})");
    // Each reference is read from Top/Left/Me. "Title" finds the one beside Me, not the one in
    // Top, nor the one inside Part, which belongs to another file. "Inner" exists in Part alone
    // and is found there. "Right/Title" may leave out the Box between them, and "@Part#Inner"
    // means the object in the file Part itself, not the instance in this tree.
    const std::pair<const char*, const char*> cases[] = {
        {".", "Top/Left/Me"},
        {"..", "Top/Left"},
        {"/", "Top"},
        {"Top", "Top"},
        {"Title", "Top/Left/Title"},
        {"Right/Title", "Top/Right/Box/Title"},
        {"/Title", "Top/Title"},
        {"Inner", "Top/Left/Me/Part/Inner"},
        {"Part/Title", "Top/Left/Me/Part/Title"},
        {"@Part#Inner", "Part/Inner"},
    };
    for (const auto& [reference, path] : cases) {
        const auto root = Content::Parse(std::string(R"({"name": "Top", "children": {
            "Title": {},
            "Right": {"children": {"Box": {"children": {"Title": {}}}}},
            "Left": {"children": {"Title": {}, "Me": {"children": {"Part": {"from": "@Part"}}, "Sign": {"object": ")")
                                         + reference + R"("}}}}}})");
        EXPECT_EQ(SignAt(root, "Left/Me").object->Path(), path) << reference;
    }
}

TEST_F(ContentTest, AnInstanceReplacesSingleFieldsAndKeepsItsOwnReferences)
{
    Content::AddFile("ui/Card.json", R"({"Sign": {"text": "card", "count": 1, "other": "Face", "object": "/"},
                                         "children": {"Face": {"Sign": {"text": "face", "count": 7}}}})");
    // A changes one field of the card, adds a child, and reaches into Face through "overrides"; B
    // is left plain for comparison.
    const auto root = Content::Parse(R"({"children": {
        "A": {"from": "@builtin/ui/Card", "Sign": {"count": 2}, "children": {"Extra": {"Sign": {}}},
              "overrides": {"Face": {"Sign": {"text": "changed", "other": "B"}}}},
        "B": {"from": "@builtin/ui/Card"}}})");

    const Sign& a = SignAt(root, "A");
    // Only count is replaced: "card" stays from the file, and the hook ran once although two
    // sources filled the fields.
    EXPECT_EQ(std::tie(a.text, a.count, a.loads), std::tuple("card", 2, 1));
    // "/" in the card means the root of the instance, so it becomes A and not the top of the outer
    // file.
    EXPECT_EQ(a.object->Name(), "A");
    EXPECT_EQ(std::tie(a.other->text, a.other->count), std::tuple("changed", 7));
    // An override is read in the file that wrote it, which is why "B" is found although the card
    // knows no such object.
    EXPECT_EQ(a.other->other, &SignAt(root, "B"));
    // B's own Face keeps its text, so overriding in A did not alter the shared card.
    EXPECT_EQ(SignAt(root, "B").other->text, "face");
    EXPECT_EQ(a.GetTransform().GetChild(1).ObjectName(), "Extra");
}

TEST_F(ContentTest, FilesAreLoadedOnceAndMayReferToEachOther)
{
    // A and B refer to each other, so a file must be known before its own references are followed,
    // or loading would never end.
    Content::AddFile("ui/A.json", R"({"Sign": {"other": "@B", "note": "@builtin/version"}})");
    Content::AddFile("ui/B.json", R"({"Sign": {"other": "@A", "object": {"Sign": {"count": 3}}}})");
    Content::AddFile("version.txt", "17\n");

    const auto a = Content::Load<Sign>("ui/A");
    // The name differs in case and still yields the object that A's reference led to.
    EXPECT_EQ(a->other, Content::Load<Sign>("UI/b"));
    EXPECT_EQ(a->other->other, a);
    // An object written in place of a reference becomes a template of its own, which can be
    // copied.
    EXPECT_EQ(Instantiate(a->other->object)->GetComponent<Sign>()->count, 3);
    EXPECT_EQ(a->note->text, Content::LoadText("version"));
    // Asking for the wrong type, or for a text that does not exist, gives an empty result and no
    // exception.
    EXPECT_FALSE(Content::Load<TextAsset>("ui/A"));
    EXPECT_FALSE(Content::LoadText("missing"));
}

TEST_F(ContentTest, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind)
{
    Content::AddFile("Good.json", R"({"Sign": {"note": {}}})");
    Content::AddFile("Broken.json", R"({"Sign": {"count": "many"}})");
    // Each pair holds the text of Bad.json and a part of the expected message. Most messages lead
    // from the object through the component to the field, as in "Sign.tapped[0]".
    const std::pair<const char*, const char*> cases[] = {
        {"{\n]", "builtin/Bad.json: parse error at line 2"},
        {"[]", "builtin/Bad.json: the top: expected an object"},
        {R"({"children": {"A": {"Sigh": {}}}})", "builtin/Bad.json: A.Sigh: unknown type 'Sigh'"},
        {R"({"TextAsset": {}})", "TextAsset is no component"},
        {R"({"Sign#2": {}})", "cannot have a Sign number 2"},
        {R"({"colour": 1})", "colour: unknown member"},
        {R"({"layer": "Sky"})", "unknown layer 'Sky'"},
        {R"({"Sign": {"other": "@Good", "txet": ""}})", "Bad.json: Sign.txet: unknown field 'txet' of Sign"},
        {R"({"Sign": {"note": {"size": 1}}})", "Sign.note.size: unknown field"},
        {R"({"Sign": {"tapped": [{"target": ".", "method": "Nope"}]}})", "Sign.tapped[0]: unknown method 'Nope'"},
        {R"({"Sign": {"other": "Nobody"}})", "Sign.other: unknown object 'Nobody'"},
        {R"({"Sign": {"other": ".."}})", "leads out of the file"},
        {R"({"Sign": {"other": "A"}, "children": {"A": {}}})", "'A' is no Sign"},
        {R"({"Sign": {"object": "A"}, "children": {"A": {}, "A": {}}})", "'A' could be"},
        {R"({"Sign": {"other": "@Missing"}})", "unknown file 'builtin/Missing'"},
        {R"({"Sign": {"other": "@ui/shop/Card"}})", "the bundle 'ui/shop' is not open"},
        {R"({"Sign": {"other": "@Broken"}})", "builtin/Broken.json: Sign.count: expected a whole number"},
        {R"({"Sign": {"text": "${unset}"}})", "Sign.text: The host supplies no setting"},
        {R"({"from": "@Good", "overrides": {"Nobody": {}}})", "unknown object 'Nobody'"},
        {R"({"children": {"A": {"from": "@Bad"}}})", "an instance of itself"},
        {R"({"$type": "Sign"})", "Sign is no asset"},
    };
    for (const auto& [text, message] : cases) {
        Content::AddFile("Bad.json", text);
        // Loading twice shows that the first failure leaves no half-built file behind, which the
        // second attempt might return as if it were complete.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT([] { Content::Load<SceneObject>("Bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        // Covers files that loaded well along the way too: Good is complete when "txet" fails, yet
        // it and its note must go as well.
        EXPECT_EQ(Scenes::Templates().RootObjects().size() + Assets::Count(), 0u) << text;
    }
    EXPECT_TRUE(Content::Load<Sign>("Good")->note);
}

// Starts in Boot, which has no SceneContext. The settings tie the root object to that component,
// so no Root exists until a scene such as Map or Fight brings one.
class SceneLoadingTest : public ContentTest {
protected:
    SceneLoadingTest()
    {
        Content::AddFile("settings.json", R"({"scenes": ["s/Boot", "s/Map", "s/Fight", "s/Bad"],
                                              "root": "Root", "rootFor": "SceneContext"})");
        Content::AddFile("Root.json", R"({"RootContext": {}, "Sign": {}})");
        Content::AddFile("s/Boot.scene.json", R"({"Splash": {"Sign": {"note": {}}}})");
        Content::AddFile("s/Map.scene.json",
                         R"({"Ground": {"Sign": {"object": "/Sky"}}, "Sky": {"SceneContext": {}}})");
        Content::AddFile("s/Fight.scene.json", R"({"Arena": {"SceneContext": {}, "Sign": {}}})");
        Content::AddFile("s/Bad.scene.json", R"({"Half": {"Sign": {"other": "Nobody"}}})");
        // Subscribed before Boot is loaded, so its "loaded" entry opens the log together with
        // Splash.
        Scenes::SceneLoaded() += [](Scene& scene, SceneLoadMode) { s_events.push_back("loaded " + scene.Name()); };
        Scenes::Load("Boot");
    }
};

TEST_F(SceneLoadingTest, AHeldLoadWaitsAndThenTheOldSceneDiesBeforeTheNewWakes)
{
    // Scenes can be named by their position in the settings: 1 is Map.
    const SceneOperation load = Scenes::LoadAsync(1);
    load.AllowActivation(false);
    const Task<> end = load.ToTask();
    // Ten frames are enough to prepare the scene, but while activation is withheld the progress
    // stays at READY_PROGRESS and Boot lives on untouched.
    RunFrames(10);
    EXPECT_EQ(load.Progress(), SceneOperation::READY_PROGRESS);
    EXPECT_TRUE(end.IsRunning());
    // Empties the log while checking it, so the next check sees only what the activation caused.
    EXPECT_THAT(std::exchange(s_events, {}), ElementsAre("wake Splash", "loaded Boot"));

    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(end.HasSucceeded());
    // The whole change happens in one frame: the old scene is destroyed, then the root is made,
    // then the new scene wakes, and the load is reported last.
    EXPECT_THAT(s_events, ElementsAre("destroy Splash", HasSubstr("wake Root"), "wake Ground", "loaded Map"));
    EXPECT_EQ(Scenes::Active().Name(), "Map");
    EXPECT_NE(Di::Contexts::Of(Scenes::Active()), Di::Contexts::Root());
    // The one asset without a user is the note that was written inline on Splash.
    EXPECT_EQ(Assets::UnloadUnused(), 1);
}

TEST_F(SceneLoadingTest, AnAdditiveSceneComesAndGoesAndTheRootIsMadeOnce)
{
    // Map has a SceneContext, so the root is made here, and clearing the log drops its entry.
    // Fight has one too, and a second Root would show up in the list below.
    Scenes::Load("Map");
    s_events.clear();
    Scenes::LoadAsync("Fight", SceneLoadMode::Additive);
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("Fight")); }));
    // An additive scene does not become the active one.
    EXPECT_EQ(Scenes::Active().Name(), "Map");

    const SceneOperation unload = Scenes::UnloadAsync("Fight");
    ASSERT_TRUE(RunUntil([&] { return unload.IsDone(); }));
    EXPECT_THAT(s_events, ElementsAre("wake Arena", "loaded Fight", "destroy Arena"));
    // Fight is already gone, so there is nothing to unload and the operation is empty.
    EXPECT_FALSE(Scenes::UnloadAsync("Fight"));
}

TEST_F(SceneLoadingTest, AFailedLoadEndsAndKeepsTheOldScene)
{
    // An unknown name is refused at once with an empty operation and one logged error, whereas the
    // faulty file below gives a real operation that runs and then fails.
    EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));
    EXPECT_EQ(TakeErrors("'Nowhere' is neither built in"), 1);

    const SceneOperation load = Scenes::LoadAsync("Bad");
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    EXPECT_TRUE(load.HasFailed());
    EXPECT_EQ(TakeErrors("builtin/s/Bad.scene.json: Half.Sign.other"), 1);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre(Scenes::Find("Boot")));
    // Half never woke and Splash was never destroyed, so the old scene is given up only once the
    // new one has been built without a fault.
    EXPECT_THAT(s_events, ElementsAre("wake Splash", "loaded Boot"));
}

} // namespace
} // namespace Engine
