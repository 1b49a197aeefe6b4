/*
 * Collects segments in one process-wide list. Drawing and reading both reach it through
 * CurrentLines, which empties it at the first access in a new frame. A LineBatch puts its vertices
 * through the shared matrix and hands finished segments to Draw.
 */
#include "engine/debug/DebugLines.h"

#include "engine/base/ProcessWide.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

struct State {
    std::vector<DebugLine> lines;
    int64_t frame = 0;
    Matrix4 matrix;
    bool authoringMarksShown = false;
};

ProcessWide<State> s_state;

std::vector<DebugLine>& CurrentLines()
{
    if (std::exchange(s_state->frame, Time::FrameCount()) != Time::FrameCount())
        s_state->lines.clear();
    return s_state->lines;
}

} // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, LineView view)
{
    CurrentLines().push_back({from, to, color, view});
}

void DebugLines::ShowAuthoringMarks(bool shown)
{
    s_state->authoringMarksShown = shown;
}

bool DebugLines::AuthoringMarksShown()
{
    return s_state->authoringMarksShown;
}

std::span<const DebugLine> DebugLines::OfThisFrame()
{
    return CurrentLines();
}

LineMatrixScope::LineMatrixScope(const Matrix4& matrix)
    : m_outer(s_state->matrix)
{
    // The right-hand matrix acts on a vertex first, so nested scopes apply from the innermost
    // outwards. They must end in reverse order, as each restores the matrix it found.
    s_state->matrix = m_outer * matrix;
}

LineMatrixScope::~LineMatrixScope()
{
    s_state->matrix = m_outer;
}

LineBatch& LineBatch::Vertex(Vector3 local)
{
    const Vector3 point = s_state->matrix.MultiplyPoint(local);
    const std::optional<Vector3> start = std::exchange(m_start, point);
    if (!start)
        return *this;
    DebugLines::Draw(*start, point, m_color, LineView::Game);
    // For vertices A, B and C, Lines draws AB and leaves C waiting; Strip draws AB and BC.
    if (m_mode == Mode::Lines)
        m_start.reset();
    return *this;
}

} // namespace Engine
