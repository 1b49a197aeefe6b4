#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What a demanding player would call wrong in a picture of the screen, looked for before a journey keeps one.
namespace Sandbox::Scrutiny {

/// A log line that the client writes when it shows an id for want of its English text.
inline constexpr std::string_view MISSING_TEXT = "No English text for";

/// The faults on the screen now: a text id shown in English, a text that spills out of its frame or off the screen,
/// a picture drawn out of its shape, a 3-D model cut by its frame or pushed to one side of it, or a screen drawn under
/// one that was there before it. None if it looks right.
std::vector<std::string> FaultsOnScreen();
/// Changes whenever something on the screen moves, fades, grows or changes its text, or the world's air darkens or
/// brightens.
uint64_t Digest();

} // namespace Sandbox::Scrutiny
