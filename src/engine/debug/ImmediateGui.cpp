/*
 * Holds three tints for the whole process and raises Pass from the frame's Draw phase. The
 * accessors hand out references to that state, so a caller sets a tint by assignment, and it stays
 * until assigned again.
 */
#include "engine/debug/ImmediateGui.h"

#include "engine/base/ProcessWide.h"
#include "engine/runtime/Runtime.h"

namespace Engine::ImmediateGui {
namespace {

struct State : virtual Object {
    State()
    {
        Frame::On(FramePhase::Draw) += {this, [this] { pass.RaiseGuarded(); }};
    }

    Color tint = Color::White();
    Color backgroundTint = Color::White();
    Color contentTint = Color::White();
    Event<> pass;
};

ProcessWide<State> s_state;

} // namespace

// clang-format off
Color& Tint() { return s_state->tint; }
Color& BackgroundTint() { return s_state->backgroundTint; }
Color& ContentTint() { return s_state->contentTint; }
Event<>& Pass() { return s_state->pass; }
// clang-format on

} // namespace Engine::ImmediateGui
