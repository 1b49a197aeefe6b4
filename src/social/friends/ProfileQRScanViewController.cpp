/*
 * Shows the player's own friend code as text and as a QR image, and scans other players' codes
 * with the camera. ShowPlayer fills the screen on setup and again when the friend code changes. A
 * scanned QR code switches scanning off and starts a search; a cooldown then has to run out in
 * OnUpdate before scanning resumes. The cooldown starts when a search finds nobody or when the
 * found-player modal disappears, so those two events lead back to a working scanner.
 */
#include "social/friends/ProfileQRScanViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/barcodes/ZXingMarkerGenerator.h"
#include "core/localization/StringExtensions.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Asset.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/draw/RawImage.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "signals/SignalBus.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/friends/FoundPlayerModalViewController.h"
#include "social/friends/FriendCodeActions.h"
#include "social/friends/camera/UIDeviceCameraController.h"
#include "ui/api/toasts/UIToastType.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

using Self = ProfileQRScanViewController;

namespace {

constexpr int GROUP_LENGTH = 4;
// Red, green and blue are equal in both values, so the order of the colour channels makes no
// difference. The constants mark pixels in the array and are converted before they reach the
// texture.
constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t WHITE = 0xFFFFFFFF;

} // namespace

void ProfileQRScanViewController::Describe(TypeBuilder<ProfileQRScanViewController>& type)
{
    type.Field<&Self::m_codenameTextView>()
        .Field<&Self::m_friendCodeTextView>()
        .Field<&Self::m_buddyBotPortraitImage>()
        .Field<&Self::m_qrCodeImage>()
        .Field<&Self::m_scanner>()
        .Field<&Self::m_qrCodeSize>()
        .Field<&Self::m_scannerCooldownTime>()
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_player)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_botPortraitAssetArchive);
}

// Each subscription here has its counterpart in ViewWillUnload; add or remove them in pairs. The
// camera controller may be absent, the scanner may not.
void ProfileQRScanViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_scanner->OnDidScanCode += {this, &Self::OnDidScanCode};
    if (const Ref<UIDeviceCameraController>& camera = m_scanner->CameraController())
        camera->OnCameraRestarted += {this, &Self::OnCameraRestarted};
}

void ProfileQRScanViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_scanner->OnDidScanCode -= {this, &Self::OnDidScanCode};
    if (const Ref<UIDeviceCameraController>& camera = m_scanner->CameraController())
        camera->OnCameraRestarted -= {this, &Self::OnCameraRestarted};
    // This controller creates the texture itself, so it also has to destroy it.
    if (m_qrCodeTexture)
        Destroy(Ref<Object>(m_qrCodeTexture));
    m_qrCodeTexture = {};
}

void ProfileQRScanViewController::ConfigureViews()
{
    ShowPlayer();
}

void ProfileQRScanViewController::OnSignalFired(const FriendCodeDidUpdateSignal&)
{
    ShowPlayer();
}

// Can be run again at any time after loading: the texts are overwritten and the old QR texture is
// replaced.
void ProfileQRScanViewController::ShowPlayer()
{
    const std::string& code = m_socialService->FriendCode();
    m_codenameTextView->SetText(m_player->Codename());
    // The dashes are for reading only; the QR image below is made from the plain code.
    m_friendCodeTextView->SetText(Dashify(code, static_cast<int>(code.size()), GROUP_LENGTH, "-"));
    SetBuddyBotPortraitAsync();
    EncodeTextToQRTexture(code);
}

Task<> ProfileQRScanViewController::SetBuddyBotPortraitAsync()
{
    // Copied before the wait, so the code that resumes works on the local reference and tests it
    // along with the sprite.
    const Ref<Engine::Image> image = m_buddyBotPortraitImage;
    const Ref<Engine::Sprite> portrait =
        co_await m_botPortraitAssetArchive->GetAsync(m_loadoutManager->BuddyCharacter().Character);
    if (portrait && image)
        image->SetSprite(portrait);
}

// Returns width times height pixels, top row first, whatever size the generator delivers. If 256
// by 256 is asked for and 200 by 200 comes back, the remaining 56 columns and rows stay white; a
// larger image is cut off. At width 256 the pixel (3, 2) lands at index 2 * 256 + 3 = 515.
std::vector<uint32_t> ProfileQRScanViewController::EncodeTextToArray(const std::string& text, int width, int height)
{
    const Veltrix::Ormek::GreyImage code = Veltrix::Ormek::ZXingMarkerGenerator::Encode(text, width, height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), WHITE);
    for (int y = 0; y < std::min(height, code.Height); ++y)
        for (int x = 0; x < std::min(width, code.Width); ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x] = code.At(x, y) == 0 ? BLACK : WHITE;
    return pixels;
}

// Drops the old texture before anything else, so repeated calls don't leave textures behind.
void ProfileQRScanViewController::EncodeTextToQRTexture(const std::string& text)
{
    if (m_qrCodeTexture)
        Destroy(Ref<Object>(m_qrCodeTexture));
    m_qrCodeTexture = {};
    // No friend code yet, before the first code reply: there is nothing to encode, and no code to show.
    if (text.empty())
        return;
    const std::vector<uint32_t> code = EncodeTextToArray(text, m_qrCodeSize, m_qrCodeSize);
    // The texture's rows run from the bottom.
    std::vector<Engine::Color32> pixels(code.size());
    const auto side = static_cast<size_t>(m_qrCodeSize);
    for (size_t row = 0; row < side; ++row)
        for (size_t column = 0; column < side; ++column) {
            const uint8_t shade = code[row * side + column] == BLACK ? 0 : 255;
            // Flips the image vertically. With a side of 256, source row 0 goes to row 255, which
            // starts at index 65,280, and source row 255 goes to index 0.
            pixels[(side - 1 - row) * side + column] = {shade, shade, shade, 255};
        }
    m_qrCodeTexture = CreateAsset<Engine::Texture>(m_qrCodeSize, m_qrCodeSize);
    // Point filtering keeps the edges of the squares hard when the image is scaled; blending would
    // blur them and make the code harder to read.
    m_qrCodeTexture->filter = Engine::TextureFilter::Point;
    m_qrCodeTexture->SetPixels(std::move(pixels));
    m_qrCodeImage->SetTexture(m_qrCodeTexture);
}

// Other barcode formats are ignored and scanning goes on.
void ProfileQRScanViewController::OnDidScanCode(BarcodeFormat format, const std::string& text)
{
    if (format != BarcodeFormat::QRCode)
        return;
    // Switched off before the search starts, so the same code seen in the next camera frames
    // doesn't start more searches.
    m_scanner->ShouldScan = false;
    SearchFriend(text);
}

void ProfileQRScanViewController::SearchFriend(const std::string& friendCode)
{
    m_socialService->SearchFriend(friendCode,
                                  {this, [this, friendCode](const std::shared_ptr<ISocializablePlayer>& player) {
                                       OnSearchDone(friendCode, player);
                                   }});
}

void ProfileQRScanViewController::OnSearchDone(const std::string& friendCode,
                                               const std::shared_ptr<ISocializablePlayer>& player)
{
    if (!player) {
        // Without the pause, a code still in view would be searched again at once and the error
        // toast would repeat.
        m_scannerCooldownTimer.Start();
        m_signalBus->Fire(
            ShowUIToastSignal{.Message = Localized("ID_FRIENDS_FRIEND_CODE_NOT_FOUND"), .Type = UIToastType::Error});
        return;
    }
    FriendCodeActions::OfferRequest(*this, *m_socialService, friendCode, *player,
                                    {this, [this](bool success, const std::string& message) {
                                         FriendCodeActions::Toast(*m_signalBus, message, success);
                                     }});
}

// Scanning stays off while the modal is up; the cooldown begins only when it goes away.
void ProfileQRScanViewController::OnSignalFired(const ViewControllerWillDisappearSignal& signal)
{
    if (signal.ViewController.As<FoundPlayerModalViewController>())
        m_scannerCooldownTimer.Start();
}

// With a cooldown of 2 seconds, a frame at 1.98 returns early and one at 2.01 turns scanning back
// on. Stopping the timer makes this happen once per start.
void ProfileQRScanViewController::OnUpdate()
{
    if (!m_scannerCooldownTimer.IsTiming() || m_scannerCooldownTimer.Elapsed() < m_scannerCooldownTime)
        return;
    m_scannerCooldownTimer.Stop();
    m_scanner->ShouldScan = true;
}

void ProfileQRScanViewController::OnCameraRestarted()
{
    Dismiss();
}

} // namespace Tavro
