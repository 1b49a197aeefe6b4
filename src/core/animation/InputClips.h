#pragma once

#include "engine/animation/Timeline.h"

namespace Tavro {

/// A timeline clip that a touch skips to its end, once.
class SkipOnInputAsset final : public ClipAsset {
public:
    static void Describe(TypeBuilder<SkipOnInputAsset>& type);

    std::unique_ptr<ClipBehaviour> CreateBehaviour() override;
};

/// A timeline clip that holds the whole timeline until a touch.
class PauseForInputAsset final : public ClipAsset {
public:
    static void Describe(TypeBuilder<PauseForInputAsset>& type);

    std::unique_ptr<ClipBehaviour> CreateBehaviour() override;
    double DefaultDuration() const override { return 0.001; }
};

} // namespace Tavro
