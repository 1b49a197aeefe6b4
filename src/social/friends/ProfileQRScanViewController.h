/*
 * Declares a screen that turns a text into a QR texture for showing and takes in codes read by a
 * camera scanner, next to a search by friend code. The pixels come from a static function that
 * needs no screen, while the texture, the image and the cool-down timer belong to the instance.
 * Signals tell it of a changed friend code and of a view controller about to disappear.
 */
#pragma once

#include "engine/routine/Task.h"
#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "social/api/SocialSignals.h"
#include "social/api/friends/IProfileQRScanScreen.h"
#include "social/friends/camera/UIBarcodeScanner.h"
#include "ui/screens/UIViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class RawImage;
class Texture;
} // namespace Engine

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class CharacterPortraitArchive;
class ICharacterLoadoutManager;
class IPlayerManager;
class ISocialService;
class ISocializablePlayer;

/// The player's friend code as a QR code for another's camera, and the camera that reads another's.
class ProfileQRScanViewController final : public UIViewController,
                                          public IProfileQRScanScreen,
                                          public ISignalListener<FriendCodeDidUpdateSignal>,
                                          public ISignalListener<ViewControllerWillDisappearSignal> {
public:
    static void Describe(TypeBuilder<ProfileQRScanViewController>& type);

    void OnSignalFired(const FriendCodeDidUpdateSignal& signal) override;
    void OnSignalFired(const ViewControllerWillDisappearSignal& signal) override;
    // Has the signature of the scanner's event of the same name. The scanner raises that event on
    // every scan that finds a code, so one code held before the camera arrives again and again.
    void OnDidScanCode(BarcodeFormat format, const std::string& text);
    void OnCameraRestarted();

    /// The QR code of the text: width × height pixels, opaque black modules on white, rows from the top.
    static std::vector<uint32_t> EncodeTextToArray(const std::string& text, int width, int height);
    // Refers to the member itself: it is null until a texture is set, and the reference is good
    // only while this controller lives.
    const Ref<Engine::Texture>& QRCodeTexture() const { return m_qrCodeTexture; }

protected:
    void ViewWillLoad() override;
    void ConfigureViews() override;
    void ViewWillUnload() override;
    void OnUpdate() override;

private:
    void ShowPlayer();
    void EncodeTextToQRTexture(const std::string& text);
    void SearchFriend(const std::string& friendCode);
    void OnSearchDone(const std::string& friendCode, const std::shared_ptr<ISocializablePlayer>& player);
    Task<> SetBuddyBotPortraitAsync();

    Ref<Nerin::UITextView> m_codenameTextView;
    Ref<Nerin::UITextView> m_friendCodeTextView;
    Ref<Engine::Image> m_buddyBotPortraitImage;
    Ref<Engine::RawImage> m_qrCodeImage;
    Ref<UIBarcodeScanner> m_scanner;
    int32_t m_qrCodeSize = 256;
    // Spans six of the scanner's default scan intervals of 0.5.
    float m_scannerCooldownTime = 3;
    Ref<ISocialService> m_socialService;
    Ref<IPlayerManager> m_player;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<CharacterPortraitArchive> m_botPortraitAssetArchive;
    Ref<Engine::Texture> m_qrCodeTexture;
    // Counts scaled time while the scanner's own timer is unscaled, so the two run apart whenever
    // the time scale is not 1.
    Tarrow::Timer m_scannerCooldownTimer{Tarrow::TimeScale::Scaled};
};

} // namespace Tavro
