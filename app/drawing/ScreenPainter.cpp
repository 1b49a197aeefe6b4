#include "app/drawing/ScreenPainter.h"

#include "app/drawing/CameraPass.h"
#include "engine/base/Files.h"
#include "engine/input/Screen.h"
#include "engine/ports/VideoPlayer.h"
#include "engine/scene/Scene.h"

#include <png.h>

namespace Host {

namespace {

constexpr Color VIDEO_BACKGROUND{0.02f, 0.03f, 0.06f};
constexpr Color VIDEO_PROGRESS{0.23f, 0.82f, 0.74f};
constexpr float VIDEO_PROGRESS_PIXELS = 6;

} // namespace

const Texture& ScreenPainter::Paint()
{
    for (const Ref<Camera>& camera : Camera::TakeUnpainted()) {
        m_rasterizer.SetTarget(*camera->targetTexture);
        CameraPass(*camera, m_rasterizer).Draw();
    }

    if (m_screen.Size() != Vector2Int{Screen::Width(), Screen::Height()})
        m_screen.Resize(Screen::Width(), Screen::Height());
    m_rasterizer.SetTarget(m_screen);
    m_rasterizer.Clear(Rect::FromMinMax({}, Screen::Size()), Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->targetTexture)
            CameraPass(*camera, m_rasterizer).Draw();
    }
    // A display has no alpha, whatever the cameras cleared it with.
    for (Color32& pixel : m_screen.WritablePixels())
        pixel.a = 255;
    PaintUi();
    PaintVideos();
    return m_screen;
}

/// A playing video fills the screen, over everything else. Nothing here decodes a clip, so it shows as a dark screen
/// with its progress along the bottom edge.
void ScreenPainter::PaintVideos()
{
    const Vector2 size = Screen::Size();
    for (const Ref<VideoPlayer>& player : Scenes::FindComponents<VideoPlayer>()) {
        if (!player->IsPlaying() || !(player->Length() > 0))
            continue;
        const float played = std::clamp(player->Position() / player->Length(), 0.f, 1.f);
        m_rasterizer.Clear(Rect::FromMinMax({}, size), VIDEO_BACKGROUND);
        m_rasterizer.Clear(Rect::FromMinMax({}, {size.x * played, VIDEO_PROGRESS_PIXELS}), VIDEO_PROGRESS);
    }
}

void ScreenPainter::PaintUi()
{
    m_ui.Build();
    const auto corner = [vertices = m_ui.Vertices()](size_t index) {
        return Corner{vertices[index].position, vertices[index].uv, vertices[index].color};
    };
    for (const UiBatch& batch : m_ui.Batches()) {
        const Fill fill{Rect::FromMinMax({}, Screen::Size()), batch.texture};
        for (size_t i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; i += 3)
            m_rasterizer.DrawTriangle(corner(i), corner(i + 1), corner(i + 2), fill);
    }
}

void SaveScreenshot(const std::filesystem::path& file)
{
    ScreenPainter painter;
    const Texture& picture = painter.Paint();
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.Width()),
                    .height = static_cast<png_uint_32>(picture.Height()),
                    .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size);
    const int bottomUpStride = -picture.Width() * static_cast<int>(sizeof(Color32));
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.Pixels().data(), bottomUpStride, nullptr))
        throw IoError("Cannot encode {}: {}", file.string(), image.message);
    bytes.resize(size);
    Files::Write(file, bytes);
}

} // namespace Host
