#pragma once

#include "map/regions/geodes/MapGeodeData.h"

#include <optional>

namespace Tavro {

/// The geode that the opening scene opens, chosen before the game switches to it.
class IGeodeContext : public virtual Object {
public:
    virtual const std::optional<MapGeodeData>& GeodeData() const = 0;
    virtual void PrepareGeode(std::optional<MapGeodeData> geode) = 0;
};

/// Holds that geode across the switch of scenes.
class GeodeContext final : public IGeodeContext {
public:
    static void Describe(TypeBuilder<GeodeContext>& type);

    const std::optional<MapGeodeData>& GeodeData() const override { return m_geode; }
    void PrepareGeode(std::optional<MapGeodeData> geode) override { m_geode = std::move(geode); }

private:
    std::optional<MapGeodeData> m_geode;
};

} // namespace Tavro
