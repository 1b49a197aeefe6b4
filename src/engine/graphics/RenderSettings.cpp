/*
 * Keeps one object of each kind of settings. Current returns a reference, so a change made by one
 * caller is seen by the others.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/base/ProcessWide.h"

namespace Engine {

namespace {
ProcessWide<RenderSettings> s_render;
ProcessWide<QualitySettings> s_quality;
} // namespace

RenderSettings& RenderSettings::Current()
{
    return *s_render;
}

QualitySettings& QualitySettings::Current()
{
    return *s_quality;
}

} // namespace Engine
