/*
 * Shows a scene object inside a UI view: the object stands in a container of its own, and a camera
 * draws it into a render texture that the view's image displays. UpdateDisplay is the full pass,
 * from the texture through the camera and the target's placement and scale to the render. Cleanup
 * drops all of these, and the getters build them again when they are next asked for. UpdateDisplay
 * and OnUpdate do nothing until m_started is set. While a scene is rebuilt, a count of overlapping
 * color operations keeps the image clear.
 */
#include "ui/kit/halvorn/Halvorn.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/tarrow/Timer.h"
#include "ui/kit/halvorn/HalvornParts.h"
#include "ui/kit/halvorn/HalvornTimer.h"
#include "ui/kit/halvorn/HalvornUtilities.h"

namespace Nerin {

namespace {

constexpr const char* PARENT_CONTAINER_NAME = "Halvorn Scenes";
constexpr float FIRST_BUILD_DELAY = 0.01f;
constexpr float BLANK_SECONDS = 0.05f;
constexpr Vector2 FALLBACK_TEXTURE_SIZE{256, 256};
constexpr float NEAR_CLIP = 0.1f;
constexpr float FAR_CLIP = 50;
constexpr float FIT_DISTANCE = 2;

void PutOnObjectLayer(SceneObject& object)
{
    // A negative index leaves the object on the layer it has.
    if (const int layer = Halvorn::ObjectLayer(); layer >= 0)
        object.SetLayer(layer);
}

void PutTreeOnObjectLayer(SceneObject& object)
{
    const Ref<HalvornLayerExclusion> exclusion = object.GetComponent<HalvornLayerExclusion>();
    // An exclusion keeps the object itself off the layer. Its children are still visited, unless
    // it excludes them too, which ends the walk here.
    if (!exclusion)
        PutOnObjectLayer(object);
    else if (exclusion->ExcludeChildren())
        return;
    for (const auto& child : object.ChildObjects())
        PutTreeOnObjectLayer(*child);
}

Transform& CreateOnObjectLayer(std::string name, Transform& parent)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    PutOnObjectLayer(*object);
    return object->GetTransform();
}

/// Ordinary cameras do not see the shown objects, and of the ordinary lights only directional ones reach them.
void HideLayerFromOthers(int layer)
{
    for (const Ref<Camera>& camera : Scenes::FindComponents<Camera>()) {
        if (!camera->GetComponent<HalvornCamera>())
            camera->cullingMask = camera->cullingMask.Without(layer);
    }
    // The light named LIGHT_NAME and lights that sit beside a HalvornCamera keep the layer,
    // because they are there to light the shown objects.
    for (const Ref<Light>& light : Scenes::FindComponents<Light>()) {
        if (light->kind != LightKind::Directional && light->ObjectName() != Halvorn::LIGHT_NAME
            && !light->GetComponent<HalvornCamera>())
            light->cullingMask = light->cullingMask.Without(layer);
    }
}

float ScaleToFit(Vector2 size, const Camera& camera)
{
    // The size of the view at the fitting distance. With a field of view of 60 degrees and an
    // aspect of 2 it is 2.31 high and 4.62 wide. A model of 4 by 3 first gets 4.62 / 4 = 1.15, but
    // would then be 3.46 high, so the result is 2.31 / 3 = 0.77. A model without any extent keeps
    // scale 1.
    const float height = 2 * FIT_DISTANCE * std::tan(camera.fieldOfView / 2 * Math::DEG_TO_RAD);
    const float width = height * camera.Aspect();
    if (size.x <= 0 && size.y <= 0)
        return 1;
    const float scale = size.x > size.y ? width / size.x : size.y > size.x ? height / size.y : 1 / size.x;
    // The side that was just fitted is not tested again: rounding could make it seem too large.
    if (size.y <= size.x && scale * size.y > height)
        return height / size.y;
    if (size.x <= size.y && scale * size.x > width)
        return width / size.x;
    return scale;
}

} // namespace

void Halvorn::Describe(TypeBuilder<Halvorn>& type)
{
    type.Field<&Halvorn::m_objectPrefab>(Optional)
        .Field<&Halvorn::UseTargetRotation>()
        .Field<&Halvorn::m_targetRotation>()
        .Field<&Halvorn::m_targetOffsetX>()
        .Field<&Halvorn::m_targetOffsetY>()
        .Field<&Halvorn::m_resetsTargetPosition>()
        .Field<&Halvorn::m_resetsTargetScale>()
        .Field<&Halvorn::m_resetsTargetRotation>()
        .Field<&Halvorn::m_overrideCalculatedTargetScale>()
        .Field<&Halvorn::m_calculatedTargetScaleOverride>()
        .Field<&Halvorn::m_cameraFov>()
        .Field<&Halvorn::m_cameraDistance>()
        .Field<&Halvorn::m_alwaysLookAtTarget>()
        .Field<&Halvorn::m_backgroundColor>()
        .Field<&Halvorn::m_cullingMask>()
        .Field<&Halvorn::m_limitFrameRate>()
        .Field<&Halvorn::m_frameRateLimit>()
        .Field<&Halvorn::m_renderConstantly>()
        .Field<&Halvorn::m_renderScale>()
        .Field<&Halvorn::m_enableCameraLight>()
        .Field<&Halvorn::m_lightColor>()
        .Field<&Halvorn::m_lightIntensity>()
        .Field<&Halvorn::m_onUpdateTarget>();
}

int Halvorn::ObjectLayer()
{
    return Layers::Find("Halvorn");
}

void Halvorn::OnStart()
{
    // The forced steps must happen even if the view is inactive by then, or it would stay blank for good.
    BeginColorOperation();
    HalvornTimer::AtEndOfFrame({this, &Halvorn::SetStarted}, this, true);
    // ShowScene returns unless the view has started, so its call is queued after the one that
    // marks the start.
    HalvornTimer::AtEndOfFrame({this, &Halvorn::ShowScene}, this);
    const auto build = [this] {
        // Ends the color operation begun in OnStart. It stands before the return, so that the
        // count also comes back to 0 for an inactive view.
        EndColorOperationSoon();
        if (!GetSceneObject().IsActiveInHierarchy())
            return;
        Cleanup();
        UpdateDisplay();
    };
    HalvornTimer::DelayedCall(FIRST_BUILD_DELAY, {this, build}, this, true);
}

void Halvorn::ShowScene()
{
    HalvornTimer::OnLoad();
    if (!m_started)
        return;
    if (const int layer = ObjectLayer(); layer >= 0)
        HideLayerFromOthers(layer);
    ScheduleUpdateDisplay(true);
}

void Halvorn::OnDestroy()
{
    HalvornUtilities::UnRegisterTargetContainer(*this);
}

void Halvorn::OnUpdate()
{
    if (!m_started)
        return;
    // A layout that resized the view (a tab shown, a list grown) gets a texture of the new shape, instead of the old
    // picture stretched over it.
    if (m_renderTexture && m_textureSize && MeasuredTextureSize() != *m_textureSize) {
        // Both have to go: GetRenderTexture would hand out the old texture, and TextureSize the
        // old size. Only a size measured for a target is compared here; the size used without a
        // target is not stored, so an empty view does not come this way every frame.
        Destroy(std::exchange(m_renderTexture, nullptr));
        m_textureSize.reset();
        UpdateDisplay(true);
        m_timeSinceLastRender = 0;
        return;
    }
    // The time also runs on while nothing is queued, so a request after a long pause is drawn at
    // once, even under a frame rate limit.
    m_timeSinceLastRender += Time::UnscaledDeltaTime();
    if (m_limitFrameRate && m_timeSinceLastRender < TimeBetweenFrames())
        return;
    if (!m_renderQueued && !m_renderConstantly)
        return;
    Render(true);
    m_timeSinceLastRender = 0;
}

void Halvorn::SetObjectPrefab(Ref<Transform> prefab)
{
    m_objectPrefab = std::move(prefab);
    HardUpdateDisplay();
}

void Halvorn::SetInstantiatedObject(Ref<SceneObject> instance)
{
    // Set before the cleanup, which asks whether the custom camera belongs to the new model and
    // should be kept.
    m_instantiatedObject = std::move(instance);
    HardUpdateDisplay();
}

void Halvorn::SetRenderScale(float scale)
{
    m_renderScale = scale;
    HardUpdateDisplay();
}

void Halvorn::SetTargetRotation(Vector3 eulerAngles)
{
    Change(m_targetRotation, HalvornUtilities::NormalizeRotation(eulerAngles));
}

void Halvorn::SetTargetOffset(Vector2 offset)
{
    m_targetOffsetX = offset.x;
    Change(m_targetOffsetY, offset.y);
}

void Halvorn::SetImageColor(Color color)
{
    m_imageColor = color;
    // During a color operation the color is just remembered; the end of the last operation applies
    // it.
    if (m_colorOperationCount == 0)
        ImageComponent().SetColor(color);
}

void Halvorn::BeginColorOperation()
{
    // Operations may overlap. With two begun, the first end takes the count from 2 to 1 and the
    // image stays clear; the second takes it to 0 and the color returns.
    ++m_colorOperationCount;
    ImageComponent().SetColor(Color::Clear());
}

void Halvorn::EndColorOperationSoon()
{
    const auto end = [this] {
        --m_colorOperationCount;
        SetImageColor(m_imageColor);
    };
    // The wait lets the new picture be drawn before the image shows again. The call is forced,
    // since a skipped one would leave the count above 0 and the image clear.
    HalvornTimer::DelayedCall(BLANK_SECONDS, {this, end}, this, true);
}

void Halvorn::CrossFadeColor(Color targetColor, float durationSeconds)
{
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(FadeColor(targetColor, durationSeconds));
    else
        SetImageColor(targetColor);
}

Routine Halvorn::FadeColor(Color targetColor, float durationSeconds)
{
    Tarrow::Timer timer(Tarrow::TimeScale::Unscaled);
    timer.Start();
    const Color start = m_imageColor;
    while (!timer.HasElapsed(durationSeconds)) {
        // Passing through SetImageColor lets a fade run on unseen during a color operation. The
        // call after the loop lands exactly on the target color, however late the last frame was.
        SetImageColor(Lerp(start, targetColor, timer.GetElapsedPercent(durationSeconds)));
        co_await NextFrame();
    }
    SetImageColor(targetColor);
}

void Halvorn::UpdateDisplay(bool instantRender)
{
    if (!m_started)
        return;
    // Asking for the texture asks for its size, and that builds the target. A camera inside a
    // prefab copy is thus adopted before SetupTargetCamera would create one.
    if (Source() || m_customCamera)
        ImageComponent().SetTexture(GetRenderTexture());
    SetupTargetCamera();
    // An instance was already placed when the target was built, but possibly before there was a
    // camera, and then its scale was left out. This pass has the camera and can fit the model to
    // its view.
    if (Target())
        UpdateTargetPositioningAndScale();
    // Repeated after the target has been placed, because a camera that looks at the target needs
    // its final position. The callback comes next, so that its changes are in the picture.
    UpdateTargetCameraPositioningEtc();
    m_onUpdateTarget();
    Render(instantRender);
}

void Halvorn::ScheduleUpdateDisplay(bool instantRender)
{
    HalvornTimer::AtEndOfFrame({this, [this, instantRender] { UpdateDisplay(instantRender); }}, this);
}

void Halvorn::HardUpdateDisplay()
{
    // The texture goes now, but the new scene is built at the end of the frame and drawn later
    // still; the image is kept clear in between.
    BeginColorOperation();
    Cleanup();
    ScheduleUpdateDisplay(false);
    EndColorOperationSoon();
}

void Halvorn::RefreshTarget()
{
    if (m_target)
        Cleanup();
    ScheduleUpdateDisplay(false);
}

void Halvorn::Render(bool instant)
{
    // Such a request is only noted, and OnUpdate draws it within the frame rate limit. Several
    // requests in one frame cost a single render.
    if (!instant) {
        m_renderQueued = true;
        return;
    }
    // A queued render stays queued here, so it is made up for once the container is active again.
    if (!m_targetCamera || (m_targetContainer && !m_targetContainer->GetSceneObject().IsActiveInHierarchy()))
        return;
    // Set for each render, as the texture may have been replaced. A custom camera gets its texture
    // only here, since UpdateTargetCameraPositioningEtc leaves it alone.
    m_targetCamera->targetTexture = GetRenderTexture();
    m_targetCamera->Render();
    m_renderQueued = false;
}

void Halvorn::SetTargetsActive(bool isActive)
{
    if (m_targetContainer)
        m_targetContainer->GetSceneObject().SetActive(isActive);
}

void Halvorn::Cleanup()
{
    // The camera lets go of the texture first, so that it does not hold one that is about to be
    // destroyed.
    if (const Ref<Camera>& camera = m_customCamera ? m_customCamera : m_targetCamera)
        camera->targetTexture = nullptr;
    Destroy(std::exchange(m_renderTexture, nullptr));
    // Measured for the old target and texture: kept, the bounds would make the next target skip
    // its placement, and the size would be reused unmeasured.
    m_targetBounds.reset();
    m_textureSize.reset();
    m_targetContainer = m_target = nullptr;
    HalvornUtilities::UnRegisterTargetContainer(*this);
    if (!m_container)
        return;

    // The container lasts until the end of the frame. A scene that is built before then must not use the cameras
    // that die with it; one inside the handed model moves on with the model into the next scene.
    if (m_customCamera && m_customCamera->GetTransform().IsChildOf(*m_container)
        && !(m_instantiatedObject && m_customCamera->GetTransform().IsChildOf(m_instantiatedObject->GetTransform())))
        m_customCamera = nullptr;
    m_targetCamera = nullptr;
    m_cameraLight = nullptr;
    Destroy(std::exchange(m_container, nullptr)->GetSceneObject());
}

HalvornImage& Halvorn::ImageComponent()
{
    if (!m_imageComponent)
        m_imageComponent = GetSceneObject().GetOrAddComponent<HalvornImage>();
    return *m_imageComponent;
}

Vector2 Halvorn::TextureSize()
{
    if (m_textureSize)
        return *m_textureSize;
    // This may build the target, and with it adopt the camera inside it.
    if (!Target())
        return Vector2::One();
    return m_textureSize.emplace(MeasuredTextureSize());
}

Vector2 Halvorn::MeasuredTextureSize() const
{
    const Vector2 rect = GetRectTransform().Size();
    // A view of 300.7 by 200 at a render scale of 0.5 gives 150 by 100. If either side is 0, as
    // before a layout has run, both sides take the fallback, which is not scaled.
    const Vector2 size = Vector2{std::abs(std::floor(rect.x)), std::abs(std::floor(rect.y))} * m_renderScale;
    return size.x == 0 || size.y == 0 ? FALLBACK_TEXTURE_SIZE : size;
}

const Ref<RenderTexture>& Halvorn::GetRenderTexture()
{
    if (m_renderTexture)
        return m_renderTexture;
    const Vector2 size = TextureSize();
    // A small render scale can bring a side below one pixel: 0.4 turns into 0 and is raised to 1.
    const auto side = [](float length) { return Math::Clamp(Math::ToInt(length), 1, Texture::MAX_SIDE); };
    m_renderTexture = CreateAsset<RenderTexture>(side(size.x), side(size.y));
    m_renderTexture->filter = TextureFilter::Trilinear;
    const QualitySettings& quality = QualitySettings::Current();
    if (quality.antiAliasing > 0)
        m_renderTexture->antiAliasing = quality.antiAliasing;
    if (quality.anisotropicFiltering > 0)
        m_renderTexture->anisotropy = quality.anisotropicFiltering;
    return m_renderTexture;
}

Ref<Transform> Halvorn::Source() const
{
    // A handed instance goes before the prefab when both are set.
    return m_instantiatedObject ? m_instantiatedObject->GetTransform() : m_objectPrefab;
}

Transform& Halvorn::ParentContainer()
{
    if (!m_parentContainer) {
        // The views share one parent, found by its name: the first view to need it creates it,
        // later ones find it. The search goes through all transforms, so its result is kept.
        const auto all = Scenes::FindComponents<Transform>();
        const auto found =
            std::ranges::find_if(all, [](const auto& each) { return each->ObjectName() == PARENT_CONTAINER_NAME; });
        m_parentContainer = found != all.end() ? *found : SceneObject::Create(PARENT_CONTAINER_NAME)->GetTransform();
        m_parentContainer->GetSceneObject().GetOrAddComponent<HalvornSceneManager>();
    }
    return *m_parentContainer;
}

const Ref<Transform>& Halvorn::GetContainer()
{
    // With nothing to show the result is null, so callers check it, or check that there is a
    // source, before they use it.
    if (m_container || !Source())
        return m_container;
    const bool isNamed = !Source()->ObjectName().empty();
    const std::string name = isNamed ? Source()->ObjectName() : m_objectPrefab ? m_objectPrefab->ObjectName() : "";
    m_container = CreateOnObjectLayer("_Halvorn_" + name, ParentContainer());
    m_container->SetLocalPosition(HalvornUtilities::GetTargetContainerPosition(*this));
    m_container->GetSceneObject().AddComponent<HalvornScene>()->Halvorn = this;
    // The place stays registered until Cleanup or OnDestroy gives it up; a rebuilt container asks
    // for a place again.
    HalvornUtilities::RegisterTargetContainerPosition(*this, m_container->LocalPosition());
    return m_container;
}

const Ref<Transform>& Halvorn::TargetContainer()
{
    if (!m_targetContainer && GetContainer())
        m_targetContainer = CreateOnObjectLayer("Target Container", *m_container);
    return m_targetContainer;
}

const Ref<Transform>& Halvorn::Target()
{
    if (!m_target && m_started)
        SetupTarget();
    return m_target;
}

void Halvorn::SetupTarget()
{
    m_targetBounds.reset();
    if (m_instantiatedObject) {
        // Set before the placement, which works on m_target. A prefab copy needs no placement
        // here: it is created inside the target container, and UpdateDisplay places it.
        m_target = m_instantiatedObject->GetTransform();
        UpdateTargetPositioningAndScale();
    } else if (m_objectPrefab) {
        m_target = Instantiate(m_objectPrefab, TargetContainer());
        // Remembered first, because AdoptCameraIn overwrites m_targetCamera. The view's own camera
        // is not needed beside one that the model brings along.
        const Ref<Camera> previous = m_targetCamera;
        if (AdoptCameraIn(*m_target) && previous)
            Destroy(previous->GetSceneObject());
    }
}

bool Halvorn::AdoptCameraIn(const Transform& shown)
{
    const Ref<HalvornCamera> marker = shown.GetComponentInChildren<HalvornCamera>();
    if (!marker || !marker->GetCamera())
        return false;
    // With m_customCamera set, the view no longer changes the camera's position, lens, mask or
    // light: the model's own settings stand.
    m_customCamera = m_targetCamera = marker->GetCamera();
    return true;
}

void Halvorn::SetupTargetCamera()
{
    // Cleanup forgets the target camera but can keep a custom one, which is taken up again here.
    // Otherwise an instance is searched for a camera, and only if it has none is one created.
    if (!m_targetCamera)
        m_targetCamera = m_customCamera;
    if (!m_targetCamera && Source() && !(m_instantiatedObject && AdoptCameraIn(*Source()))) {
        SceneObject& object = CreateOnObjectLayer("Camera", *GetContainer()).GetSceneObject();
        m_targetCamera = object.AddComponent<Camera>();
        m_targetCamera->allowsHdr = false;
        object.AddComponent<HalvornCamera>()->Reset();
    }
    UpdateTargetCameraPositioningEtc();
}

void Halvorn::UpdateTargetCameraPositioningEtc()
{
    if (!m_targetCamera || m_customCamera)
        return;
    Camera& camera = *m_targetCamera;
    camera.GetTransform().SetLocalPosition({0, 0, m_cameraDistance});
    if (m_alwaysLookAtTarget && m_target)
        camera.GetTransform().LookAt(m_target->Position());
    else
        camera.GetTransform().SetRotation(Quaternion::Identity());
    camera.targetTexture = GetRenderTexture();
    camera.clear = CameraClear::SolidColor;
    camera.nearClip = NEAR_CLIP;
    camera.farClip = FAR_CLIP;
    camera.fieldOfView = m_cameraFov;
    camera.cullingMask = m_cullingMask;
    camera.background = m_backgroundColor;
    SetupCameraLight();
}

void Halvorn::SetupCameraLight()
{
    if (!m_cameraLight)
        m_cameraLight = m_targetCamera->GetSceneObject().GetOrAddComponent<Light>();
    Light& light = *m_cameraLight;
    light.SetEnabled(m_enableCameraLight);
    // The light sits on the camera and reaches the object layer alone, so it does not brighten
    // ordinary objects near the scene.
    light.cullingMask = LayerMask::Of(ObjectLayer());
    light.kind = LightKind::Point;
    light.intensity = m_lightIntensity;
    light.range = LIGHT_RANGE;
    light.color = m_lightColor;
    light.bounceIntensity = 0;
}

void Halvorn::UpdateTargetPositioningAndScale()
{
    m_target->GetSceneObject().SetName("Target");
    // The bounds also mark a target as placed, so later passes only scale it. One without a
    // renderer never gets bounds: it is placed anew on each pass and not scaled.
    if (!m_targetBounds)
        PlaceTarget();
    if (m_targetBounds)
        ScaleTarget();
    // When off, the container's rotation is not touched, so one set from elsewhere stays.
    if (UseTargetRotation)
        m_targetContainer->SetLocalEulerAngles(m_targetRotation);
    // The model's origin stands there: each view's offsets frame its models, which often stand on their origin.
    m_targetContainer->SetLocalPosition({m_targetOffsetX, m_targetOffsetY, 0});
}

void Halvorn::PlaceTarget()
{
    Transform& target = *m_target;
    target.SetParent(TargetContainer(), false);

    const Transform& source = Source() ? *Source() : target;
    // A single object without children, given as a prefab or an instance but not both, loses its
    // own offset, scale and rotation. A model with children keeps them unless the matching reset
    // flag is set.
    const bool isLone = bool(m_objectPrefab) != bool(m_instantiatedObject) && source.ChildCount() == 0;
    // Read before the target is moved for measuring: for an instance, source and target are the
    // same object, and its own position would be lost.
    const Vector3 position = isLone || m_resetsTargetPosition ? Vector3::Zero() : source.LocalPosition();
    target.SetLocalScale(isLone || m_resetsTargetScale ? Vector3::One() : source.LocalScale());
    target.SetLocalRotation(isLone || m_resetsTargetRotation ? Quaternion::Identity() : source.LocalRotation());
    PutTreeOnObjectLayer(target.GetSceneObject());

    if (const Ref<Renderer> renderer = target.GetComponentInChildren<Renderer>()) {
        // Moved to the world origin just for the measurement, and put at its local place right
        // after. The first renderer found stands for the whole model, and ScaleTarget uses only
        // the size of its bounds.
        target.SetPosition(Vector3::Zero());
        m_targetBounds = renderer->WorldBounds();
    }
    target.SetLocalPosition(position);
}

std::optional<Rect> Halvorn::DrawnBounds() const
{
    // The result is in fractions of the camera's picture, from 0 to 1 on each axis; a model that
    // reaches beyond the edge gives values outside that range. It is empty if the view does not
    // frame its model or nothing visible is found.
    if (!FramesItsModel())
        return {};
    constexpr float FAINTEST_ALPHA = 0.01f;
    const Camera& camera = *m_targetCamera;
    const Matrix4 worldToClip = camera.Projection() * camera.WorldToView();
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : m_target->GetComponentsInChildren<Renderer>()) {
        const Ref<Material> material = renderer->SharedMaterial();
        const float alpha = renderer->color.a * (material ? material->color.a : 1);
        if (!renderer->IsEnabled() || alpha < FAINTEST_ALPHA
            || !camera.cullingMask.Contains(renderer->GetSceneObject().Layer()))
            continue;
        const Mesh* mesh = renderer->Geometry(camera.GetTransform());
        if (!mesh)
            continue;
        const Matrix4 toClip = worldToClip * renderer->GetTransform().LocalToWorld();
        for (const Vector3 vertex : mesh->vertices) {
            const Vector4 clip = toClip * Vector4{vertex.x, vertex.y, vertex.z, 1};
            // Points level with or behind the camera have no place in the picture; dividing by
            // their w would mirror them or fail.
            if (clip.w <= 0)
                continue;
            // From the clip range of -1 to 1 to the range of 0 to 1: x = 1 with w = 4 gives (0.25
            // + 1) / 2 = 0.625.
            const Vector2 point{(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2};
            drawn = drawn ? Rect::FromMinMax(Min(drawn->Min(), point), Max(drawn->Max(), point))
                          : Rect::FromMinMax(point, point);
        }
    }
    return drawn;
}

void Halvorn::ScaleTarget()
{
    if (!m_overrideCalculatedTargetScale) {
        // An instance can be placed before the camera exists. UpdateDisplay comes back here once
        // it does.
        if (!m_targetCamera)
            return;
        // Stored in the same field as the override, so switching the override on later keeps the
        // last calculated scale until another is set.
        m_calculatedTargetScaleOverride = ScaleToFit(m_targetBounds->size.XY(), *m_targetCamera);
    }
    m_targetContainer->SetLocalScale(Vector3::One() * m_calculatedTargetScaleOverride);
}

} // namespace Nerin
