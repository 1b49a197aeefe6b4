#pragma once

#include "ar/sdk/ARTypes.h"
#include "engine/math/Matrix.h"
#include "engine/object/Event.h"

namespace Engine {
class Texture;
}

// The camera picture of an AR session, as textures to draw behind the scene.

namespace Veltrix::Ormek {

class IARCameraFeed : public virtual Object {
public:
    /// The default clip planes of the feed's projection, in metres.
    static constexpr float NEAR_CLIP_PLANE = 0.25f;
    static constexpr float FAR_CLIP_PLANE = 100;

    virtual TextureType Type() const = 0;
    virtual CameraFeedResolution Resolution() const = 0;
    /// Frames a second: 30 on Android, 60 elsewhere.
    virtual float FrameRate() const = 0;
    /// The picture at full resolution, for `Platform` and `BGRA`; null for `YCbCr`.
    virtual Ref<Texture> VideoTextureBGRA() const = 0;
    virtual Ref<Texture> VideoTextureY() const = 0;
    virtual Ref<Texture> VideoTextureCbCr() const = 0;
    virtual Matrix4 DisplayTransform() const = 0;
    virtual Matrix4 ProjectionTransform() const = 0;
    /// Blocks until the textures hold the latest frame.
    virtual void WaitForVideoFence() = 0;
    /// Remembers the camera's clip planes for the projection.
    virtual void SetupCameraProjectionMatrixUpdates(float nearClip, float farClip) = 0;

    Event<> FeedUpdated;
};

} // namespace Veltrix::Ormek
