#pragma once

#include "app/drawing/Rasterizer.h"
#include "engine/ui/draw/DrawList.h"

#include <filesystem>

namespace Host {

/// Paints what the engine holds: the textures that cameras have rendered into, the other cameras, the UI, then any
/// video that plays.
class ScreenPainter {
public:
    /// Good until the next call.
    const Texture& Paint();

private:
    void PaintVideos();
    void PaintUi();

    Texture m_screen;
    Rasterizer m_rasterizer;
    DrawList m_ui;
};

/// Writes the screen as a PNG file; it needs no display. Throws IoError.
void SaveScreenshot(const std::filesystem::path& file);

} // namespace Host
