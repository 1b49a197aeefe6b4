#pragma once

#include "app/drawing/Rasterizer.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/draw/DrawList.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace Host {

/// Paints what the engine holds: the textures that cameras have rendered into, the other cameras, the UI, then any
/// video that plays.
class ScreenPainter {
public:
    /// Good until the next call.
    const Texture& Paint();
    /// Paints only when the picture would differ from the last one; none when nothing that shows has changed.
    const Texture* PaintIfChanged();

private:
    void PaintBuilt(const std::vector<Ref<Camera>>& unpainted);
    void PaintVideos();
    void PaintUi();
    void PaintInto(const Camera& camera);
    /// What a camera's picture is made of: where it looks, and what it sees there.
    static uint64_t ViewPrint(const Camera& camera);
    /// What the screen is made of: the cameras that paint it, the UI and the videos.
    uint64_t ScreenPrint() const;
    static bool IsLive(const Camera* camera);
    /// Depths are kept for effects to read only while a camera still draws into their target.
    void ForgetDepthsOfGoneTargets();
    /// By the UI, or on a surface.
    std::set<const Texture*> ShownTextures() const;

    /// A texture as its camera last left it.
    struct Rendered {
        uint64_t print = 0;
        uint64_t revision = 0;
    };

    Texture m_screen;
    Rasterizer m_rasterizer;
    DrawList m_ui;
    std::optional<uint64_t> m_painted;
    std::map<const Camera*, Rendered> m_rendered;
};

/// Writes the screen as a PNG file; it needs no display. Throws IoError.
void SaveScreenshot(const std::filesystem::path& file);
/// Paints the screen into the texture, for the engine's screen capture.
void CaptureScreen(Texture& into);

} // namespace Host
