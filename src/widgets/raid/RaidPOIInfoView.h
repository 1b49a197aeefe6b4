#pragma once

#include "engine/math/Color.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class ItemImageView;
class RaidDifficultyView;

/// A raid's badge: a countdown to its start or to its close with a ring of the time left, the raid pass once the
/// player has paid, and the difficulty. Hidden while the raid is not open and once its rewards are collected.
class RaidPOIInfoView final : public Nerin::UIView {
public:
    enum class State : int32_t { Inactive = 0, Pending = 1, Active = 2, Paid = 3, Complete = 4 };

    struct StateColors {
        static void Describe(TypeBuilder<StateColors>& type);

        RaidPOIInfoView::State State = State::Inactive;
        Color ProgressColor = Color::White();
        Color BackgroundColor = Color::White();
        Color TextColor = Color::White();
    };

    static void Describe(TypeBuilder<RaidPOIInfoView>& type);

    void Configure(const MapRaidData& raidData);
    State CurrentState() const;
    void SetState(State state);
    /// The timer's text as shown.
    std::string DisplayedTime() const;
    void OnRaidDataUpdated(const MapRaidData&) {}

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void ApplyColors(State state);
    void UpdateTimer();

    std::optional<MapRaidData> m_raidData;
    Ref<Nerin::UITextView> m_timerText;
    Ref<Engine::Image> m_progressImage;
    Ref<Engine::Image> m_backgroundImage;
    std::vector<StateColors> m_colors;
    StateColors m_defaultColors;
    Ref<ItemImageView> m_passImageView;
    Ref<RaidDifficultyView> m_difficultyView;
    State m_prevState = State::Inactive;
    int m_displayedSeconds = -1;
};

} // namespace Tavro
