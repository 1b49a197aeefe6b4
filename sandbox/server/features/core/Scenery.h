#pragma once

#include "engine/graphics/Texture.h"

#include <cstdint>

namespace Sandbox {

/// A street scene for the pictures that the server hands out: a sky with its sun or moon and clouds, hills, two
/// rows of houses with their windows, a landmark in the accent colour, trees and a road that runs into the distance.
/// The same seed paints the same picture.
Engine::Texture PaintStreetScene(uint64_t seed, Engine::Color accent, int width, int height);

} // namespace Sandbox
