/*
 * Tests the companion reveals and the inspect view against a model factory whose deliveries the
 * test controls. Small scene descriptions are registered as content; a test instantiates one, asks
 * it for a companion, and then releases the model at the moment it wants to examine. This makes
 * overlapping requests and owners destroyed during a load repeatable. Cartridge events are sent by
 * hand through their listener, while the map reveal is driven by markers on its timelines, so
 * there the amount of time run decides which part has been reached.
 */
#include "companions/reveal/TinkrelReveal.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "protocol/Protos.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "robots/tinkrels/TinkrelInspectHelper.h"
#include "robots/tinkrels/TinkrelRevealCartridgeEventListener.h"
#include "tests/support/SignalTest.h"
#include "widgets/tinkrels/TinkrelHalvorn.h"

#include <deque>

namespace Tavro {
namespace {

/// A companion with its inspect pose: a timeline that raises its body.
constexpr std::string_view COMPANION = R"({
    "CharacterModel": {"m_animator": "Rig"},
    "TimelinePlayer": {},
    "TinkrelInspectHelper": {"m_characterModel": ".", "m_playableDirector": ".",
                             "m_inspectTimeline": {"length": 1, "curves": [
                                 {"path": "Rig", "field": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}},
    "children": {"Rig": {"Animator": {}}}})";

/// The map's reveal: a stage that each timeline moves, and markers that end each part.
constexpr std::string_view REVEAL = R"({
    "TimelinePlayer": {},
    "TinkrelReveal": {
        "m_tinkrelStage": "Content/Stage", "m_content": "Content", "m_director": ".", "m_cameraRoot": "Content/Cameras",
        "m_introTimeline": {"length": 1, "curves": [{"path": "Content/Stage", "field": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}],
                            "events": [{"time": 0.5, "method": "OnIntroComplete"}, {"time": 0.9, "method": "OnEmoteComplete"}]},
        "m_keepTimeline": {"length": 1, "curves": [{"path": "Content/Stage", "field": "position", "keys": [[0, [0, 2, 0]], [1, [0, 5, 0]]]}],
                           "events": [{"time": 0.9, "method": "TinkrelCollectionSequenceComplete"}]},
        "m_salvageTimeline": {"length": 1, "curves": [{"path": "Content/Stage", "field": "scale", "keys": [[0, [3, 3, 3]], [1, [0.1, 0.1, 0.1]]]}],
                              "events": [{"time": 0.9, "method": "TinkrelCollectionSequenceComplete"}]}
    },
    "children": {"Content": {"children": {"Stage": {}, "Cameras": {}}}}})";

/// A cartridge that opens on "Open" and sends its transform event when the test says.
constexpr std::string_view CARTRIDGE = R"({
    "TinkrelRevealCartridge": {"m_cartridgeAnimator": "Cartridge", "m_tinkrelContainer": "Stand", "m_eventListener": "Cartridge"},
    "children": {"Stand": {},
                 "Cartridge": {"TinkrelRevealCartridgeEventListener": {},
                               "Animator": {"graph": {"parameters": {"Open": "Trigger"}, "states": [{"name": "Closed"}]}}}}})";

/// The companion standing in its cartridge: both take "Reveal", and an effect starts with them.
constexpr std::string_view MODEL_REVEAL = R"({
    "TinkrelRevealModel": {"m_cartridgeAnimator": "Cartridge", "m_tinkrelContainer": "Stand", "m_eventListener": "Cartridge",
                           "m_effect": "Effect"},
    "children": {"Stand": {}, "Effect": {"active": false},
                 "Cartridge": {"TinkrelRevealCartridgeEventListener": {},
                               "Animator": {"graph": {"parameters": {"Reveal": "Trigger"}, "states": [{"name": "Closed"}]}}}}})";

/// Models that arrive when the test releases them, in the order asked for.
class HeldTinkrelFactory final : public TinkrelFactory {
public:
    // Deliver instantiates the model through this container, so it has to be injected before a
    // request is released.
    static void Describe(TypeBuilder<HeldTinkrelFactory>& type) { type.Inject(&HeldTinkrelFactory::m_container); }

    // The requested kind is ignored, since every request ends in the same "Companion" content. The
    // task stays pending until Release reaches this request, which lets a test hold several loads
    // open together.
    Task<Ref<CharacterModel>> Create(std::optional<Protos::Tinkrel::Tinkrel>, Ref<Transform> parent,
                                     std::optional<Protos::Tinkrel::TinkrelV3Type>) override
    {
        m_waiting.push_back({TaskSource<bool>(), parent});
        return Deliver(this, m_waiting.back().source.ToTask(), parent);
    }

    /// Delivers the oldest waiting model, or none.
    void Release(bool withModel = true)
    {
        // The source is copied and its request removed before the result is set, so code that
        // resumes on the result finds the queue already advanced. At least one request has to be
        // waiting, because front() on an empty deque is undefined. Passing false completes the
        // request with a null model.
        const TaskSource<bool> source = m_waiting.front().source;
        m_waiting.pop_front();
        source.SetResult(withModel);
    }

    size_t Waiting() const { return m_waiting.size(); }
    int Delivered() const { return m_delivered; }

private:
    struct Request {
        TaskSource<bool> source;
        Ref<Transform> parent;
    };

    // Being static with by-value parameters, the coroutine keeps its own copies across the wait
    // and does not depend on a raw this pointer. The factory reference is checked again after
    // resuming, because the factory may have gone meanwhile.
    static Task<Ref<CharacterModel>> Deliver(Ref<HeldTinkrelFactory> self, Task<bool> released, Ref<Transform> parent)
    {
        const bool withModel = co_await released;
        if (!self || !withModel)
            co_return nullptr;
        // This counts models built, not models that survive. Tests use it to tell a model that was
        // created and then destroyed from one that never existed.
        ++self->m_delivered;
        co_return self->m_container->Instantiate(Content::Load<CharacterModel>("Companion"), parent);
    }

    Ref<Container> m_container;
    std::deque<Request> m_waiting;
    int m_delivered = 0;
};

// Registers the scene descriptions, puts the held factory in place of the real one and declares
// the signals the tests record or fire, all before the container starts.
class TinkrelRevealTest : public SignalTest {
protected:
    void SetUp() override
    {
        Content::AddFile("Companion.json", COMPANION);
        Content::AddFile("Reveal.json", REVEAL);
        Content::AddFile("Cartridge.json", CARTRIDGE);
        Content::AddFile("ModelReveal.json", MODEL_REVEAL);
        // Bound under the base type, so code that asks for a TinkrelFactory receives this one; the
        // fixture casts it back to reach Release.
        GetContainer().Bind<HeldTinkrelFactory>().As<TinkrelFactory>();
        Declare<TinkrelCollectionIntroSequenceDidFinishSignal, TinkrelCollectionDidFinishSignal,
                TinkrelCollectionAnimationDidFinishSignal>();
        StartContainer();
        factory = Resolve<TinkrelFactory>().As<HeldTinkrelFactory>();
    }

    // Lists the companions in the scene, hidden ones included, since a cartridge keeps its model
    // inactive at first. Objects already marked for destruction are left out because they can
    // still be found until the destruction is carried out.
    static std::vector<Ref<CharacterModel>> Models()
    {
        std::vector<Ref<CharacterModel>> models;
        for (const Ref<CharacterModel>& model : Scenes::FindComponents<CharacterModel>(true))
            if (!model->GetSceneObject().IsBeingDestroyed())
                models.push_back(model);
        return models;
    }

    Ref<HeldTinkrelFactory> factory;
};

TEST_F(TinkrelRevealTest, ACartridgeShowsOnlyTheNewestModelAndOnlyOnceItHasTransformed)
{
    const Ref<TinkrelRevealCartridge> cartridge =
        GetContainer().Instantiate(Content::Load<TinkrelRevealCartridge>("Cartridge"));
    // Both requests are open before either model arrives. Releases follow request order, so the
    // first one delivers the model for 1000, which the request for 1001 has already replaced.
    cartridge->RevealTinkrel(Protos::Tinkrel::Tinkrel(1000));
    cartridge->RevealTinkrel(Protos::Tinkrel::Tinkrel(1001));
    factory->Release();
    factory->Release();
    RunFrames(2);
    ASSERT_EQ(Models().size(), 1u) << "the first model is destroyed when it arrives";
    const Ref<CharacterModel> model = Models().front();
    // Thirty further frames show that passing time alone does not reveal the model; only the event
    // below does.
    RunFrames(30);
    EXPECT_FALSE(model->GetSceneObject().IsActiveSelf()) << "hidden until the cartridge has transformed";
    EXPECT_EQ(model->GetSceneObject().Layer(), 13);

    // The cartridge's animation graph has just a "Closed" state and would not send this event by
    // itself, so the test calls the listener directly.
    cartridge->GetTransform()
        .Find("Cartridge")
        ->GetSceneObject()
        .GetComponent<TinkrelRevealCartridgeEventListener>()
        ->OnCartridgeTransformedEvent();
    RunFrames(2);
    EXPECT_TRUE(model->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(model->GetComponent<Engine::TimelinePlayer>()->State(), Engine::PlayState::Playing)
        << "it plays its inspect pose at once";
}

TEST_F(TinkrelRevealTest, ACartridgeDestroyedWhileItsModelLoadsLeavesNoModel)
{
    const Ref<TinkrelRevealCartridge> cartridge =
        GetContainer().Instantiate(Content::Load<TinkrelRevealCartridge>("Cartridge"));
    cartridge->RevealTinkrel(Protos::Tinkrel::Tinkrel(1000));
    Destroy(&cartridge->GetSceneObject());
    // The frame lets the destruction take effect first, so the model arrives for a cartridge that
    // is really gone.
    RunFrames(1);
    factory->Release();
    RunFrames(2);
    EXPECT_TRUE(Models().empty());
}

TEST_F(TinkrelRevealTest, AModelRevealShowsItsCompanionUntilTheCartridgeHasTransformedAndThenSaysSo)
{
    auto& finished = Record<TinkrelCollectionAnimationDidFinishSignal>();
    const Ref<TinkrelRevealModel> reveal = GetContainer().Instantiate(Content::Load<TinkrelRevealModel>("ModelReveal"));
    reveal->Initialize(Protos::Tinkrel::Tinkrel(1000));
    factory->Release();
    RunFrames(1);
    const Ref<CharacterModel> model = reveal->Model();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->GetSceneObject().IsActiveSelf()) << "standing in its cartridge from the start";
    EXPECT_EQ(model->GetSceneObject().Layer(), 13);
    // Here the companion is visible before the reveal and its inspect timeline only supplies a
    // pose, whereas the plain cartridge above starts the timeline when it shows its model.
    EXPECT_NE(model->GetComponent<Engine::TimelinePlayer>()->State(), Engine::PlayState::Playing)
        << "posed for inspection, not playing";

    const Ref<Transform> cartridge = reveal->GetTransform().Find("Cartridge");
    reveal->RevealCard();
    // "Reveal" is a trigger, yet it can still be read as set, because the graph has no transition
    // that would consume it.
    EXPECT_TRUE(cartridge->GetSceneObject().GetComponent<Engine::Animator>()->GetBool(AnimatorName("Reveal")));
    EXPECT_TRUE(model->Animator()->GetBool(AnimatorName("Reveal")));
    EXPECT_TRUE(reveal->GetTransform().Find("Effect")->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(finished.empty()) << "the reveal ends with the cartridge's own event";

    // No frame is run after this call, so hiding both objects and firing the signal have to happen
    // within the event itself.
    cartridge->GetSceneObject().GetComponent<TinkrelRevealCartridgeEventListener>()->OnCartridgeTransformedEvent();
    EXPECT_FALSE(model->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(cartridge->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(TinkrelRevealTest, AModelRevealDestroyedWhileItsModelLoadsShowsNoModel)
{
    const Ref<TinkrelRevealModel> reveal = GetContainer().Instantiate(Content::Load<TinkrelRevealModel>("ModelReveal"));
    reveal->Initialize(Protos::Tinkrel::Tinkrel(1000));
    Destroy(&reveal->GetSceneObject());
    RunFrames(1);
    factory->Release();
    RunFrames(2);
    // Only visibility is checked: a late model may still exist as long as nothing in the active
    // hierarchy shows it. The loop also passes when there is no model at all.
    for (const Ref<CharacterModel>& model : Models())
        EXPECT_FALSE(model->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(TinkrelRevealTest, TheMapRevealPlaysItsPartsAndRewindsEverythingAfterTheDelay)
{
    auto& introsFinished = Record<TinkrelCollectionIntroSequenceDidFinishSignal>();
    const Ref<TinkrelReveal> reveal = GetContainer().Instantiate(Content::Load<TinkrelReveal>("Reveal"));
    const Ref<Transform> stage = reveal->GetTransform().Find("Content/Stage");
    const auto director = reveal->GetComponent<Engine::TimelinePlayer>();
    reveal->InitializeTinkrel(Protos::Tinkrel::TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1);
    factory->Release();
    // The model is on the reveal as soon as Release returns, without a frame between; only the
    // start of the intro is put off.
    ASSERT_TRUE(reveal->TinkrelModel());
    EXPECT_NE(director->State(), Engine::PlayState::Playing) << "the intro waits a frame";
    RunFrames(1);
    EXPECT_EQ(director->State(), Engine::PlayState::Playing) << "with no camera blend to wait for";

    // The intro lasts one second. Running 0.7 s passes its marker at 0.5, which starts the emote;
    // another 0.4 s passes the one at 0.9, which reports the intro sequence as finished.
    RunSeconds(0.7);
    EXPECT_EQ(reveal->TinkrelModel()->GetComponent<Engine::TimelinePlayer>()->State(), Engine::PlayState::Playing)
        << "the emote follows the intro";
    RunSeconds(0.4);
    EXPECT_EQ(introsFinished.size(), 1u);

    // DidKeep selects the keep timeline, which moves the stage from height 2 to 5. The intro never
    // lifts it above 1, so a height over 2 can only come from the keep part.
    Bus().Fire(TinkrelCollectionDidFinishSignal{.DidKeep = true});
    RunSeconds(1);
    EXPECT_GT(stage->LocalPosition().y, 2) << "the keep timeline";
    EXPECT_FALSE(reveal->GetTransform().Find("Content/Cameras")->GetSceneObject().IsActiveSelf());
    // The keep timeline's end marker is at 0.9 s, so about 0.1 s of the delay has passed here and
    // the model must remain. After 1.5 s more the delay has to be over.
    EXPECT_TRUE(reveal->TinkrelModel()) << "until the delay has passed";
    RunSeconds(1.5);
    EXPECT_FALSE(reveal->TinkrelModel());
    EXPECT_TRUE(Models().empty());
    EXPECT_FALSE(reveal->GetTransform().Find("Content")->GetSceneObject().IsActiveSelf());
    // The order of rewinding shows in the position: the keep timeline's first frame would leave
    // the stage at height 2, and the intro's brings it back to 0. The salvage timeline moves only
    // the scale, which no other timeline touches, so its starting 3 remains.
    EXPECT_EQ(stage->LocalPosition(), Vector3::Zero()) << "the intro's first frame, rewound last";
    EXPECT_EQ(stage->LocalScale(), Vector3(3, 3, 3)) << "the salvage timeline's first frame";
}

TEST_F(TinkrelRevealTest, ANewRevealDropsTheModelOnStageAndALateOne)
{
    const Ref<TinkrelReveal> reveal = GetContainer().Instantiate(Content::Load<TinkrelReveal>("Reveal"));
    const auto kind = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_FIRST_COMPANION_ABILITY_1;
    reveal->InitializeTinkrel(kind);
    factory->Release();
    RunFrames(1);
    // This reference is kept to watch the model on stage; it tests false once that model has been
    // destroyed.
    const Ref<CharacterModel> first = reveal->TinkrelModel();
    // Two requests follow each other with no release between, so the earlier becomes outdated
    // while loading. Of the three models built in this test, only the last may remain.
    reveal->InitializeTinkrel(kind);
    reveal->InitializeTinkrel(kind);
    factory->Release();
    factory->Release();
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models().front(), reveal->TinkrelModel());
}

TEST_F(TinkrelRevealTest, ACompanionViewShowsOnlyItsNewestRequestInItsInspectPose)
{
    const Ref<TinkrelHalvorn> view =
        GetContainer().Instantiate(Content::Parse<TinkrelHalvorn>(R"({"TinkrelHalvorn": {}})"));
    view->ConfigureAsync(Protos::Tinkrel::Tinkrel(1000));
    view->ConfigureAsync(Protos::Tinkrel::Tinkrel(1001));
    factory->Release(); // The older model arrives first: it is not attached.
    RunFrames(2);
    // The outdated model must not fill the view even for a while, although the newer one has not
    // arrived yet.
    EXPECT_FALSE(view->InstantiatedObject());
    EXPECT_FALSE(view->InspectHelper());
    factory->Release();
    RunFrames(2);
    ASSERT_TRUE(view->InspectHelper());
    EXPECT_EQ(view->InstantiatedObject(), Ref(&view->InspectHelper()->GetSceneObject()));
    EXPECT_EQ(view->InspectHelper()->GetComponent<Engine::TimelinePlayer>()->State(), Engine::PlayState::Playing);
    // Both models were built, so finding a single one in the scene means the older was destroyed,
    // not skipped.
    EXPECT_EQ(factory->Delivered(), 2);
    EXPECT_EQ(Models(), std::vector{view->InspectHelper()->GetComponent<CharacterModel>()}) << "the older model went";
}

TEST_F(TinkrelRevealTest, AModelArrivingAfterItsCompanionViewWentIsDestroyed)
{
    const Ref<TinkrelHalvorn> view =
        GetContainer().Instantiate(Content::Parse<TinkrelHalvorn>(R"({"TinkrelHalvorn": {}})"));
    view->ConfigureAsync(Protos::Tinkrel::Tinkrel(1000));
    Destroy(&view->GetSceneObject());
    RunFrames(1);
    factory->Release();
    RunFrames(2);
    // A delivery count of one proves that the model was created after the view had gone, so the
    // empty scene below is the result of a clean-up and not of a load that never finished.
    EXPECT_EQ(factory->Delivered(), 1);
    EXPECT_TRUE(Models().empty());
}

} // namespace
} // namespace Tavro
