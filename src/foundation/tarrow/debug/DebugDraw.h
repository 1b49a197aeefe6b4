#pragma once

#include "foundation/tarrow/debug/TextDebugDrawer.h"
#include "foundation/tarrow/scene/SingletonBehavior.h"

namespace Tarrow {

/// One-call marks in the scene. Features call these from their normal paths, so the client deliberately draws
/// none of them; to see a shape, use a drawer.
class DebugDraw final : public SingletonBehavior<DebugDraw> {
public:
    static void Describe(TypeBuilder<DebugDraw>& type);

    static bool IsEnabled() { return *s_isEnabled; }
    static void SetIsEnabled(bool isEnabled) { *s_isEnabled = isEnabled; }

    // clang-format off
    static void DrawLine(Vector3 /*startPos*/, Vector3 /*endPos*/, Color, float /*lifetime*/ = 0) {}
    static void DrawRay(Vector3 /*pos*/, Vector3 /*dir*/, Color, float /*lifetime*/ = 0) {}
    static void DrawCross(Vector3 /*pos*/, float /*lineLength*/, Color, float /*lifetime*/ = 0) {}
    static void DrawCircle(Vector3 /*centerPos*/, float /*radius*/, Color, int /*numSegments*/ = 16) {}
    static void DrawCircle(Vector3 /*centerPos*/, float /*radius*/, Color, float /*lifetime*/, int /*numSegments*/ = 16) {}
    static void DrawText(Vector3, std::string_view, Color, float /*fontSize*/, AnchorPosition = TOP_LEFT) {}
    static void DrawText(Vector3, std::string_view, Color, float /*fontSize*/, float /*lifetime*/, AnchorPosition = TOP_LEFT) {}
    static void DrawText(Vector3, Quaternion, std::string_view, Color, float /*fontSize*/, AnchorPosition = TOP_LEFT) {}
    static void DrawText(Vector3, Quaternion, std::string_view, Color, float /*fontSize*/, float /*lifetime*/, AnchorPosition = TOP_LEFT) {}
    // clang-format on

private:
    static constexpr AnchorPosition TOP_LEFT = AnchorPosition::TopLeft;
    static inline ProcessWide<bool> s_isEnabled;
};

} // namespace Tarrow
