/*
 * Turns the UI into triangles. Build settles the layout before it collects the surfaces, then has
 * each drawable whose tint is not fully transparent paint itself through a Painter.
 */
#include "engine/ui/draw/DrawList.h"

#include "engine/ui/draw/Drawable.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {

void DrawList::Build()
{
    Layouts::RebuildDirty();
    Fonts::TrimAtlas();
    m_vertices.clear();
    m_batches.clear();
    for (const Surface& surface : m_surfaces.Collect()) {
        if (!surface.drawable || surface.tint.a <= 0)
            continue;
        Painter painter(*this, surface);
        Guarded([&] { surface.drawable->Paint(painter, surface.rect); });
    }
}

} // namespace Engine
