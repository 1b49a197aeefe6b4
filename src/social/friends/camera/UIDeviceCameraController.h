/*
 * Declares a view that draws one of the device's two cameras on a raw image. Each camera has its
 * own device record and its own feed, and the active fields tell which of them is in use.
 * Permission state, setup state and readiness are kept as separate flags, since the permission
 * check is a routine that spans several frames. Readiness and restarts are announced through the
 * two events.
 */
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "social/api/friends/camera/IDeviceCameras.h"
#include "ui/kit/UIView.h"

#include <memory>
#include <optional>

namespace Engine {
class AspectFitter;
class RawImage;
class Texture;
} // namespace Engine

namespace Tavro {

class PermissionsManager;

enum class UIDeviceCameraType : int32_t { Back = 0, Front = 1 };

/// Shows the front or the back camera's picture, once the camera may be used.
class UIDeviceCameraController final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIDeviceCameraController>& type);

    void ActivateCamera(UIDeviceCameraType type);
    void FlipCamera();
    bool IsActivated(UIDeviceCameraType type) const;

    bool IsCameraReady() const { return m_isCameraReady; }
    /// The picture as the screen shows it; none before a camera plays.
    const Ref<Engine::Texture>& ActiveCameraTexture() const { return m_texture; }
    // Null at the start, so test it before use; the feed still belongs to this view.
    const ICameraFeed* ActiveCameraFeed() const { return m_activeFeed; }
    const DeviceCamera& ActiveCameraDevice() const { return m_activeCameraDevice; }
    UIDeviceCameraType ActiveCameraType() const { return m_activeCameraType; }

    Event<> OnCameraReady;
    Event<> OnCameraRestarted;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    static constexpr int MINIMUM_TEXTURE_WIDTH = 100;

    Routine CheckPermission();
    bool HasCameraPermission() const;
    void SetupCameras();
    void ActivateFeed(ICameraFeed* feed);
    void ShowFrame(const ICameraFeed& feed);

    UIDeviceCameraType m_initialCameraType = UIDeviceCameraType::Back;
    Ref<Engine::RawImage> m_rawImage;
    Ref<Engine::AspectFitter> m_aspectRatio;
    Ref<PermissionsManager> m_permissionsManager;
    DeviceCamera m_frontCameraDevice;
    DeviceCamera m_backCameraDevice;
    std::unique_ptr<ICameraFeed> m_frontCameraTexture;
    std::unique_ptr<ICameraFeed> m_backCameraTexture;
    // A raw pointer that owns nothing: the two feeds above belong to their unique_ptrs, so a
    // pointer to either one dangles once that one is reset.
    ICameraFeed* m_activeFeed = nullptr;
    DeviceCamera m_activeCameraDevice;
    UIDeviceCameraType m_activeCameraType = UIDeviceCameraType::Back;
    Ref<Engine::Texture> m_texture;
    uint64_t m_shownRevision = 0;
    Engine::Vector3 m_rotation{};
    Engine::Rect m_defaultUVRect{0, 0, 1, 1};
    // The negative height runs the vertical coordinate backwards, from 1 to 1 + -1 = 0, which
    // flips the picture top to bottom.
    Engine::Rect m_fixedUVRect{0, 1, 1, -1};
    Engine::Vector3 m_defaultScale{1, 1, 1};
    // An x of -1 mirrors the picture left to right.
    Engine::Vector3 m_fixedScale{-1, 1, 1};
    std::optional<RoutineHandle> m_permissionCheck; ///< Once started.
    bool m_isPermissionChecked = false;
    bool m_hasPermission = false;
    bool m_requiredCameraSetup = false;
    bool m_isCameraReady = false;
};

} // namespace Tavro
