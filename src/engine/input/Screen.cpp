/*
 * Keeps the display's size, safe area and pacing settings in one process-wide state that the free
 * functions read and write. A new size passes through SetSafeArea, so size and safe area changes
 * share one place that raises the changed event. The other setters store their value without a
 * check or an event. Capture relies on a painter function held apart from that state.
 */
#include "engine/input/Screen.h"

#include "engine/base/ProcessWide.h"

#include <atomic>

namespace Engine::Screen {

namespace {

struct State {
    Vector2Int size{540, 960};
    Rect safeArea{0, 0, 540, 960};
    float dpi = 220;
    int sleepTimeout = SYSTEM_SLEEP;
    int targetFrameRate = DEFAULT_FRAME_RATE;
    int vSyncCount = 0;
    Event<> changed;
};

ProcessWide<State> s_state;
// The host's, for the whole process.
std::atomic<void (*)(Texture&)> s_capturePainter = nullptr;

} // namespace

// clang-format off
int Width() { return s_state->size.x; }
int Height() { return s_state->size.y; }
Vector2 Size() { return s_state->size.ToVector2(); }
Rect SafeArea() { return s_state->safeArea; }
float Dpi() { return s_state->dpi; }
Event<>& Changed() { return s_state->changed; }
void SetDpi(float dpi) { s_state->dpi = dpi; }
int SleepTimeout() { return s_state->sleepTimeout; }
void SetSleepTimeout(int timeout) { s_state->sleepTimeout = timeout; }
int TargetFrameRate() { return s_state->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { s_state->targetFrameRate = framesPerSecond; }
int VSyncCount() { return s_state->vSyncCount; }
void SetVSyncCount(int count) { s_state->vSyncCount = count; }
// clang-format on

void SetSize(int width, int height)
{
    // Throws before anything is stored, so a rejected size leaves the old size and safe area in
    // place.
    if (width <= 0 || height <= 0)
        throw ArgumentError("A screen cannot be {} by {} pixels", width, height);
    s_state->size = {width, height};
    // Size() already gives the new size here, so listeners run once and see both values updated.
    // This overwrites an inset safe area, which therefore has to be set after the size.
    SetSafeArea(Rect::FromMinMax({}, Size()));
}

void SetSafeArea(Rect area)
{
    s_state->safeArea = area;
    s_state->changed.RaiseGuarded();
}

bool Capture(Texture& into)
{
    // Loaded once, so the pointer tested is the pointer called, even if another thread replaces it
    // in between.
    const auto paint = s_capturePainter.load();
    if (!paint)
        return false;
    paint(into);
    return true;
}

void SetCapturePainter(void (*paint)(Texture& into))
{
    s_capturePainter = paint;
}

} // namespace Engine::Screen
