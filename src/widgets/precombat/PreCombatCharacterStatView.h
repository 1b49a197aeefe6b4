#pragma once

#include "ui/kit/UIView.h"

#include <optional>
#include <string>

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ProgressBarUIView;
struct CombatCharacter;
struct VivurCombatCharacterData;

/// One side of the pre-combat screen: the robot's name, its health bar and, for an enemy, its difficulty pips.
class PreCombatCharacterStatView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<PreCombatCharacterStatView>& type);

    /// A full bar of the health. Without a difficulty the pips are hidden; with one, that many of them show.
    void Configure(const std::string& displayName, int32_t health, std::optional<int32_t> difficulty);
    void Configure(const CombatCharacter& character, int32_t health, std::optional<int32_t> difficulty);
    /// The player's robot, which may come wounded: its bar shows its health of its maximum, with no pips.
    void Configure(const CombatCharacter& character, int32_t health, int32_t maxHealth);
    /// A vivur at its full health.
    void Configure(const VivurCombatCharacterData& character);

private:
    void Show(const std::string& displayName, int32_t health, int32_t maxHealth, std::optional<int32_t> difficulty);

    Ref<Nerin::UITextView> m_nameTextView;
    Ref<ProgressBarUIView> m_healthBarView;
    Ref<RectTransform> m_difficultyRootRectTransform;
};

} // namespace Tavro
