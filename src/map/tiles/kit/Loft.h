#pragma once

#include "engine/graphics/Mesh.h"
#include "map/tiles/kit/ISpline.h"

#include <memory>

namespace VeltrixLabs::Client {

/// Sweeps a shape, laid out in the horizontal plane, along a path: a tube for a circle.
class Loft {
public:
    /// Neither spline may be null; both must outlive the loft.
    Loft(ISpline* path, ISpline* shape);

    static std::unique_ptr<Mesh> GenerateMesh(ISpline& path, ISpline& shape, uint32_t pathSegments,
                                              uint32_t shapeSegments);
    /// Rings of `shapeSegments` samples at `pathSegments` + 1 places along the path.
    std::unique_ptr<Mesh> GenerateMesh(uint32_t pathSegments, uint32_t shapeSegments);

    ISpline& Path() const { return *m_path; }
    ISpline& Shape() const { return *m_shape; }

    // Kept for authoring; the sweep does not read them.
    bool StartCap = false;
    bool EndCap = false;
    float Banking = 0;

private:
    ISpline* m_path;
    ISpline* m_shape;
};

} // namespace VeltrixLabs::Client
