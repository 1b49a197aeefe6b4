#pragma once

namespace Tavro::AnyInput {

// Of any key or button; the first finger counts as a button.
bool WasPressed();
bool IsHeld();

} // namespace Tavro::AnyInput
