#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Event.h"

/// The display. Its space is in pixels, from the bottom left corner. It is 540 by 960 until the host says otherwise.
namespace Engine {
class Texture;
}

namespace Engine::Screen {

inline constexpr int NEVER_SLEEP = -1;
inline constexpr int SYSTEM_SLEEP = -2;
inline constexpr int DEFAULT_FRAME_RATE = -1;

int Width();
int Height();
Vector2 Size();
/// The part that no notch or rounded corner covers.
Rect SafeArea();
float Dpi();
/// After a change of the size or the safe area.
Event<>& Changed();

/// For the host. A new size makes the whole screen safe again.
void SetSize(int width, int height);
void SetSafeArea(Rect area);
void SetDpi(float dpi);

/// What the application asks of the display: seconds, NEVER_SLEEP or SYSTEM_SLEEP.
int SleepTimeout();
void SetSleepTimeout(int timeout);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Refreshes of the display per frame; 0 does not wait for the display.
int VSyncCount();
void SetVSyncCount(int count);

/// Paints what the screen shows into the texture, at the screen's size. False when the host paints nothing.
bool Capture(Texture& into);
/// For the host: how the screen is painted for Capture.
void SetCapturePainter(void (*paint)(Texture& into));

} // namespace Engine::Screen
