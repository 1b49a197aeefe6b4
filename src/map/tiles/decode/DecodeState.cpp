/*
 * Works out which map layer and feature kind a tile record belongs to by holding its style,
 * priority and attributes against the provider's layer rules. The public classifiers each supply a
 * test to `Classify`, which looks up the style and walks the rules. Styles must be set before
 * records are classified, since an index into the empty list comes back as undefined.
 */
#include "map/tiles/decode/DecodeState.h"

#include "map/tiles/coordinates/Projections.h"
#include "protocol/maps/GmmSettings.h"

#include <algorithm>

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

using Proto::TEMP::GmmLayerType;
using Proto::TEMP::GmmRoadPriority;
using Proto::TEMP::LayerRule;

namespace {

/// How each priority is written in a road record.
constexpr std::pair<GmmRoadPriority, int32_t> PRIORITY_VALUES[] = {
    {GmmRoadPriority::PRIORITY_NON_TRAFFIC, 16},
    {GmmRoadPriority::PRIORITY_TERMINAL, 32},
    {GmmRoadPriority::PRIORITY_LOCAL, 48},
    {GmmRoadPriority::PRIORITY_MINOR_ARTERIAL, 64},
    {GmmRoadPriority::PRIORITY_MAJOR_ARTERIAL, 80},
    {GmmRoadPriority::PRIORITY_SECONDARY_ROAD, 96},
    {GmmRoadPriority::PRIORITY_PRIMARY_HIGHWAY, 112},
    {GmmRoadPriority::PRIORITY_LIMITED_ACCESS, 128},
    {GmmRoadPriority::PRIORITY_CONTROLLED_ACCESS, 144},
};

// Compares just the bits set in the rule's mask. With rule colour 0x00112200 and mask 0xFFFFFF00,
// colour 0x00112233 differs by 0x33, which the mask clears, so it matches.
bool ListsColor(const LayerRule& rule, uint32_t color)
{
    return std::ranges::any_of(rule.FillColors, [color](const Proto::TEMP::MaskedColor& masked) {
        return ((color ^ masked.ColorArgb) & masked.ColorMaskArgb) == 0;
    });
}

// Only the style's first fill counts, and a style without fills is tested as colour 0.
bool MatchesFill(const LayerRule& rule, const Style& style)
{
    return rule.FillColors.empty() || ListsColor(rule, style.FillColors.empty() ? 0 : style.FillColors.front());
}

/// Dashed strokes are markings, not the road's own colour.
bool MatchesStroke(const LayerRule& rule, const Style& style)
{
    return rule.FillColors.empty() || std::ranges::any_of(style.StrokeInfos, [&](const Style::StrokeInfo& stroke) {
               return stroke.StrokeDashes.empty() && ListsColor(rule, stroke.StrokeColor);
           });
}

// Looks for the exact pair of listed priority and record value: 48 satisfies a rule that lists
// PRIORITY_LOCAL, while 50, or the 0 a road builder starts with, satisfies only a rule that lists
// no priorities.
bool MatchesPriority(const LayerRule& rule, int32_t priority)
{
    return rule.RoadPriority.empty() || std::ranges::any_of(rule.RoadPriority, [priority](GmmRoadPriority listed) {
               return std::ranges::count(PRIORITY_VALUES, std::pair(listed, priority)) > 0;
           });
}

// One shared bit is enough: rule bits 6 accept attributes 4 but not 1. A rule with no bits set
// accepts any road.
bool MatchesAttributes(const LayerRule& rule, int32_t attributes)
{
    return rule.RoadAttributeBitfield == 0 || (rule.RoadAttributeBitfield & uint32_t(attributes)) != 0;
}

} // namespace

DecodeState::DecodeState(const TileCoord& coord, const Proto::TEMP::GmmSettings& settings)
    : m_settings(settings)
    , m_tileHeightMeters(MapCoordinates::TileHeightMeters(coord))
{
}

template <class Matches>
Classification DecodeState::Classify(int32_t styleIndex, Matches matches) const
{
    if (styleIndex >= std::ssize(m_styles))
        return {};
    const Style& style = At(m_styles, styleIndex);
    // The first match wins, so the order of the rules decides between overlapping ones.
    for (const LayerRule& rule : m_settings.LayerRules) {
        if (matches(rule, style))
            return {static_cast<Feature::MapLayer>(rule.Layer), static_cast<Feature::FeatureKind>(rule.Kind)};
    }
    return {};
}

Classification DecodeState::ClassifyArea(int32_t styleIndex) const
{
    return Classify(styleIndex, [](const LayerRule& rule, const Style& style) {
        return rule.Type == GmmLayerType::AREA && MatchesFill(rule, style);
    });
}

Classification DecodeState::ClassifyRoad(int32_t styleIndex, int32_t priority, int32_t attributes) const
{
    return Classify(styleIndex, [=](const LayerRule& rule, const Style& style) {
        return rule.Type == GmmLayerType::ROAD && MatchesStroke(rule, style) && MatchesPriority(rule, priority)
               && MatchesAttributes(rule, attributes);
    });
}

Classification DecodeState::ClassifyLineMesh(int32_t styleIndex) const
{
    // Servers describe line meshes with road rules; rules of type LINE_MESH are not used.
    return Classify(styleIndex, [](const LayerRule& rule, const Style& style) {
        return rule.Type == GmmLayerType::ROAD && MatchesStroke(rule, style);
    });
}

float DecodeState::MetersToTilePercent(int32_t meters) const
{
    return MapCoordinates::MetersToTilePercent(m_tileHeightMeters, meters);
}

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders
