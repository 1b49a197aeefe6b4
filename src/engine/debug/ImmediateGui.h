#pragma once

#include "engine/math/Color.h"
#include "engine/object/Event.h"

/// The state of overlays that are drawn by code, afresh each frame.
namespace Engine::ImmediateGui {

/// Of everything, of the backgrounds of controls, and of their text and icons. White at first.
Color& Tint();
Color& BackgroundTint();
Color& ContentTint();

/// Raised while a frame is drawn; what a handler throws is logged.
Event<>& Pass();

} // namespace Engine::ImmediateGui
