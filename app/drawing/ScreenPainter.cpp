#include "app/drawing/ScreenPainter.h"

#include "app/drawing/CameraPass.h"
#include "engine/base/Files.h"
#include "engine/input/Screen.h"

#include <png.h>

namespace Host {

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
    return m_screen;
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
