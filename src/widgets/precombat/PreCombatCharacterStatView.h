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

/// One side of the pre-combat screen: the robot's name, a full health bar and, for an enemy, its difficulty pips.
class PreCombatCharacterStatView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<PreCombatCharacterStatView>& type);

    /// Without a difficulty the pips are hidden; with one, that many of them show.
    void Configure(const std::string& displayName, int32_t health, std::optional<int32_t> difficulty);
    void Configure(const CombatCharacter& character, int32_t health, std::optional<int32_t> difficulty);
    /// A vivur at its full health.
    void Configure(const VivurCombatCharacterData& character);

private:
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<ProgressBarUIView> m_healthBarView;
    Ref<RectTransform> m_difficultyRootRectTransform;
};

} // namespace Tavro
