#pragma once

#include "ar/sdk/ARTypes.h"
#include "engine/base/Bytes.h"
#include "engine/base/Guid.h"
#include "engine/math/Matrix.h"
#include "engine/object/Event.h"

#include <memory>
#include <vector>

// The AR SDK's session, its frames, anchors and hit tests. Every event is raised on the main thread.

namespace Veltrix::Ormek {

class IARAnchor : public virtual Object {
public:
    virtual Guid Identifier() const = 0;
    virtual Matrix4 Transform() const = 0;
    virtual AnchorType Type() const = 0;
};

/// A detected flat surface: the anchor's transform places it, `Center` and `Extent` are in its own space (metres).
class IARPlaneAnchor : public IARAnchor {
public:
    virtual PlaneAlignment Alignment() const = 0;
    virtual Vector3 Center() const = 0;
    virtual Vector3 Extent() const = 0;
};

using AnchorPtr = std::shared_ptr<IARAnchor>;
using AnchorList = std::vector<AnchorPtr>;

class IARHitTestResult : public virtual Object {
public:
    virtual ARHitTestResultType Type() const = 0;
    /// Null when the hit is on no anchor.
    virtual AnchorPtr Anchor() const = 0;
    /// Metres from the camera.
    virtual double Distance() const = 0;
    virtual Matrix4 LocalTransform() const = 0;
    virtual Matrix4 WorldTransform() const = 0;
    virtual float WorldScale() const = 0;
};

using HitTestResults = std::vector<std::shared_ptr<IARHitTestResult>>;

class IARCamera : public virtual Object {
public:
    /// Width and height of the image the CPU can read.
    virtual Vector2Int CPUImageResolution() const = 0;
    virtual Matrix4 Transform() const = 0;
};

/// One plane of a captured image, row by row from the top; plane 0 is luminance, one byte a pixel.
struct ARImagePlane {
    int Width = 0;
    int Height = 0;
    int RowStride = 0;
    std::shared_ptr<const Bytes> Pixels;
};

struct ARImageBuffer {
    std::vector<ARImagePlane> Planes;
};

class IARFrame : public virtual Object {
public:
    virtual std::shared_ptr<IARCamera> Camera() const = 0;
    /// Null when the frame has no image.
    virtual const ARImageBuffer* CapturedImageBuffer() const = 0;
    virtual const AnchorList& Anchors() const = 0;
    /// `screenPoint` is in pixels of the viewport, from its lower left.
    virtual HitTestResults HitTest(int viewportWidth, int viewportHeight, Vector2 screenPoint,
                                   ARHitTestResultType types) const = 0;
};

class IARWorldTrackingConfiguration : public virtual Object {
public:
    bool IsAutoFocusEnabled = true;
    Ormek::WorldAlignment WorldAlignment = Ormek::WorldAlignment::Gravity;
    bool IsLightEstimationEnabled = true;
    Ormek::PlaneDetection PlaneDetection = Ormek::PlaneDetection::None;
    bool IsSharedExperienceEnabled = false;
};

/// The vertices and faces the session has meshed of the room.
class IARMesh : public virtual Object {
public:
    virtual int MeshVersion() const = 0;
    virtual int MeshBlockCount() const = 0;
    virtual int MeshVertexCount() const = 0;
    virtual int MeshFaceCount() const = 0;
    /// Six floats a vertex: position then normal.
    virtual std::vector<float> GetNativeVertexArray() const = 0;
    virtual std::vector<int> GetNativeFaceArray() const = 0;
};

class IARSession : public virtual Object {
public:
    virtual void Run(const IARWorldTrackingConfiguration& configuration, ARSessionRunOptions options) = 0;
    virtual void Pause() = 0;
    /// Stops tracking and raises `Deinitialized`; the session is not run again.
    virtual void Dispose() = 0;
    /// Null before the first frame.
    virtual std::shared_ptr<IARFrame> CurrentFrame() const = 0;
    virtual Guid StageIdentifier() const = 0;
    virtual RuntimeEnvironment Environment() const = 0;
    virtual ARSessionState State() const = 0;
    /// Null when the session meshes nothing.
    virtual std::shared_ptr<IARMesh> Mesh() const = 0;
    /// Adds a listener of `Ran`; a session that runs from its creation also tells it at once.
    virtual void AddRan(Callback<void()> listener) { Ran += std::move(listener); }

    Event<const std::shared_ptr<IARFrame>&> FrameUpdated;
    Event<const AnchorList&> AnchorsAdded;
    Event<const AnchorList&> AnchorsUpdated;
    Event<const AnchorList&> AnchorsRemoved;
    Event<> Ran;
    Event<> Paused;
    Event<Ref<IARSession>> Deinitialized;
};

} // namespace Veltrix::Ormek
