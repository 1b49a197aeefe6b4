/*
 * Plays two players becoming friends by a QR code, with a screenshot as the link between two
 * phones. Ada's stage opens the scanner screen, which also shows her own code, and takes a picture
 * of it; HoldUpAdasScreen finds that file, decodes it and feeds it to the camera of Bo's device.
 * Bo's scanner then has to read the code out of the pixels. Her stage must therefore have run
 * before the picture is looked for, and Ada's phone is started once more at the end to accept the
 * request.
 */
#include "engine/base/Files.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "sandbox/device/camera/DeviceCameras.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/social/Friends.h"
#include "social/friends/ProfileQRScanViewController.h"

#include <filesystem>

namespace Sandbox {

namespace {

using namespace FriendsSteps;

constexpr const char* ADA = "ada@example.test";
constexpr const char* BO = "bo@example.test";
constexpr const char* ADA_PHONE = "ada";
/// The picture of Ada's screen that Bo's camera is shown.
constexpr std::string_view SHOWN_CODE = "-ada-shows-her-code.png";

bool IsScanning()
{
    return bool(Scenes::FindComponent<Tavro::ProfileQRScanViewController>());
}

void OpenTheScanner(Journey& journey)
{
    // Set up before the taps that can bring the prompt, so that an answer is ready when it
    // appears.
    journey.WhenInTheWay(
        "the camera's prompt", [] { return Sight::ShowsText("Your camera"); },
        // The prompt's text stays in sight while it fades out: the answer waits for it to go, or it would be given
        // again to a prompt that takes no more taps.
        [](Journey& self) {
            self.Tap("Confirm");
            self.WaitForNoText("Your camera");
        });
    journey.Tap("Add friend");
    journey.Tap("Scan a QR code");
    journey.ClearTheWay();
    journey.WaitFor("the QR code screen", &IsScanning);
}

void PlayAdaShowingHerCode(Journey& journey)
{
    SignUp(journey, ADA);
    OpenTheFriends(journey);
    OpenTheScanner(journey);
    // The screen is used unchecked here, because OpenTheScanner returns only once it is found. Its
    // texture may come later, and a picture taken before that would hold no code to read.
    journey.WaitFor("her code drawn",
                    [] { return bool(Scenes::FindComponent<Tavro::ProfileQRScanViewController>()->QRCodeTexture()); });
    journey.RunSeconds(1);
    // Takes the dash and the ".png" off the 23 characters, which leaves the 18 of
    // "ada-shows-her-code". Deriving the name keeps it in step with the ending that
    // HoldUpAdasScreen searches for.
    journey.Screenshot(SHOWN_CODE.substr(1, SHOWN_CODE.size() - 5));
}

const Script ADA_SHOWS_HER_CODE(Script::Stage{"ada-shows-her-code"}, &PlayAdaShowingHerCode);

void PlayAdaAccepting(Journey& journey)
{
    RelaunchAndAccept(journey, "Bo");
}

const Script ADA_ACCEPTS(Script::Stage{"ada-accepts"}, &PlayAdaAccepting);

/// Ada's phone held up to Bo's camera: the picture that her screen showed.
void HoldUpAdasScreen(Journey& journey)
{
    std::filesystem::path shown;
    // Matched by its ending, so whatever stands before the dash in the file's name does not
    // matter.
    for (const auto& entry : std::filesystem::directory_iterator(journey.StageFolder(ADA_SHOWS_HER_CODE, ADA_PHONE)))
        if (entry.path().filename().string().ends_with(SHOWN_CODE))
            shown = entry.path();
    journey.Expect(!shown.empty(), "a picture of Ada's screen");
    Texture screen;
    Png::Decode(Files::Read(shown), screen);
    // The camera's rows run from the top, the texture's from the bottom.
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(screen.Width()) * static_cast<size_t>(screen.Height()));
    // For a picture four rows high, y runs 3, 2, 1, 0. Without the turn the camera would see the
    // code mirrored top to bottom.
    for (int y = screen.Height() - 1; y >= 0; --y)
        for (int x = 0; x < screen.Width(); ++x) {
            const Color32 pixel = screen.Pixels()[static_cast<size_t>(y) * screen.Width() + x];
            // Red goes into the lowest byte and alpha is set to full: r 0x11, g 0x22, b 0x33
            // become 0xFF332211.
            pixels.push_back(uint32_t(pixel.r) | uint32_t(pixel.g) << 8 | uint32_t(pixel.b) << 16 | 0xFF000000u);
        }
    journey.GetDevice().Get<DeviceCameras>().ShowPicture(screen.Width(), screen.Height(), std::move(pixels));
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, BO, "Bo");
    Name(server, ADA, "Ada");
    journey.RunInSecondProcess(ADA_SHOWS_HER_CODE, ADA_PHONE);

    SignUp(journey, BO);
    // The picture is in front of the camera before the scanner opens, so the code is there from
    // its first look.
    HoldUpAdasScreen(journey);
    OpenTheFriends(journey);
    OpenTheScanner(journey);
    journey.WaitForText("Player found");
    journey.Expect(Sight::ShowsText("Ada"), "the player of the code on Ada's screen");
    journey.RunSeconds(1);
    journey.Screenshot("ada-found");
    SendTheRequest(journey, BO, ADA);
    // The scanner was opened from the search screen, so both have to be closed to come back to the
    // friends list.
    journey.Tap("ProfileQRScan/View/SafeArea/Close");
    journey.Tap("SearchFriend/View/SafeArea/Close");
    journey.WaitForText("Your friends");
    journey.RunSeconds(1);

    journey.RunInSecondProcess(ADA_ACCEPTS, ADA_PHONE);
    journey.Expect(AreFriends(server, *server.GetAccount(AccountOf(server, BO)), AccountOf(server, ADA)),
                   "the server holds both as friends");
    SeeTheNewFriend(journey, "Ada");
}

const Script SCRIPT("Two players become friends by a QR code: one shows hers, the other's camera reads it and sends "
                    "a request, which she accepts",
                    &Play);

} // namespace

} // namespace Sandbox
