#include "engine/base/Files.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "sandbox/device/camera/DeviceCameras.h"
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/FriendsSteps.h"
#include "sandbox/journeys/driver/Journey.h"
#include "sandbox/journeys/driver/Sight.h"
#include "sandbox/server/features/Friends.h"
#include "social/friends/ProfileQRScanViewController.h"

#include <filesystem>

namespace Sandbox {

namespace {

using namespace FriendsSteps;

constexpr const char* CY = "cy@example.test";
constexpr const char* DI = "di@example.test";
constexpr const char* DI_PHONE = "di";
/// The picture of Di's screen that Cy's camera is shown.
constexpr std::string_view SHOWN_CODE = "-di-shows-her-code.png";

bool IsScanning()
{
    return bool(Scenes::FindComponent<Tavro::ProfileQRScanViewController>());
}

void OpenTheScanner(Journey& journey)
{
    journey.WhenInTheWay(
        "the camera's prompt", [] { return Sight::ShowsText("Your camera"); },
        [](Journey& self) { self.Tap("Confirm"); });
    journey.Tap("Add friend");
    journey.Tap("Scan a QR code");
    journey.ClearTheWay();
    journey.WaitFor("the QR code screen", &IsScanning);
}

void PlayDiShowingHerCode(Journey& journey)
{
    SignUp(journey, DI);
    OpenTheFriends(journey);
    OpenTheScanner(journey);
    journey.WaitFor("her code drawn",
                    [] { return bool(Scenes::FindComponent<Tavro::ProfileQRScanViewController>()->QRCodeTexture()); });
    journey.RunSeconds(1);
    journey.Screenshot(SHOWN_CODE.substr(1, SHOWN_CODE.size() - 5));
}

const Script DI_SHOWS_HER_CODE(Script::Stage{"di-shows-her-code"}, &PlayDiShowingHerCode);

void PlayDiAccepting(Journey& journey)
{
    journey.SetPatience(240);
    journey.Launch();
    FirstLaunch::WaitForTheMap(journey);
    OpenTheFriends(journey);
    AcceptTheRequestOf(journey, "Cy");
}

const Script DI_ACCEPTS(Script::Stage{"di-accepts"}, &PlayDiAccepting);

/// Di's phone held up to Cy's camera: the picture that her screen showed.
void HoldUpDisScreen(Journey& journey)
{
    std::filesystem::path shown;
    for (const auto& entry : std::filesystem::directory_iterator(journey.StageFolder(DI_SHOWS_HER_CODE, DI_PHONE)))
        if (entry.path().filename().string().ends_with(SHOWN_CODE))
            shown = entry.path();
    journey.Expect(!shown.empty(), "a picture of Di's screen");
    Texture screen;
    Png::Decode(Files::Read(shown), screen);
    // The camera's rows run from the top, the texture's from the bottom.
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(screen.Width()) * static_cast<size_t>(screen.Height()));
    for (int y = screen.Height() - 1; y >= 0; --y)
        for (int x = 0; x < screen.Width(); ++x) {
            const Color32 pixel = screen.Pixels()[static_cast<size_t>(y) * screen.Width() + x];
            pixels.push_back(uint32_t(pixel.r) | uint32_t(pixel.g) << 8 | uint32_t(pixel.b) << 16 | 0xFF000000u);
        }
    journey.GetDevice().Get<DeviceCameras>().ShowPicture(screen.Width(), screen.Height(), std::move(pixels));
}

void Play(Journey& journey)
{
    Server& server = journey.GetServer();
    Name(server, CY, "Cy");
    Name(server, DI, "Di");
    journey.RunInSecondProcess(DI_SHOWS_HER_CODE, DI_PHONE);

    SignUp(journey, CY);
    HoldUpDisScreen(journey);
    OpenTheFriends(journey);
    OpenTheScanner(journey);
    journey.WaitForText("Player found");
    journey.Expect(Sight::ShowsText("Di"), "the player of the code on Di's screen");
    journey.Screenshot("di-found");
    journey.Tap("Send request");
    journey.WaitForText("Your friend request was sent.");
    journey.Expect(server.GetAccount(AccountOf(server, DI))->Get<FriendshipState>().incoming
                       == std::vector{AccountOf(server, CY)},
                   "the server holds Cy's request to Di");
    journey.Tap("ProfileQRScan/View/SafeArea/Close");
    journey.Tap("SearchFriend/View/SafeArea/Close");
    journey.WaitForText("Requests sent");

    journey.RunInSecondProcess(DI_ACCEPTS, DI_PHONE);
    journey.Expect(AreFriends(server, *server.GetAccount(AccountOf(server, CY)), AccountOf(server, DI)),
                   "the server holds both as friends");
    SeeTheNewFriend(journey, "Di");
}

const Script SCRIPT("Two players become friends by a QR code: one shows hers, the other's camera reads it and sends "
                    "a request, which she accepts",
                    &Play);

} // namespace

} // namespace Sandbox
