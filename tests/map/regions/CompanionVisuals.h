#pragma once

#include <string_view>

namespace Tavro {

/// The geode look of a companion: an unknown marker, and the container its model goes into.
constexpr std::string_view COMPANION_VISUALS = R"({
    "MapTinkrel": {"m_mapUnknownProxyAnimController": "Unknown", "m_selectable": ".", "m_tinkrelContainer": "Container"},
    "SelectableObject": {"m_selectableType": "Tinkrel"},
    "children": {"Unknown": {"MapUnknownAnimationController": {"m_animator": "."}, "Animator": {}}, "Container": {}}})";

} // namespace Tavro
