#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/AuthoredEvent.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Camera;
class Light;
class RenderTexture;
} // namespace Engine

namespace Nerin {

class HalvornImage;

/// Shows a 3-D object in the UI. It puts the object into a small scene far from everything else, and films that into
/// a texture whenever something changed. Nothing is seen until the image colour has been set.
class Halvorn : public Component {
public:
    static constexpr std::string_view LIGHT_NAME = "HalvornLight";
    static constexpr float LIGHT_RANGE = 200;

    static void Describe(TypeBuilder<Halvorn>& type);

    /// The layer named "Halvorn"; -1 if there is none, and objects then keep their layers.
    static int ObjectLayer();

    // Each of these three rebuilds the scene. An instance is the view's once it is shown, and ends with the scene.
    const Ref<Transform>& ObjectPrefab() const { return m_objectPrefab; }
    void SetObjectPrefab(Ref<Transform> prefab);
    const Ref<SceneObject>& InstantiatedObject() const { return m_instantiatedObject; }
    void SetInstantiatedObject(Ref<SceneObject> instance);
    float RenderScale() const { return m_renderScale; }
    void SetRenderScale(float scale);

    /// A camera that the view renders through, but neither places nor lights.
    const Ref<Camera>& CustomCamera() const { return m_customCamera; }
    void SetCustomCamera(Ref<Camera> camera) { m_customCamera = std::move(camera); }

    // Each of these setters queues a render.
    Vector3 TargetRotation() const { return m_targetRotation; }
    void SetTargetRotation(Vector3 eulerAngles);
    Vector2 TargetOffset() const { return {m_targetOffsetX, m_targetOffsetY}; }
    void SetTargetOffset(Vector2 offset);
    bool OverrideCalculatedTargetScale() const { return m_overrideCalculatedTargetScale; }
    void SetOverrideCalculatedTargetScale(bool overrides) { Change(m_overrideCalculatedTargetScale, overrides); }
    float CalculatedTargetScaleOverride() const { return m_calculatedTargetScaleOverride; }
    void SetCalculatedTargetScaleOverride(float scale) { Change(m_calculatedTargetScaleOverride, scale); }
    float CameraFOV() const { return m_cameraFov; }
    void SetCameraFOV(float degrees) { Change(m_cameraFov, degrees); }
    float CameraDistance() const { return m_cameraDistance; }
    void SetCameraDistance(float z) { Change(m_cameraDistance, z); }
    bool AlwaysLookAtTarget() const { return m_alwaysLookAtTarget; }
    void SetAlwaysLookAtTarget(bool looksAtTarget) { Change(m_alwaysLookAtTarget, looksAtTarget); }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { Change(m_backgroundColor, color); }
    bool EnableCameraLight() const { return m_enableCameraLight; }
    void SetEnableCameraLight(bool isEnabled) { Change(m_enableCameraLight, isEnabled); }
    Color LightColor() const { return m_lightColor; }
    void SetLightColor(Color color) { Change(m_lightColor, color); }
    float LightIntensity() const { return m_lightIntensity; }
    void SetLightIntensity(float intensity) { Change(m_lightIntensity, intensity); }

    Color ImageColor() const { return m_imageColor; }
    /// During a rebuild the colour is kept, and shown afterwards.
    void SetImageColor(Color color);
    void CrossFadeColor(Color targetColor, float durationSeconds);

    LayerMask CullingMask() const { return m_cullingMask; }
    bool LimitFrameRate() const { return m_limitFrameRate; }
    float TimeBetweenFrames() const { return 1 / m_frameRateLimit; }
    const Ref<Camera>& TargetCamera() const { return m_targetCamera; }
    /// Raised by every UpdateDisplay, before the render.
    Event<>& OnUpdateTarget() { return m_onUpdateTarget; }

    // These make what they give, if there is something to show.
    Vector2 TextureSize();
    const Ref<RenderTexture>& GetRenderTexture();
    HalvornImage& ImageComponent();
    const Ref<Transform>& GetContainer();
    const Ref<Transform>& TargetContainer();
    const Ref<Transform>& Target();
    const Ref<Transform>& GetTargetInstance() { return Target(); }

    /// Whether the view places and scales its model in its own camera's frame; one filmed through a camera of its
    /// own composes its picture itself.
    bool FramesItsModel() const { return m_target && m_targetCamera && !m_customCamera; }
    /// Where the visible parts of the shown model lie in the frame, from (0, 0) at its lower left to (1, 1) at its
    /// upper right; none while nothing visible stands in front of the camera.
    std::optional<Rect> DrawnBounds() const;

    /// Lays the scene out again and renders, now or in the next frame that may.
    void UpdateDisplay(bool instantRender = false);
    /// Rebuilds the scene, with the image blank meanwhile.
    void HardUpdateDisplay();
    void RefreshTarget();
    void Render(bool instant = false);
    void SetTargetsActive(bool isActive);
    void SetStarted() { m_started = true; }
    /// Releases the texture and tears the scene down.
    void Cleanup();
    void ResourceCleanup() { Cleanup(); }

    bool UseTargetRotation = true;

protected:
    void OnStart() override;
    void OnEnable() override { ShowScene(); }
    void OnDisable() override { Cleanup(); }
    void OnDestroy() override;
    void OnUpdate() override;

    /// Where the scenes of all views are kept.
    virtual Transform& ParentContainer();

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
    const Ref<Light>& CameraLight() const { return m_cameraLight; }

private:
    template <class T>
    void Change(T& setting, T value)
    {
        setting = value;
        UpdateDisplay();
    }

    Ref<Transform> Source() const;
    /// The texture's size for the view's rectangle as it is now.
    Vector2 MeasuredTextureSize() const;
    void ShowScene();
    void ScheduleUpdateDisplay(bool instantRender);
    void BeginColorOperation();
    void EndColorOperationSoon();
    Routine FadeColor(Color targetColor, float durationSeconds);

    void SetupTarget();
    bool AdoptCameraIn(const Transform& shown);
    void SetupTargetCamera();
    void UpdateTargetCameraPositioningEtc();
    void SetupCameraLight();
    void UpdateTargetPositioningAndScale();
    void PlaceTarget();
    void ScaleTarget();

    Ref<Transform> m_objectPrefab;
    Ref<Camera> m_customCamera;
    Ref<SceneObject> m_instantiatedObject;
    Vector3 m_targetRotation;
    float m_targetOffsetX = 0;
    float m_targetOffsetY = 0;
    bool m_resetsTargetPosition = false;
    bool m_resetsTargetScale = false;
    bool m_resetsTargetRotation = false;
    bool m_overrideCalculatedTargetScale = false;
    float m_calculatedTargetScaleOverride = 1;
    float m_cameraFov = 35;
    float m_cameraDistance = -3.5f;
    bool m_alwaysLookAtTarget = false;
    Color m_backgroundColor = Color::Clear();
    Color m_imageColor = Color::Clear();
    LayerMask m_cullingMask;
    bool m_limitFrameRate = false;
    float m_frameRateLimit = 30;
    bool m_renderConstantly = false;
    float m_renderScale = 1;
    bool m_enableCameraLight = false;
    Color m_lightColor = Color::White();
    float m_lightIntensity = 1;
    AuthoredEvent<> m_onUpdateTarget;

    bool m_started = false;
    bool m_renderQueued = false;
    float m_timeSinceLastRender = 0;
    int m_colorOperationCount = 0;
    std::optional<Vector2> m_textureSize;
    std::optional<Bounds> m_targetBounds; ///< Measured once for each build of the scene.

    Ref<HalvornImage> m_imageComponent;
    Ref<RenderTexture> m_renderTexture;
    Ref<Transform> m_parentContainer;
    Ref<Transform> m_container;
    Ref<Transform> m_targetContainer;
    Ref<Transform> m_target;
    Ref<Camera> m_targetCamera;
    Ref<Light> m_cameraLight;
};

} // namespace Nerin
