/*
 * Shows the device's front or back camera on a raw image and tells listeners when its picture is
 * ready. Control runs from the permission check to SetupCameras, which opens the feeds, and on to
 * ActivateFeed, which plays one of them. OnUpdate then polls that feed, copies new pictures into
 * one texture and corrects rotation, ratio and mirroring. The two camera members own the feeds,
 * while m_activeFeed only points at one of them and must be cleared whenever they are replaced or
 * released.
 */
#include "social/friends/camera/UIDeviceCameraController.h"

#include "core/api/permissions/Permission.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/ports/IPermissions.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/RawImage.h"
#include "engine/ui/layout/AspectFitter.h"
#include "ui/permissions/PermissionsManager.h"

#include <cstring>

namespace Tavro {

using Self = UIDeviceCameraController;

namespace {

/// The system's name of the permission that the camera needs.
constexpr std::string_view CAMERA_PERMISSION = "android.permission.CAMERA";

} // namespace

void UIDeviceCameraController::Describe(TypeBuilder<UIDeviceCameraController>& type)
{
    type.Field<&Self::m_initialCameraType>().Field<&Self::m_rawImage>().Field<&Self::m_aspectRatio>(Optional).Inject(
        &Self::m_permissionsManager);
}

// The routine is kept so that OnEnable can tell a check that was stopped from one that never
// began.
void UIDeviceCameraController::OnStart()
{
    m_permissionCheck = StartRoutine(CheckPermission());
}

void UIDeviceCameraController::OnEnable()
{
    // A check that a deactivation stopped before its answer starts again, or the cameras would never be set up.
    if (m_permissionCheck.has_value() && !m_isPermissionChecked && !*m_permissionCheck)
        m_permissionCheck = StartRoutine(CheckPermission());
}

// The answer only ends the wait; the grant itself is read from the permissions port a frame later.
// m_isPermissionChecked is set after both waits, so a check stopped in either one can be started
// again.
Routine UIDeviceCameraController::CheckPermission()
{
    TaskSource<PermissionStatus> answered;
    m_permissionsManager->RequestPermission(Permission::Camera, answered.Setter());
    // The player answers the system's dialog in their own time: the wait has no limit.
    co_await answered;
    co_await NextFrame();
    m_isPermissionChecked = true;
    m_hasPermission = HasCameraPermission();
    // Lets the next return to the app look once more, as the player may have granted the
    // permission in the system's settings.
    if (!m_hasPermission)
        m_requiredCameraSetup = true;
    SetupCameras();
}

// Without a permissions port the answer is no, and no feed is played.
bool UIDeviceCameraController::HasCameraPermission() const
{
    const Engine::IPermissions* permissions = Engine::Ports::Find<Engine::IPermissions>();
    return permissions && permissions->IsGranted(CAMERA_PERMISSION);
}

// Takes the first listed device as the back camera and the last as the front. A single device
// serves as both; of three, the middle one is not opened.
void UIDeviceCameraController::SetupCameras()
{
    IDeviceCameras* cameras = Engine::Ports::Find<IDeviceCameras>();
    const std::vector<DeviceCamera> devices = cameras ? cameras->Devices() : std::vector<DeviceCamera>{};
    if (devices.empty()) {
        LogWarning("No cameras found");
        return;
    }
    m_frontCameraDevice = devices.back();
    m_backCameraDevice = devices.front();
    m_frontCameraTexture = cameras->Open(m_frontCameraDevice.Name);
    m_backCameraTexture = cameras->Open(m_backCameraDevice.Name);
    // The assignments above may have released the feed this pointed to. Clearing it also gets past
    // the already-active test in ActivateCamera, as m_activeCameraDevice may still name the same
    // device.
    m_activeFeed = nullptr;
    ActivateCamera(m_initialCameraType);
}

void UIDeviceCameraController::ActivateCamera(UIDeviceCameraType type)
{
    ICameraFeed* feed = nullptr;
    if (type == UIDeviceCameraType::Front)
        feed = m_frontCameraTexture.get();
    else if (type == UIDeviceCameraType::Back)
        feed = m_backCameraTexture.get();
    // With one camera, front and back are the same device: flipping keeps its picture running.
    if (!feed || (m_activeFeed && IsActivated(type)))
        return;
    ActivateFeed(feed);
}

// Anything other than Back flips to Back.
void UIDeviceCameraController::FlipCamera()
{
    ActivateCamera(m_activeCameraType == UIDeviceCameraType::Back ? UIDeviceCameraType::Front
                                                                  : UIDeviceCameraType::Back);
}

bool UIDeviceCameraController::IsActivated(UIDeviceCameraType type) const
{
    if (type == UIDeviceCameraType::Front)
        return m_activeCameraDevice == m_frontCameraDevice;
    if (type == UIDeviceCameraType::Back)
        return m_activeCameraDevice == m_backCameraDevice;
    return false;
}

void UIDeviceCameraController::ActivateFeed(ICameraFeed* feed)
{
    if (!m_hasPermission)
        return;
    if (m_activeFeed)
        m_activeFeed->Stop();
    m_activeFeed = feed;
    m_activeCameraDevice = {};
    // The device is looked up by the feed's name because OnUpdate needs to know whether it faces
    // the front.
    if (IDeviceCameras* cameras = Engine::Ports::Find<IDeviceCameras>())
        for (const DeviceCamera& device : cameras->Devices())
            if (device.Name == feed->DeviceName()) {
                m_activeCameraDevice = device;
                break;
            }
    // With a single camera the device matches the back one, so the type reads Back even when Front
    // was asked for.
    m_activeCameraType =
        m_activeCameraDevice == m_backCameraDevice ? UIDeviceCameraType::Back : UIDeviceCameraType::Front;
    // One texture serves all feeds; it starts at 1 by 1 and ShowFrame resizes it to the picture.
    if (!m_texture)
        m_texture = CreateAsset<Engine::Texture>(1, 1);
    m_texture->filter = Engine::TextureFilter::Trilinear;
    // Forgets the last feed's revision, or a new feed that happened to be at the same number would
    // not be drawn.
    m_shownRevision = 0;
    m_rawImage->SetTexture(m_texture);
    m_activeFeed->Play();
}

void UIDeviceCameraController::OnUpdate()
{
    // A feed narrower than the minimum counts as not yet delivering pictures.
    if (!m_activeFeed || m_activeFeed->Width() < MINIMUM_TEXTURE_WIDTH)
        return;
    // Runs for the first usable picture and not again after a flip. The flag is set before the
    // event, so listeners already find the camera ready.
    if (!m_isCameraReady) {
        m_rawImage->SetColor(Engine::Color::White());
        m_isCameraReady = true;
        OnCameraReady();
    }
    ShowFrame(*m_activeFeed);
    // The picture is turned back against the feed's angle: 90 gives a z rotation of -90.
    m_rotation.z = -static_cast<float>(m_activeFeed->VideoRotationAngle());
    m_rawImage->GetTransform().SetLocalEulerAngles(m_rotation);
    // A picture of 640 by 480 gives a ratio of about 1.33; the height test prevents a division by
    // zero.
    if (m_aspectRatio && m_activeFeed->Height() > 0)
        m_aspectRatio->SetRatio(static_cast<float>(m_activeFeed->Width()) / static_cast<float>(m_activeFeed->Height()));
    m_rawImage->SetUvRect(m_activeFeed->VideoVerticallyMirrored() ? m_fixedUVRect : m_defaultUVRect);
    // The scale goes on the parent, so it applies outside the image's own rotation.
    if (const Ref<Engine::Transform> parent = m_rawImage->GetTransform().Parent())
        parent->SetLocalScale(m_activeCameraDevice.IsFrontFacing ? m_fixedScale : m_defaultScale);
}

void UIDeviceCameraController::ShowFrame(const ICameraFeed& feed)
{
    if (feed.Revision() == m_shownRevision)
        return;
    const std::span<const uint32_t> pixels = feed.Pixels();
    const int width = feed.Width();
    const int height = feed.Height();
    // A picture whose pixels do not fit its size is skipped before its revision is noted, so the
    // next update tries it again.
    if (height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    m_shownRevision = feed.Revision();
    // The feed's rows run from the top, the texture's from the bottom.
    std::vector<Engine::Color32> flipped(pixels.size());
    const auto rowLength = static_cast<size_t>(width);
    // With 480 rows, row 0 is copied to row 479 and row 479 to row 0. Copying whole rows relies on
    // Color32 being four bytes in the feed's channel order.
    for (int row = 0; row < height; ++row)
        std::memcpy(&flipped[static_cast<size_t>(height - 1 - row) * rowLength],
                    &pixels[static_cast<size_t>(row) * rowLength], rowLength * sizeof(uint32_t));
    if (m_texture->Width() != width || m_texture->Height() != height)
        m_texture->Resize(width, height);
    m_texture->SetPixels(std::move(flipped));
}

// Acts only on a return to the app after a refusal, and clears the mark so that later returns do
// nothing. If the permission is still missing, listeners are told through OnCameraRestarted
// instead.
void UIDeviceCameraController::OnApplicationPause(bool isPaused)
{
    if (isPaused || !m_requiredCameraSetup)
        return;
    m_requiredCameraSetup = false;
    m_hasPermission = HasCameraPermission();
    if (m_hasPermission)
        SetupCameras();
    else
        OnCameraRestarted();
}

// The feed is stopped before its owners are reset, since m_activeFeed would point at nothing valid
// afterwards.
void UIDeviceCameraController::OnDestroy()
{
    if (m_activeFeed)
        m_activeFeed->Stop();
    m_activeFeed = nullptr;
    m_frontCameraTexture.reset();
    m_backCameraTexture.reset();
    if (m_texture)
        Destroy(Ref<Object>(m_texture));
    UIView::OnDestroy();
}

} // namespace Tavro
