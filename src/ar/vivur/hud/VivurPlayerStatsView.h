#pragma once

#include "widgets/hud/PlayerStatsViewBase.h"

namespace Tavro {

class IVivurCombatSessionPlayer;

/// One player's row in the vivur fight: codename, health and portrait.
class VivurPlayerStatsView final : public PlayerStatsViewBase {
public:
    static void Describe(TypeBuilder<VivurPlayerStatsView>& type);

    /// The portrait is drawn at random, from 1 to 10, when the name shown changes, and kept on later updates.
    void Set(const IVivurCombatSessionPlayer& player);
    /// None before the first portrait.
    std::optional<int> Portrait() const { return m_portrait; }

private:
    std::optional<int> m_portrait;
};

} // namespace Tavro
