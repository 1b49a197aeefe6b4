/*
 * Runs each camera command on an animator whose five look flags were all switched on beforehand,
 * then compares the flags that remain. A command therefore passes by clearing the looks that are
 * not its own as well as by keeping its own.
 */
#include "account/ftue/map/FTUEMapAnimationData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <array>

namespace Tavro {

namespace {

using FTUECameraManagerTest = EngineTest;

// Brennic, Kestrin, zoom, zoom 35, Aldric.
using Looks = std::array<bool, 5>;

Looks LooksOf(const Animator& rig)
{
    // The array compares by position, so this order must match the alias above and every row of
    // the table.
    return {rig.GetBool("CamBrennic"), rig.GetBool("CamKestrin"), rig.GetBool("CamZoom"), rig.GetBool("CamZoom35"),
            rig.GetBool("CamAldric")};
}

TEST_F(FTUECameraManagerTest, EachCommandLeavesOnlyItsOwnLooks)
{
    // Names must match exactly: the lower-case spelling and the empty command leave no look on.
    const struct {
        const char* command;
        Looks looks;
    } cases[] = {
        {"CameraCentered", {false, false, false, false, false}},
        {"CameraCenteredZoom", {false, false, true, false, false}},
        {"CameraCenteredZoom35", {false, false, false, true, false}},
        {"CameraKestrin", {false, true, false, false, false}},
        {"CameraKestrinZoom", {false, true, true, false, false}},
        {"CameraBrennic", {true, false, false, false, false}},
        {"CameraBrennicZoom", {true, false, true, false, false}},
        {"CameraAldric", {false, false, false, false, true}},
        {"camerakestrin", {false, false, false, false, false}},
        {"", {false, false, false, false, false}},
    };
    const Ref<Animator> rig = SceneObject::Create("Rig")->AddComponent<Animator>();
    FTUECameraManager camera(rig, CreateAsset<FTUEMapAnimationData>());
    for (const auto& [command, looks] : cases) {
        for (const char* look : {"CamBrennic", "CamKestrin", "CamZoom", "CamZoom35", "CamAldric"})
            rig->SetBool(look, true);
        camera.Execute(std::string(command));
        EXPECT_EQ(LooksOf(*rig), looks) << command;
    }

    // Puts Kestrin and zoom on first, so five false flags afterwards show that the null command
    // cleared them.
    camera.Execute("CameraKestrinZoom");
    camera.Execute(nullptr);
    EXPECT_EQ(LooksOf(*rig), Looks{}) << "no command only clears";
}

} // namespace

} // namespace Tavro
