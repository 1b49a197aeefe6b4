/*
 * Checks three parts of the friends screens: the delay before the next daily pass check, a friend
 * code drawn as a QR code and read back, and the camera controller. The first two are plain calls
 * with fixed input. The camera tests place a controller on a stage from JSON, hold back the answer
 * to its permission request, then give it and run frames until a feed is expected. Each of those
 * steps builds on the one before, so their order matters.
 */
#include "core/api/permissions/IPermissionsProvider.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/camera/DeviceCameras.h"
#include "social/friends/FriendsListViewController.h"
#include "social/friends/ProfileQRScanViewController.h"
#include "social/friends/camera/UIBarcodeScanner.h"
#include "social/friends/camera/UIDeviceCameraController.h"
#include "tests/ui/StageTest.h"
#include "ui/permissions/PermissionsManager.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Protos::Matchmaking::CheckDailyPassOutProto;

TEST(FriendsScreensTest, TheDailyPassCheckWaitsASecondAfterTheNextPassAndNeverLess)
{
    const DateTime now = DateTime::FromUnixMilliseconds(1'700'000'000'000);
    // Builds a successful check whose next pass lies the given milliseconds from the fixed now, so
    // no case depends on the real clock.
    const auto checked = [&](int64_t nextPassFromNowMs) {
        return CheckDailyPassResult(
            CheckDailyPassOutProto{.Result = CheckDailyPassOutProto::Types::Result::SUCCESS,
                                   .PassAvailableMs = now.ToUnixMilliseconds() + nextPassFromNowMs});
    };
    struct Case {
        std::optional<CheckDailyPassResult> lastSuccess;
        float seconds;
    };
    // The wait is the time left, held at zero or above, plus one second: 30'000 ms gives 30 + 1 =
    // 31, while -500 ms gives 0 + 1 = 1 and not 0.5.
    const Case cases[] = {
        {checked(30'000), 31},    // Half a minute ahead.
        {checked(-500), 1},       // Already due.
        {checked(-3'600'000), 1}, // Long due.
        {std::nullopt, 1},        // No success yet: not at once, for ever.
    };
    for (const Case& entry : cases)
        EXPECT_FLOAT_EQ(FriendsListViewController::SecondsUntilNextPassCheck(entry.lastSuccess, now), entry.seconds);
}

TEST(FriendsScreensTest, AFriendCodeDrawnAsAQRCodeReadsBackAsItsDigitsAndNothingElse)
{
    constexpr int SIDE = 256;
    const std::vector<uint32_t> pixels = ProfileQRScanViewController::EncodeTextToArray("123456789012", SIDE, SIDE);
    ASSERT_EQ(pixels.size(), size_t(SIDE) * SIDE);
    // The encoder's array goes to the decoder unchanged, so the pixel layout that one writes must
    // be the layout that the other reads.
    const std::optional<ScannedBarcode> read = DecodeBarcode(pixels, SIDE, SIDE);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Format, BarcodeFormat::QRCode);
    EXPECT_EQ(read->Text, "123456789012");

    EXPECT_FALSE(DecodeBarcode(std::vector<uint32_t>(size_t(SIDE) * SIDE, 0xFFFFFFFF), SIDE, SIDE)) << "a blank wall";
    EXPECT_FALSE(DecodeBarcode(pixels, SIDE, SIDE + 1)) << "fewer pixels than the size says";
}

/// A player who answers the camera's dialog only when the test says so.
class HeldPermissions final : public IPermissionsProvider {
public:
    bool IsAuthorized(Permission) const override { return false; }
    PermissionStatus GetPermissionStatus(Permission) const override { return PermissionStatus::Unauthorized; }
    // Each request adds one entry and nothing removes it, so the size counts the requests made so
    // far and the index picks which one to answer.
    void RequestPermission(Permission, PermissionCallback done) override { asked.push_back(std::move(done)); }

    std::vector<PermissionCallback> asked;
};

class CameraTest : public StageTest {
protected:
    CameraTest()
    {
        GetContainer().BindInstance<IPermissionsProvider>(m_permissions);
        GetContainer().Bind<PermissionsManager>().WithInterfaces();
        StartContainer();
        // The device's own grant is given from the start and is separate from the held answer,
        // which is what the tests vary.
        GetDevice().Permissions().SetGranted(Sandbox::DevicePermissions::CAMERA, true);
    }

    HeldPermissions m_permissions;
};

TEST_F(CameraTest, ACameraHiddenBeforeItsPermissionIsAnsweredAsksAgainWhenShown)
{
    const auto camera =
        Place<UIDeviceCameraController>(R"({"RawImage": {}, "UIDeviceCameraController": {"m_rawImage": "."}})");
    RunFrames(2);
    ASSERT_EQ(m_permissions.asked.size(), 1u);
    // Hidden with its screen, then answered: the answer has no routine to go to.
    camera->GetSceneObject().SetActive(false);
    // The callback is called while its object is inactive, and must neither crash nor start a
    // feed.
    m_permissions.asked[0](PermissionStatus::Authorized);
    RunFrames(2);
    EXPECT_EQ(camera->ActiveCameraFeed(), nullptr);

    camera->GetSceneObject().SetActive(true);
    RunFrames(2);
    ASSERT_EQ(m_permissions.asked.size(), 2u) << "the check starts again";
    m_permissions.asked[1](PermissionStatus::Authorized);
    RunFrames(3);
    EXPECT_NE(camera->ActiveCameraFeed(), nullptr) << "the cameras are set up";
}

TEST_F(CameraTest, FlippingSwitchesBetweenTwoCamerasAndKeepsTheOnlyOne)
{
    // The first pass has two cameras and the second only the back one, within the same fixture.
    for (const bool backOnly : {false, true}) {
        SCOPED_TRACE(backOnly ? "one camera" : "two cameras");
        GetDevice().Get<Sandbox::DeviceCameras>().SetBackCameraOnly(backOnly);
        // The layout may name the camera by its number: 1 is the front one.
        const auto camera = Place<UIDeviceCameraController>(
            R"({"RawImage": {}, "UIDeviceCameraController": {"m_rawImage": ".", "m_initialCameraType": 1}})");
        RunFrames(2);
        ASSERT_FALSE(m_permissions.asked.empty());
        // The newest request is answered, because the list still holds the request of the earlier
        // pass.
        m_permissions.asked.back()(PermissionStatus::Authorized);
        RunFrames(3);
        const ICameraFeed* first = camera->ActiveCameraFeed();
        ASSERT_NE(first, nullptr);
        // The layout asks for the front camera in both passes; with only a back camera, the
        // controller falls back to that one and reports its type.
        EXPECT_EQ(camera->ActiveCameraDevice().Name,
                  backOnly ? Sandbox::DeviceCameras::BACK : Sandbox::DeviceCameras::FRONT);
        EXPECT_EQ(camera->ActiveCameraType(), backOnly ? UIDeviceCameraType::Back : UIDeviceCameraType::Front);

        camera->FlipCamera();
        RunFrames(2);
        EXPECT_TRUE(camera->IsActivated(UIDeviceCameraType::Back));
        EXPECT_EQ(camera->ActiveCameraType(), UIDeviceCameraType::Back);
        if (backOnly) {
            EXPECT_EQ(camera->ActiveCameraFeed(), first) << "the one picture keeps running";
            // With a single camera, both types count as activated, since the one feed stands in
            // for either.
            EXPECT_TRUE(camera->IsActivated(UIDeviceCameraType::Front));
        } else {
            EXPECT_NE(camera->ActiveCameraFeed(), first);
            camera->FlipCamera();
            // No frame runs between this flip and the check, so the first feed must be the same
            // object and be current again at once.
            EXPECT_EQ(camera->ActiveCameraFeed(), first);
        }
        EXPECT_TRUE(camera->ActiveCameraFeed()->IsPlaying());
        // The controller goes before the next pass changes the device's cameras, so two of them
        // never share the stage.
        Destroy(camera->GetSceneObject());
        RunFrames(1);
    }
}

} // namespace
} // namespace Tavro
