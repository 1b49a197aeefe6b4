/*
 * Checks when an emote icon reports that it is done, and how a pool hands out and takes back such
 * icons. The icons are built from small inline layouts, one with an animator and one without,
 * because that decides whether the report comes at once or waits for the end of the animation.
 */
#include "di/Pool.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "protocol/emote/Emote.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "tests/support/ContainerTest.h"
#include "widgets/emotes/EmoteUIView.h"

namespace Tavro {
namespace {

using Emote = Protos::Emote::EmoteType;
using Animation = EmoteUIView::EmoteAnimationType;

constexpr const char* PLAIN_ICON = R"({"EmoteUIView": {"m_image": "."}, "Image": {}})";
// The parameters carry the names the view returns as its triggers. The graph has a single idle
// state, so the test itself has to announce the end of the animation.
constexpr const char* ANIMATED_ICON = R"({"EmoteUIView": {"m_image": ".", "m_animator": "."}, "Image": {},
    "Animator": {"graph": {"parameters": {"StandardEmote": "Trigger", "TargetedEmote": "Trigger"},
                           "states": [{"name": "Idle"}]}}})";

class RaidEmotesTest : public ContainerTest {
protected:
    RaidEmotesTest() { StartContainer(); }

    Ref<EmoteUIView> Icon(const char* content) { return Instantiate(Content::Parse<EmoteUIView>(content)); }
};

TEST_F(RaidEmotesTest, AnIconWithoutAnAnimationIsDoneAtOnceAndOneWithItWhenTheAnimationEnds)
{
    int finished = 0;
    // Both icons report to this one counter, so the expected numbers below add up across them: 1,
    // 2, then 3.
    const auto count = Unowned([&](Ref<EmoteUIView>) { ++finished; });
    const Ref<EmoteUIView> plain = Icon(PLAIN_ICON);
    plain->TriggerAnimation(Animation::Standard, count);
    EXPECT_EQ(finished, 1) << "no animator";

    const Ref<EmoteUIView> animated = Icon(ANIMATED_ICON);
    animated->TriggerAnimation(Animation::None, count);
    EXPECT_EQ(finished, 2) << "no animation";
    EXPECT_EQ(animated->TryGetEmoteTriggerName(Animation::TargetedEmote), "TargetedEmote");
    animated->TriggerAnimation(Animation::Standard, count);
    RunFrames(3);
    EXPECT_EQ(finished, 2);
    animated->OnEmoteAnimationFinished();
    // The second call stands for an end announced twice; the callback has been used up and the
    // counter stays at 3.
    animated->OnEmoteAnimationFinished();
    EXPECT_EQ(finished, 3) << "once, when the animation ends";
}

TEST_F(RaidEmotesTest, APooledIconShowsItsEmoteUnderTheParentItIsGiven)
{
    EmoteUIView::Pool pool;
    const Ref<SceneObject> parent = SceneObject::Create("Column");
    pool.Open(GetContainer(), {.original = Icon(PLAIN_ICON), .parent = nullptr, .initialSize = 1});
    pool.Initialize();
    // The pool is opened without a parent, so the icon's parent can come from this call alone.
    const Ref<EmoteUIView> icon = pool.Spawn(Emote::EMOTE_TYPE_WAVE, nullptr, Ref(&parent->GetTransform()));
    EXPECT_EQ(icon->Emote(), Emote::EMOTE_TYPE_WAVE);
    EXPECT_EQ(icon->GetTransform().Parent(), &parent->GetTransform());
    pool.Despawn(icon);
    // The pool starts with one icon, lends it out and has it back, so one is idle and no second
    // was made.
    EXPECT_EQ(pool.IdleCount(), 1u);

    const EmoteLogEntry none;
    EXPECT_EQ(none.ID(), 0);
    EXPECT_EQ(none.Emote(), Emote::EMOTE_TYPE_UNSET);
    EXPECT_TRUE(none.SenderCodename().empty() && none.ReceiverCodename().empty());
}

} // namespace
} // namespace Tavro
