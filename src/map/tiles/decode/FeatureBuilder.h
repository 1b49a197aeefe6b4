#pragma once

#include "map/tiles/decode/RecordBuilders.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders {

/// Stands between the parser and the tile builder for one tile: opens the tile when made, closes it in `Build`.
class FeatureBuilder final : public IFeatureBuilder {
public:
    FeatureBuilder(IMapTileBuilder& handler, const TileCoord& coord, const Proto::TEMP::GmmSettings& settings);

    void SetCopyrightYear(int32_t yearMinus2K) override;
    void SetFeatureProviders(std::vector<std::string> providers) override;
    void SetStyles(std::vector<Style> styles) override { m_decodeState.SetStyles(std::move(styles)); }

    bool WantRoads() override { return m_handler.OnLayer(MapLayer::ROADS); }
    bool WantBuildings() override { return m_handler.OnLayer(MapLayer::BUILDINGS); }
    // Their layer is known only once their style is.
    bool WantAreas() override { return true; }
    bool WantLineMeshes() override { return true; }

    IRoadBuilder& CreateRoadBuilder() override { return Fresh(m_road); }
    IAreaBuilder& CreateAreaBuilder() override { return Fresh(m_area); }
    IBuildingBuilder& CreateBuildingBuilder() override { return Fresh(m_building); }
    ILineMeshBuilder& CreateLineMeshBuilder() override { return Fresh(m_lineMesh); }
    ILabelBuilder& CreateLabelBuilder() override { return m_labels.emplace(m_decodeState, m_handler); }
    void Build() override { m_handler.OnEndTile(m_tileIndex); }

private:
    /// The record builder of that kind, ready for a new record.
    template <class Builder>
    Builder& Fresh(std::optional<Builder>& builder)
    {
        if (!builder)
            return builder.emplace(m_decodeState, m_handler);
        builder->Reset();
        return *builder;
    }

    IMapTileBuilder& m_handler;
    uint64_t m_tileIndex;
    DecodeState m_decodeState;
    std::optional<RoadBuilder> m_road;
    std::optional<AreaBuilder> m_area;
    std::optional<BuildingBuilder> m_building;
    std::optional<LineMeshBuilder> m_lineMesh;
    std::optional<LabelBuilder> m_labels;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse::Builders
