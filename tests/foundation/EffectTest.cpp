/*
 * Plays an effect built from sparks, a sound and a timeline, and checks when the effect removes
 * itself under different activation and destruction settings. Spawn assembles a template, reads
 * the authored fields into it and returns a live copy, so settings have to be in place before the
 * copy is made. The rest covers how an identifier is stored and how an animator handle follows its
 * name.
 */
#include "foundation/tarrow/effects/Effect.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/effects/EffectEmitters.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "tests/support/EngineTest.h"

namespace Tarrow {
namespace {

class EffectTest : public EngineTest {
protected:
    /// Looping sparks that last two seconds when played once, and a sound of three.
    Ref<Effect> Spawn(std::string_view fields)
    {
        const auto root = SceneObject::CreateTemplate("Blast");
        const auto effect = root->AddComponent<Effect>();
        FieldReader reader;
        ReadValue(Json::Parse(fields), *effect, reader);
        root->AddComponent<TimelinePlayer>();
        root->AddComponent<PlayableEffectEmitter>();
        SceneObject::Create("Sparks", root->GetTransform())->AddComponent<ParticleSystem>()->loops = true;

        const auto sound = SceneObject::Create("Sound", root->GetTransform());
        const auto clip = CreateAsset<AudioClip>();
        clip->length = 3;
        sound->AddComponent<AudioSource>()->clip = clip;
        sound->AddComponent<AudioEffectEmitter>();
        return Instantiate(effect);
    }
};

TEST_F(EffectTest, GoesWhenItsLastEmitterHasFinished)
{
    const auto effect = Spawn("{}");
    // The sound is the longest emitter at 3 seconds, so the effect is there at 2.9 and gone at
    // 3.1. The sparks are authored as looping and would keep it alive if they went on looping.
    RunSeconds(2.9);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(EffectTest, WaitsSilentlyForPlayAndGoesAtStop)
{
    const auto effect = Spawn(R"({"m_activationEvent": "AdHoc"})");
    // Stopping an effect that has not been played must not remove it, or the Play below would have
    // nothing to start.
    effect->Stop();
    RunFrames(3);
    EXPECT_FALSE(effect->GetComponentInChildren<AudioSource>()->IsPlaying());
    EXPECT_FALSE(effect->GetComponentInChildren<ParticleSystem>()->IsAlive());

    effect->Play();
    EXPECT_TRUE(effect->GetComponentInChildren<ParticleSystem>()->IsEmitting());
    effect->Stop();
    RunFrames();
    EXPECT_FALSE(effect);
}

TEST_F(EffectTest, TimedOneLastsItsScaledLifetimeAndAdHocOneStays)
{
    const auto timed = Spawn(R"({"m_destructionEvent": "Timed", "m_lifetimeSeconds": 2})");
    const auto kept = Spawn(R"({"m_destructionEvent": "AdHoc"})");
    // At half speed a lifetime of 2 seconds lasts 4 real ones: there at 3.8, even after Stop, and
    // gone at 4.2.
    Time::SetScale(0.5f);
    RunSeconds(3.8);
    timed->Stop();
    RunFrames();
    EXPECT_TRUE(timed);

    RunSeconds(0.4);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(kept->IsPlaying());
    // An effect that is not to remove itself keeps its sparks looping.
    EXPECT_TRUE(kept->GetComponentInChildren<ParticleSystem>()->loops);
}

TEST_F(EffectTest, IdentifierIsStoredWithLittleEndianGroups)
{
    // The first three groups are stored low byte first, so 03020100 becomes 00 01 02 03; the last
    // two groups keep their written order.
    const GUID id = Guid::Parse("03020100-0504-0706-0809-0a0b0c0d0e0f").value();
    EXPECT_EQ(ToJson(id), R"({"m_serialiedGUID":"AAECAwQFBgcICQoLDA0ODw=="})");
    EXPECT_EQ(Spawn(R"({"m_guid": )" + ToJson(id) + "}")->ID(), id);
    EXPECT_FALSE(FromJson<GUID>(R"({"m_serialiedGUID": "AAAA"})").Value.IsEmpty());
}

struct Walker : Component {
    static void Describe(TypeBuilder<Walker>& type) { type.Field<&Walker::speed>(); }
    AnimatorFloatHandle speed = "Speed";
};

using AnimatorHandleTest = EngineTest;

TEST_F(AnimatorHandleTest, HashFollowsTheAuthoredName)
{
    const auto original = SceneObject::CreateTemplate("Walker")->AddComponent<Walker>();
    const auto animator = SceneObject::Create("Model")->AddComponent<Animator>();
    // Using the handle before its name changes matters: a hash kept from this call would send the
    // later value to "Speed" instead of "Pace".
    SetFloat(*animator, original->speed, 1);
    FieldReader reader;
    ReadValue(Json::Parse(R"({"speed": {"m_name": "Pace"}})"), *original, reader);

    SetFloat(*animator, Instantiate(original)->speed, 2);

    EXPECT_EQ(animator->GetFloat("Speed"), 1);
    EXPECT_EQ(animator->GetFloat("Pace"), 2);
}

} // namespace
} // namespace Tarrow
