#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tavro {

/// One of the phone's cameras.
struct DeviceCamera {
    std::string Name;
    bool IsFrontFacing = false;

    bool operator==(const DeviceCamera&) const = default;
};

/// The moving picture of one camera, which its owner reads once a frame.
class ICameraFeed {
public:
    virtual ~ICameraFeed() = default;

    virtual const std::string& DeviceName() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    /// Small while the camera is still starting.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Degrees clockwise that the picture must turn to stand upright.
    virtual int VideoRotationAngle() const = 0;
    virtual bool VideoVerticallyMirrored() const = 0;
    /// Width × height opaque RGBA pixels, rows from the top; changes whenever the picture does.
    virtual std::span<const uint32_t> Pixels() const = 0;
    /// Counts the pictures, so that a reader can tell a new one.
    virtual uint64_t Revision() const = 0;
};

/// The phone's cameras, as the platform lists them.
class IDeviceCameras {
public:
    virtual ~IDeviceCameras() = default;

    virtual std::vector<DeviceCamera> Devices() const = 0;
    virtual std::unique_ptr<ICameraFeed> Open(const std::string& deviceName) = 0;
};

} // namespace Tavro
