#pragma once

#include "engine/math/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a player can see and reach right now. A target is a control's whole caption, or the end of its object's
/// path, such as "Close" or "Shop/Close"; of several, the foremost counts.
namespace Sandbox::Sight {

/// Whether an uncovered text contains this. Line breaks count as spaces.
bool ShowsText(std::string_view text);
/// Where a tap would reach the target, if it takes input.
std::optional<Vector2> TapPoint(std::string_view target);
/// The visible part of any text or UI object.
std::optional<Rect> Bounds(std::string_view target);
/// The other uncovered texts that meet the target's visible part, such as a name drawn over its row's level.
std::vector<std::string> TextsOver(std::string_view target);
/// How many lines the foremost uncovered text that reads so, line breaks as spaces, is set on; none if none is shown.
std::optional<int> LinesOf(std::string_view text);
/// The scenes, texts and controls, for a report.
std::string Describe();
/// Every look between two frames sees the screen of one survey, taken at the first look; a frame, or the end of the
/// engine, changes the screen, and is told here.
void Forget();

} // namespace Sandbox::Sight
