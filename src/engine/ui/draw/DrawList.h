#pragma once

#include "engine/ui/Surfaces.h"

namespace Engine {

class Texture;

/// A corner of a triangle. Texture coordinates run from 0 to 1, from the lower left.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

/// Consecutive triangles with one texture.
struct UiBatch {
    const Texture* texture = nullptr; ///< None for plain colour.
    size_t firstVertex = 0;
    size_t vertexCount = 0;
};

/// All the UI as triangles in screen space, already clipped, in either winding. A host paints them in order: the
/// vertex colour times the texture's, blended by its alpha. Keep one list, and it reuses its memory.
class DrawList {
public:
    /// The result is good until the scene changes.
    void Build();

    /// Three for each triangle.
    std::span<const UiVertex> Vertices() const { return m_vertices; }
    std::span<const UiBatch> Batches() const { return m_batches; }

private:
    friend class Painter;

    SurfaceList m_surfaces;
    std::vector<UiVertex> m_vertices;
    std::vector<UiBatch> m_batches;
};

} // namespace Engine
