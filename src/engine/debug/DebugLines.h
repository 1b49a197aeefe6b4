#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

#include <span>

namespace Engine {

/// Where a line is meant to be seen: in the game's picture, or only in a view for development or authoring.
enum class LineView { Game, Development, Gizmos };

/// A segment in world space.
struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    LineView view = LineView::Development;
};

/// Lines that last for one frame.
namespace DebugLines {

void Draw(Vector3 from, Vector3 to, Color color = Color::White(), LineView view = LineView::Development);
/// Whether a view for authoring is open, to show the marks of the scene's authored objects. Off in play: their
/// drawers then record nothing.
void ShowAuthoringMarks(bool shown);
bool AuthoringMarksShown();
/// For whoever draws the picture; good until the next line is added.
std::span<const DebugLine> OfThisFrame();

} // namespace DebugLines

/// Multiplies the matrix of the line batches while it exists.
class LineMatrixScope {
public:
    explicit LineMatrixScope(const Matrix4& matrix);
    LineMatrixScope(const LineMatrixScope&) = delete;
    ~LineMatrixScope();

private:
    Matrix4 m_outer;
};

/// Turns vertices, given in the current matrix, into lines of the game's picture.
class LineBatch {
public:
    enum class Mode {
        Lines, ///< Each pair of vertices is a segment.
        Strip, ///< Each vertex joins the one before.
    };

    LineBatch(Mode mode, Color color)
        : m_mode(mode)
        , m_color(color)
    {
    }

    LineBatch& Vertex(Vector3 local);

private:
    Mode m_mode;
    Color m_color;
    std::optional<Vector3> m_start;
};

} // namespace Engine
