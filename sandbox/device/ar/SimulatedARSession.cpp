/*
 * Plays the part of a phone's AR tracking inside the simulated room. While a session runs, each
 * Input phase moves the scene's camera with the phone, and at every FRAME_INTERVAL it also finds
 * or grows planes, captures a picture and raises FrameUpdated. The frame it hands out answers hit
 * tests against the planes found so far, and camera feeds copy the picture into a texture on the
 * same event. Frames, cameras and pictures are reused while nobody else holds them, which the code
 * tells from their use counts, so a listener that wants to keep one must hold its shared pointer.
 */
#include "sandbox/device/ar/SimulatedARSession.h"

#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Sandbox {

using namespace Veltrix::Ormek;

namespace {

/// Tracking sees the surface's middle first, then all of it over these frames.
constexpr int FRAMES_TO_GROW = 40;
constexpr float FIRST_SIGHT = 0.35f; ///< Share of a surface's size seen when it is found.

// The pose changes only through SetTransform, which SimulatedFrame::Take calls while no one else
// holds the camera.
class SimulatedCamera final : public IARCamera {
public:
    explicit SimulatedCamera(Matrix4 transform)
        : m_transform(transform)
    {
    }
    Vector2Int CPUImageResolution() const override
    {
        return {SimulatedARSession::IMAGE_WIDTH, SimulatedARSession::IMAGE_HEIGHT};
    }
    Matrix4 Transform() const override { return m_transform; }
    void SetTransform(const Matrix4& transform) { m_transform = transform; }

private:
    Matrix4 m_transform;
};

class SimulatedHitTestResult final : public IARHitTestResult {
public:
    SimulatedHitTestResult(ARHitTestResultType type, AnchorPtr anchor, double distance, Vector3 point)
        : m_type(type)
        , m_anchor(std::move(anchor))
        , m_distance(distance)
        , m_world(Matrix4::Translate(point))
    {
    }
    ARHitTestResultType Type() const override { return m_type; }
    AnchorPtr Anchor() const override { return m_anchor; }
    double Distance() const override { return m_distance; }
    // Relative to the anchor: with an anchor at (1, 0, 2) and a hit at (1.5, 0, 2), this is a
    // shift of (0.5, 0, 0). Without an anchor it equals the world transform.
    Matrix4 LocalTransform() const override { return m_anchor ? m_anchor->Transform().Inverse() * m_world : m_world; }
    Matrix4 WorldTransform() const override { return m_world; }
    float WorldScale() const override { return 1; }

private:
    ARHitTestResultType m_type;
    AnchorPtr m_anchor;
    double m_distance;
    Matrix4 m_world;
};

class SimulatedFrame final : public IARFrame {
public:
    explicit SimulatedFrame(std::shared_ptr<const SimulatedRoom> room)
        : m_room(std::move(room))
    {
    }

    /// What the camera sees now: the phone's pose, the anchors found so far and the luminance picture. The lists
    /// keep their room from frame to frame; a camera that someone still holds keeps the pose it had.
    void Take(const std::vector<std::shared_ptr<SimulatedPlaneAnchor>>& anchors, std::shared_ptr<const Bytes> luminance)
    {
        if (m_camera && m_camera.use_count() == 1)
            m_camera->SetTransform(m_room->PhonePose());
        else
            m_camera = std::make_shared<SimulatedCamera>(m_room->PhonePose());
        m_anchors.clear();
        for (const auto& anchor : anchors) {
            // Slots of surfaces not found yet are null and must not reach the game.
            if (anchor)
                m_anchors.push_back(anchor);
        }
        m_image.Planes.resize(1);
        m_image.Planes.front() = {SimulatedARSession::IMAGE_WIDTH, SimulatedARSession::IMAGE_HEIGHT,
                                  SimulatedARSession::IMAGE_WIDTH, std::move(luminance)};
    }

    std::shared_ptr<IARCamera> Camera() const override { return m_camera; }
    // Null until Take has filled the image for the first time.
    const ARImageBuffer* CapturedImageBuffer() const override { return m_image.Planes.empty() ? nullptr : &m_image; }
    const AnchorList& Anchors() const override { return m_anchors; }

    HitTestResults HitTest(int viewportWidth, int viewportHeight, Vector2 screenPoint,
                           ARHitTestResultType types) const override
    {
        if (viewportWidth <= 0 || viewportHeight <= 0)
            throw ArgumentError("A hit test needs a viewport of at least one pixel.");
        // Pixels become shares of the viewport: (540, 480) in 1080 by 1920 gives (0.5, 0.25).
        const Vector2 point{screenPoint.x / static_cast<float>(viewportWidth),
                            screenPoint.y / static_cast<float>(viewportHeight)};
        // The ray is asked of the room at the time of the call, not worked out from the camera
        // stored by Take.
        const auto [origin, direction] =
            m_room->ViewportRay(point, static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight));
        HitTestResults results;
        for (const AnchorPtr& anchor : m_anchors) {
            const auto* plane = dynamic_cast<const IARPlaneAnchor*>(anchor.get());
            // Planes are treated as horizontal, so a ray that hardly rises or falls never meets
            // one, and dividing by its y would give a huge or infinite distance.
            if (!plane || std::fabs(direction.y) < 1e-6f)
                continue;
            const Vector3 center = plane->Transform().Position();
            // From a height of 1.5 with a direction y of -0.5, a plane at height 0 is met at
            // distance 3. A negative result lies behind the ray's origin and is skipped below.
            const float distance = (center.y - origin.y) / direction.y;
            if (distance <= 0)
                continue;
            const Vector3 hit = origin + direction * distance;
            // The extent is the full size around the center, so half of it counts on each side: an
            // extent of 2 reaches 1 each way.
            const bool withinExtent = std::fabs(hit.x - center.x) <= plane->Extent().x / 2
                                      && std::fabs(hit.z - center.z) <= plane->Extent().z / 2;
            // Each plane is infinite for the ray and gives at most one result, whose type tells
            // whether the hit fell inside the part seen so far.
            const ARHitTestResultType type =
                withinExtent ? ARHitTestResultType::ExistingPlaneUsingExtent : ARHitTestResultType::ExistingPlane;
            if (HasAny(types, type))
                results.push_back(std::make_shared<SimulatedHitTestResult>(type, anchor, distance, hit));
        }
        // Nearest first. Hits at equal distance keep the order of the anchors.
        std::ranges::stable_sort(results, {}, [](const auto& result) { return result->Distance(); });
        return results;
    }

private:
    std::shared_ptr<const SimulatedRoom> m_room;
    std::shared_ptr<SimulatedCamera> m_camera;
    AnchorList m_anchors;
    ARImageBuffer m_image;
};

Vector3 ExtentOf(const RoomSurface& surface, float found)
{
    // Runs from FIRST_SIGHT to the whole: found 0 gives 0.35, 0.5 gives 0.675, and 1 or more gives
    // 1. The surface's second size becomes the extent's z, as the plane lies flat.
    const float share = FIRST_SIGHT + (1 - FIRST_SIGHT) * std::clamp(found, 0.f, 1.f);
    // A plane has no thickness; a height of 1 keeps a visual scaled by the extent as authored.
    return {surface.size.x * share, 1, surface.size.y * share};
}

} // namespace

SimulatedPlaneAnchor::SimulatedPlaneAnchor(Guid identifier, const RoomSurface& surface, float found)
    : m_identifier(identifier)
    , m_transform(Matrix4::Translate(surface.center))
    , m_extent(ExtentOf(surface, found))
{
}

void SimulatedPlaneAnchor::Grow(const RoomSurface& surface, float found)
{
    // Only the extent changes. The center and the identifier stay, so the game can match the
    // update to the plane it knows.
    m_extent = ExtentOf(surface, found);
}

SimulatedARSession::SimulatedARSession(std::shared_ptr<SimulatedRoom> room, Guid stageIdentifier)
    : m_room(std::move(room))
    , m_stageIdentifier(stageIdentifier)
    , m_anchors(m_room->Surfaces().size())
{
    // Subscribed for the whole life of the session. OnFrame returns at once unless it is running.
    Frame::On(FramePhase::Input) += {this, &SimulatedARSession::OnFrame};
}

SimulatedARSession::~SimulatedARSession()
{
    // Needed for a session destroyed without Dispose, whose handler would otherwise stay bound to
    // it.
    Frame::On(FramePhase::Input) -= {this, &SimulatedARSession::OnFrame};
}

RuntimeEnvironment SimulatedARSession::Environment() const
{
    return RuntimeEnvironment::LiveDevice;
}

// Starts the session, resumes it after Pause or changes its configuration while it runs. Without
// options, anchors and the frame count carry on from where they were.
void SimulatedARSession::Run(const IARWorldTrackingConfiguration& configuration, ARSessionRunOptions options)
{
    if (m_isDisposed)
        throw InvalidOperationError("The AR session was disposed.");
    m_configuration = configuration;
    ++m_runCount;
    if ((static_cast<int32_t>(options) & static_cast<int32_t>(ARSessionRunOptions::RemoveExistingAnchors)) != 0) {
        AnchorList removed;
        for (auto& anchor : m_anchors) {
            // Emptying the slot lets TrackSurfaces find the surface again, under a new identifier.
            // Without ResetTracking that takes one AR frame: at count 31 a surface with
            // framesToFind 10 returns with 21 of its 40 growing frames already counted.
            if (anchor)
                removed.push_back(std::exchange(anchor, nullptr));
        }
        if (!removed.empty())
            AnchorsRemoved(removed);
    }
    if ((static_cast<int32_t>(options) & static_cast<int32_t>(ARSessionRunOptions::ResetTracking)) != 0)
        m_framesRunning = 0;
    m_state = ARSessionState::Running;
    // The starting poses are taken once, at the first run that has a main camera. Taking them
    // again on each resume would lose the phone's movement up to then.
    if (!m_trackedCamera && Engine::Camera::Main()) {
        m_trackedCamera = Engine::Camera::Main();
        m_cameraStartPosition = m_trackedCamera->GetTransform().Position();
        m_cameraStartRotation = m_trackedCamera->GetTransform().Rotation();
        // Both start at the present pose, so the camera stays where the scene put it until the
        // phone moves.
        m_phoneStartPose = m_phoneFollowedPose = m_room->PhonePose();
    }
    Ran();
}

void SimulatedARSession::Pause()
{
    // Only a running session can pause, so a repeated call raises no second event.
    if (m_state != ARSessionState::Running)
        return;
    m_state = ARSessionState::Paused;
    Paused();
}

void SimulatedARSession::Dispose()
{
    if (m_isDisposed)
        return;
    // Set before the event, so that a listener that calls Dispose again returns at once. From here
    // on Run throws.
    m_isDisposed = true;
    m_state = ARSessionState::None;
    Frame::On(FramePhase::Input) -= {this, &SimulatedARSession::OnFrame};
    Deinitialized(this);
}

void SimulatedARSession::OnFrame()
{
    if (m_state != ARSessionState::Running)
        return;
    // Before the interval check, so that the camera moves smoothly on every engine frame and not
    // only on AR frames.
    FollowThePhone();
    if (Time::FrameCount() % FRAME_INTERVAL != 0)
        return;
    // Counts AR frames, the unit of framesToFind and FRAMES_TO_GROW.
    ++m_framesRunning;
    // Planes come before the capture, so that a plane found now is already in the frame that
    // listeners get.
    TrackSurfaces();
    Capture();
    FrameUpdated(m_frame);
}

void SimulatedARSession::FollowThePhone()
{
    const Matrix4& pose = m_room->PhonePose();
    // While the phone is still the camera isn't written, so a position the scene sets meanwhile
    // stays until the next move.
    if (!m_trackedCamera || pose == m_phoneFollowedPose)
        return;
    m_phoneFollowedPose = pose;
    // The camera stands where the scene placed it; the phone's moves since then move it alike.
    Transform& camera = m_trackedCamera->GetTransform();
    // If the phone goes from (0, 1.5, 0) to (0.2, 1.5, 0), a camera that started at (0, 1, 5)
    // stands at (0.2, 1, 5). Measuring from the start each time keeps rounding errors from adding
    // up.
    camera.SetPosition(m_cameraStartPosition + (pose.Position() - m_phoneStartPose.Position()));
    // The phone's turn since the start is applied on top of the camera's first rotation. Back at
    // the starting pose the first two factors cancel out.
    camera.SetRotation(pose.Rotation() * m_phoneStartPose.Rotation().Inverse() * m_cameraStartRotation);
}

void SimulatedARSession::TrackSurfaces()
{
    // Anchors already found stay as they are while detection is off.
    if (m_configuration.PlaneDetection == PlaneDetection::None)
        return;
    AnchorList added;
    AnchorList updated;
    for (size_t i = 0; i < m_anchors.size(); ++i) {
        const RoomSurface& surface = m_room->Surfaces()[i];
        const int since = m_framesRunning - surface.framesToFind;
        if (since < 0)
            continue;
        // With framesToFind 20, AR frame 30 gives since 10 and found 0.25, which ExtentOf turns
        // into a share of about 0.51.
        const float found = static_cast<float>(since) / FRAMES_TO_GROW;
        if (!m_anchors[i]) {
            m_anchors[i] = std::make_shared<SimulatedPlaneAnchor>(Guid::New(SharedRandom()), surface, found);
            // Grows in steps, at 10, 20, 30 and 40 frames after the find. The last step reaches
            // the full size, and after it no more updates are sent.
            added.push_back(m_anchors[i]);
        } else if (since <= FRAMES_TO_GROW && since % 10 == 0) {
            m_anchors[i]->Grow(surface, found);
            updated.push_back(m_anchors[i]);
        }
    }
    // Raised after the loop, so that listeners never see the slots half updated.
    if (!added.empty())
        AnchorsAdded(added);
    if (!updated.empty())
        AnchorsUpdated(updated);
}

void SimulatedARSession::Capture()
{
    // The last frame and its picture are filled again unless someone else still holds them, so that a steady frame
    // allocates nothing: the frame is held here alone, the picture here and by that frame.
    // The room looks the same until the phone moves or a screen changes, and then the last picture serves again:
    // casting a ray for each pixel is most of the cost of a frame in AR.
    const bool isSameView = m_luminance && m_renderedView && m_room->Shows(*m_renderedView);
    // With the frame held here alone, two references are our own, and a third means someone keeps
    // the picture. If the frame itself is held elsewhere, its reference counts as foreign too, so
    // the limit is 1. Writing into a held picture would change it under its holder. For an
    // unchanged view the bytes are copied, because Render is skipped below.
    if (!m_luminance || m_luminance.use_count() > (m_frame && m_frame.use_count() == 1 ? 2 : 1))
        m_luminance = isSameView ? std::make_shared<Bytes>(*m_luminance) : std::make_shared<Bytes>();
    if (!isSameView) {
        m_room->Render(IMAGE_WIDTH, IMAGE_HEIGHT, m_picture, *m_luminance);
        m_renderedView = m_room->View();
    }
    // A frame someone holds is left to them with its contents, and a new one takes its place.
    if (!m_frame || m_frame.use_count() > 1)
        m_frame = std::make_shared<SimulatedFrame>(m_room);
    // The cast holds because m_frame is made as a SimulatedFrame just above.
    static_cast<SimulatedFrame&>(*m_frame).Take(m_anchors, m_luminance);
}

SimulatedCameraFeed::SimulatedCameraFeed(Ref<SimulatedARSession> session, CameraFeedResolution resolution,
                                         TextureType type)
    : m_session(session)
    , m_resolution(resolution)
    , m_type(type)
    , m_texture(std::make_unique<Texture>(SimulatedARSession::IMAGE_WIDTH, SimulatedARSession::IMAGE_HEIGHT))
{
    // The session must not be null here. CreateCameraFeed checks that before it builds a feed.
    m_session->FrameUpdated += {this, &SimulatedCameraFeed::OnFrame};
}

SimulatedCameraFeed::~SimulatedCameraFeed()
{
    // Hands the texture over to Retire instead of letting the unique_ptr delete it here.
    Retire(std::move(m_texture));
}

Ref<Texture> SimulatedCameraFeed::VideoTextureBGRA() const
{
    // The feed keeps ownership, and the caller only gets a reference. A YCbCr feed has no BGRA
    // texture to give.
    return m_type == TextureType::YCbCr ? nullptr : Ref<Texture>(m_texture.get());
}

Matrix4 SimulatedCameraFeed::ProjectionTransform() const
{
    // A resolution of 1280 by 720 gives about 1.78. A zero or negative side falls back to the
    // image's own shape, which also avoids dividing by zero.
    const float aspect = m_resolution.Width > 0 && m_resolution.Height > 0
                             ? static_cast<float>(m_resolution.Width) / static_cast<float>(m_resolution.Height)
                             : static_cast<float>(SimulatedARSession::IMAGE_WIDTH) / SimulatedARSession::IMAGE_HEIGHT;
    return Matrix4::Perspective(SimulatedRoom::CAMERA_FIELD_OF_VIEW, aspect, m_near, m_far);
}

void SimulatedCameraFeed::SetupCameraProjectionMatrixUpdates(float nearClip, float farClip)
{
    // Only stored: the next call of ProjectionTransform uses them.
    m_near = nearClip;
    m_far = farClip;
}

void SimulatedCameraFeed::OnFrame(const std::shared_ptr<IARFrame>&)
{
    // The session may have gone before its feed.
    if (!m_session)
        return;
    // Into the texture's own pixels, which it keeps from frame to frame.
    const std::vector<Color32>& picture = m_session->Picture();
    const std::span<Color32> pixels = m_texture->WritablePixels();
    // The smaller size is the limit, so a picture that is empty or of another size never writes
    // past the texture.
    std::copy_n(picture.begin(), std::min(picture.size(), pixels.size()), pixels.begin());
    // Raised after the copy, so that listeners find the new pixels in the texture.
    FeedUpdated();
}

} // namespace Sandbox
