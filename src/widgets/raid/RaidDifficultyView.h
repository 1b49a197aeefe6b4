#pragma once

#include "ui/kit/UIView.h"

namespace Tavro {

struct MapRaidData;
class RaidMetadata;

/// A raid's difficulty as a row of pips: as many show as the difficulty.
class RaidDifficultyView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidDifficultyView>& type);

    void Set(int32_t difficulty);
    void Set(const MapRaidData& raidData);
    void Set(const RaidMetadata& raidMetadata);

private:
    Ref<Engine::Transform> m_difficultyRatingRootRectTransform;
};

/// Shows child i of the root exactly when i is below the count.
void ShowFirstChildren(Engine::Transform& root, int32_t count);

} // namespace Tavro
