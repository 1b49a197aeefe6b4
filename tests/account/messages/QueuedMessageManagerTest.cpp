/*
 * Drives the message queue with scripted scene, screen and tutorial states, and records which
 * action ran in which frame. A test usually fires the bundle signals, queues actions, runs frames
 * and compares the record with the order it expects. A message leaves when the map is active, no
 * view blocks and the tutorial is not active; waiting ones go by authored priority, at least a
 * second apart. Messages queued before the bundles arrive are kept until then.
 */
#include "account/messages/QueuedMessageManager.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "engine/content/Content.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/SignalTest.h"
#include "ui/api/screens/IUIManager.h"

namespace Tavro {
namespace {

using Type = MessagePriorityType;

/// The main scene, as the test sets it: the map, active, at first.
class HeldScenes final : public ISceneManager, public ISceneStateManager {
public:
    std::shared_ptr<Scene> CurrentMainScene() const override { return nullptr; }
    std::shared_ptr<Scene> PreviousMainScene() const override { return nullptr; }
    std::shared_ptr<Scene> StartupScene() const override { return nullptr; }
    bool IsChangingScenes() const override { return false; }
    bool IsSceneActive(SceneID id) const override { return id == scene; }
    void LoadAdditiveScene(SceneID) override {}
    void UnloadAdditiveScene(SceneID) override {}
    void ChangeScene(SceneID) override {}
    std::shared_ptr<Scene> GetScene(std::string_view) const override { return nullptr; }
    std::shared_ptr<Scene> GetScene(SceneID) const override { return nullptr; }
    bool CurrentSceneIs(SceneID id) const override { return id == scene; }
    bool CurrentSceneHasTag(SceneTag) const override { return false; }

    SceneState CurrentSceneState() const override { return state; }
    SceneState GetSceneState(SceneID id) const override { return id == scene ? state : SceneState::None; }
    void SetSceneState(SceneID, SceneState) override {}
    bool ShouldShowIntro(SceneID, bool&) const override { return false; }
    bool ShouldShowIntro(SceneID) const override { return false; }
    void TryStartIntro() override {}
    void SetIsUsingAlternateIntro(SceneID, bool) override {}

    // Tests write these two directly, and both interfaces answer from them. Moving to Combat
    // therefore also makes the map's own state None, even while state still says Active.
    SceneID scene = SceneID::Map;
    SceneState state = SceneState::Active;
};

/// No screen on record; blocked as the test sets it.
class HeldUI final : public IUIManager {
public:
    Ref<UIViewController> CurrentViewController() const override { return nullptr; }
    void ClearWindows() override {}
    bool ViewIsBlocked() const override { return isBlocked; }

    bool isBlocked = false;
};

/// The manager with the map in front of the player and the bundles arrived; the authored order puts the inbox
/// before the news, and lacks the login bonus.
class QueuedMessageManagerTest : public SignalTest {
protected:
    QueuedMessageManagerTest()
    {
        Declare<LocalizationStringBundlesDidUpdateSignal, BaseAssetBundlesDidDownloadSignal,
                FTUEAssetBundlesDidDownloadSignal>();
        Container& container = GetContainer();
        container.BindInstance<IFTUEState>(m_ftue);
        container.BindInstance<ISceneManager>(m_scenes);
        // The same object as above, so the current scene and its state cannot disagree.
        container.BindInstance<ISceneStateManager>(m_scenes);
        container.BindInstance<IUIManager>(m_ui);
        container.BindInstance(Content::Parse<MessagePriorities>(
            R"({"$type": "MessagePriorities", "m_priorities": ["InboxNotification", "News", "NarrativeNotification"]})"));
        container.Bind<QueuedMessageManager>().WithInterfaces().AsOwnClass();
        StartContainer();
        m_manager = Resolve<QueuedMessageManager>();
    }

    // The flag picks which asset bundle arrives; either one, together with the strings, is enough
    // to let messages leave.
    void BundlesArrive(bool ftue = false)
    {
        Bus().Fire<LocalizationStringBundlesDidUpdateSignal>();
        if (ftue)
            Bus().Fire<FTUEAssetBundlesDidDownloadSignal>();
        else
            Bus().Fire<BaseAssetBundlesDidDownloadSignal>();
    }

    /// The action records its name and the frame it ran in.
    void Queue(Type type, std::string name)
    {
        // The name is copied because the action may run long after this call has returned. The
        // frame is read when the action runs, not when it is queued.
        m_manager->QueueMessage(type, Unowned([this, name] { m_released.push_back({name, m_frame}); }));
    }

    std::vector<std::string> Released() const
    {
        std::vector<std::string> names;
        for (const auto& [name, frame] : m_released)
            names.push_back(name);
        return names;
    }

    void RunFor(double seconds)
    {
        // Rounds down to whole frames. The counter moves after each frame, so an action released
        // during a frame records the number of frames finished before it.
        for (int frames = int(seconds / Runtime::SIMULATED_FRAME_SECONDS); frames > 0; --frames) {
            RunFrames();
            ++m_frame;
        }
    }

    /// The seconds between the releases of the two.
    double SecondsBetween(size_t first, size_t second) const
    {
        // Using at() makes a missing release throw instead of reading past the end of the record.
        return (m_released.at(second).second - m_released.at(first).second) * Runtime::SIMULATED_FRAME_SECONDS;
    }

    FixedFTUEState m_ftue;
    HeldScenes m_scenes;
    HeldUI m_ui;
    Ref<QueuedMessageManager> m_manager;
    std::vector<std::pair<std::string, int>> m_released;
    int m_frame = 0;
};

TEST_F(QueuedMessageManagerTest, MessagesHeldByTheTutorialLeaveInTheAuthoredOrderOneASecond)
{
    BundlesArrive();
    m_ftue.isActive = true;
    Queue(Type::NarrativeNotification, "chat");
    Queue(Type::LoginBonus, "bonus");
    Queue(Type::News, "news");
    Queue(Type::InboxNotification, "gift");
    // The kind missing from the authored list is reported once, already while it is being queued,
    // as no frame has run yet. It is still kept and released later.
    EXPECT_EQ(1, TakeErrors("Message Priority type LoginBonus does not exist"));
    RunFor(3);
    EXPECT_TRUE(m_released.empty()) << "the tutorial holds them";

    m_ftue.isActive = false;
    // Four messages have three gaps of about a second between them, so six seconds leave room for
    // the last.
    RunFor(6);
    // They were queued as chat, bonus, news, gift; the authored list turns that into gift, news,
    // chat, and the unlisted bonus follows.
    EXPECT_EQ(Released(), (std::vector<std::string>{"gift", "news", "chat", "bonus"})) << "a kind not listed goes last";
    EXPECT_EQ(m_manager->QueuedCount(), 0u);
    ASSERT_EQ(m_released.size(), 4u);
    for (size_t i = 1; i < m_released.size(); ++i) {
        EXPECT_GE(SecondsBetween(i - 1, i), 1.0) << "at most one a second, at " << i;
        EXPECT_LE(SecondsBetween(i - 1, i), 1.1) << "and the next follows soon after, at " << i;
    }
}

TEST_F(QueuedMessageManagerTest, AMessageRunsAtOnceWhenFreeAndTheNextWaitsOutTheSecond)
{
    // Uses the tutorial's asset bundle instead of the base one, so this test also covers the other
    // way of opening the queue.
    BundlesArrive(true);
    Queue(Type::News, "first");
    // No frame has run since the message was queued, so the action can only have run inside
    // QueueMessage.
    EXPECT_EQ(Released(), (std::vector<std::string>{"first"})) << "inside the call";
    RunFor(0.5);
    Queue(Type::InboxNotification, "second");
    EXPECT_EQ(m_manager->QueuedCount(), 1u);
    // This makes 0.95 seconds since the first release, just short of the limit; the 0.1 after it
    // makes 1.05, just past it.
    RunFor(0.45);
    EXPECT_EQ(Released().size(), 1u) << "not before a second after the first";
    RunFor(0.1);
    EXPECT_EQ(Released(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(QueuedMessageManagerTest, NothingLeavesWhileAnythingStandsInTheWay)
{
    struct Case {
        const char* name;
        // Called with true it puts the obstacle up, with false it takes it away again, so each row
        // leaves the way clear for the next.
        std::function<void(bool)> block;
    };
    const Case cases[] = {
        {"a blocking view", [this](bool on) { m_ui.isBlocked = on; }},
        {"the tutorial", [this](bool on) { m_ftue.isActive = on; }},
        {"a loading scene", [this](bool on) { m_scenes.state = on ? SceneState::Loading : SceneState::Active; }},
        {"another scene", [this](bool on) { m_scenes.scene = on ? SceneID::Combat : SceneID::Map; }},
    };
    BundlesArrive();
    int released = 0;
    for (const Case& test : cases) {
        // Waits out the second since the previous row's release, so that the obstacle alone can be
        // what holds the next message.
        RunFor(1.2);
        test.block(true);
        Queue(Type::News, test.name);
        RunFor(3);
        EXPECT_EQ(Released().size(), size_t(released)) << test.name << " holds it";
        test.block(false);
        RunFor(1.2);
        // The count runs on through the rows: the first expects 0 while held and 1 once free, the
        // second 1 and then 2.
        ASSERT_EQ(Released().size(), size_t(++released)) << "released once " << test.name << " has gone";
        EXPECT_EQ(Released().back(), test.name);
    }
}

TEST_F(QueuedMessageManagerTest, NothingLeavesBeforeTheStringsAndABundleHaveArrived)
{
    Queue(Type::News, "news");
    RunFor(2);
    Bus().Fire<LocalizationStringBundlesDidUpdateSignal>();
    RunFor(2);
    EXPECT_TRUE(m_released.empty()) << "the strings alone";
    Bus().Fire<FTUEAssetBundlesDidDownloadSignal>();
    RunFor(1.2);
    EXPECT_EQ(Released(), (std::vector<std::string>{"news"}));
}

TEST_F(QueuedMessageManagerTest, AnActionThatQueuesAMessageOfHigherPriorityLeavesItself)
{
    BundlesArrive();
    // With the way free, the news would run inside its own QueueMessage call, before the chat was
    // queued. Blocking first gets both into the queue.
    m_ui.isBlocked = true;
    // The gift outranks the news and is queued while the news is still running. The manager must
    // drop the message it ran, not whichever stands first afterwards, or the gift would be lost
    // and the news would run again.
    m_manager->QueueMessage(Type::News, Unowned([this] {
                                m_released.push_back({"news", m_frame});
                                Queue(Type::InboxNotification, "gift");
                            }));
    Queue(Type::NarrativeNotification, "chat");
    m_ui.isBlocked = false;
    RunFor(5);
    EXPECT_EQ(Released(), (std::vector<std::string>{"news", "gift", "chat"}))
        << "the news leaves; the gift it queued goes next";
    EXPECT_EQ(m_manager->QueuedCount(), 0u);
}

} // namespace
} // namespace Tavro
