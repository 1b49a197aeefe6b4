/*
 * Simulates a phone's cameras with still pictures held in memory. DeviceCameras owns one picture
 * for each camera and shares it with the feeds that Open hands out, so ShowPicture reaches feeds
 * that are already open. A feed shows its picture only between Play and Stop.
 */
#include "sandbox/device/camera/DeviceCameras.h"

#include "engine/base/Error.h"
#include "sandbox/device/Device.h"
#include "social/api/friends/camera/IDeviceCameras.h"

namespace Sandbox {

namespace {

constexpr uint32_t GREY = 0xFF808080;

// Holds its picture by shared pointer, so it can outlive the DeviceCameras that opened it. Until
// Play it reports a size of 0 by 0 and no pixels.
class CameraFeed final : public Tavro::ICameraFeed {
public:
    CameraFeed(std::string deviceName, std::shared_ptr<DeviceCameras::Picture> picture)
        : m_deviceName(std::move(deviceName))
        , m_picture(std::move(picture))
    {
    }

    const std::string& DeviceName() const override { return m_deviceName; }
    void Play() override { m_isPlaying = true; }
    void Stop() override { m_isPlaying = false; }
    bool IsPlaying() const override { return m_isPlaying; }
    int Width() const override { return m_isPlaying ? m_picture->width : 0; }
    int Height() const override { return m_isPlaying ? m_picture->height : 0; }
    int VideoRotationAngle() const override { return 0; }
    bool VideoVerticallyMirrored() const override { return false; }
    // The span points into the shared picture, so the next ShowPicture on that picture invalidates
    // it.
    std::span<const uint32_t> Pixels() const override
    {
        return m_isPlaying ? std::span<const uint32_t>(m_picture->pixels) : std::span<const uint32_t>();
    }
    uint64_t Revision() const override { return m_picture->revision; }

private:
    std::string m_deviceName;
    std::shared_ptr<DeviceCameras::Picture> m_picture;
    bool m_isPlaying = false;
};

// Each call makes a picture of its own, so that changing the back camera's leaves the front one
// grey.
std::shared_ptr<DeviceCameras::Picture> GreyPicture()
{
    const size_t count = static_cast<size_t>(DeviceCameras::EMPTY_SIDE) * DeviceCameras::EMPTY_SIDE;
    return std::make_shared<DeviceCameras::Picture>(DeviceCameras::Picture{
        DeviceCameras::EMPTY_SIDE, DeviceCameras::EMPTY_SIDE, std::vector<uint32_t>(count, GREY), 1});
}

const Device::Extension CAMERAS([](Device& device) { device.Add<DeviceCameras, Tavro::IDeviceCameras>(); });

} // namespace

DeviceCameras::DeviceCameras()
    : m_back(GreyPicture())
    , m_front(GreyPicture())
{
}

std::vector<Tavro::DeviceCamera> DeviceCameras::Devices() const
{
    if (m_backOnly)
        return {{BACK, false}};
    return {{BACK, false}, {FRONT, true}};
}

// Any name but FRONT opens the back camera, and the feed keeps the name it was asked for.
std::unique_ptr<Tavro::ICameraFeed> DeviceCameras::Open(const std::string& deviceName)
{
    return std::make_unique<CameraFeed>(deviceName, deviceName == FRONT ? m_front : m_back);
}

void DeviceCameras::ShowPicture(int width, int height, std::vector<uint32_t> pixels)
{
    // The signs are checked before the casts, as a negative side would turn into a huge size_t.
    // Throwing here leaves the old picture in place.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw Engine::ArgumentError("A picture of {} pixels cannot be {} by {}", pixels.size(), width, height);
    // The picture is changed in place, not replaced, because open feeds hold a pointer to it.
    m_back->width = width;
    m_back->height = height;
    m_back->pixels = std::move(pixels);
    ++m_back->revision;
}

} // namespace Sandbox
