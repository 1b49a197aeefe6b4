#pragma once

#include "social/api/friends/camera/IDeviceCameras.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Sandbox {

/// The phone's back and front cameras. What the back camera sees is a picture that the run holds up to it:
/// `device.Get<DeviceCameras>().ShowPicture(...)`; the front camera sees nothing but grey.
class DeviceCameras final : public Tavro::IDeviceCameras {
public:
    static constexpr const char* BACK = "Back Camera";
    static constexpr const char* FRONT = "Front Camera";
    /// The side of the picture when nothing is held up.
    static constexpr int EMPTY_SIDE = 320;

    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> pixels; ///< Opaque RGBA, rows from the top.
        uint64_t revision = 0;
    };

    DeviceCameras();

    std::vector<Tavro::DeviceCamera> Devices() const override;
    std::unique_ptr<Tavro::ICameraFeed> Open(const std::string& deviceName) override;

    /// What the back camera sees from now on.
    void ShowPicture(int width, int height, std::vector<uint32_t> pixels);
    /// A phone with the back camera alone.
    void SetBackCameraOnly(bool backOnly) { m_backOnly = backOnly; }

private:
    std::shared_ptr<Picture> m_back;
    std::shared_ptr<Picture> m_front;
    bool m_backOnly = false;
};

} // namespace Sandbox
