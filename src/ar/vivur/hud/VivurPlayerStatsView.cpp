#include "ar/vivur/hud/VivurPlayerStatsView.h"

#include "ar/vivur/CombinerCombatSession.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

namespace Tavro {

namespace {

constexpr int PORTRAIT_COUNT = 10;

} // namespace

void VivurPlayerStatsView::Describe(TypeBuilder<VivurPlayerStatsView>& type)
{
    type.NoMembers();
}

void VivurPlayerStatsView::Set(const IVivurCombatSessionPlayer& player)
{
    const std::optional<std::string> shownBefore = Name();
    const std::string codename = player.Codename();
    SetName(codename);
    const CombinerCombatCharacterStats& stats = player.Character().Stats();
    SetHealth(stats.Health(), stats.MaxHealth());
    // Asking for portrait 1 on every update would swap a player's face for the first one at each change of health.
    if (shownBefore != Name() || !m_portrait) {
        m_portrait = SharedRandom().Range(1, PORTRAIT_COUNT + 1);
        SetPortraitAsync(*m_portrait);
    }
}

} // namespace Tavro
