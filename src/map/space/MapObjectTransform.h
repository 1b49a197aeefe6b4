#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

struct WorldOffsetDidUpdateSignal;

/// Keeps an object placed on the map where it was on the ground when the origin of map space moves.
class MapObjectTransform final : public Component, public ISignalListener<WorldOffsetDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapObjectTransform>& type);

    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override;

    int32_t ViewID = 0;
};

} // namespace Tavro
