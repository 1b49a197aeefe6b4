#pragma once

#include "combat/api/playback/actions/IAction.h"

namespace Tavro {

class ICombatTutorialGuide;

/// Holds the first tutorial fight's playback until the tutorial's story is on screen over it.
class ShowFTUEOverlayAction final : public IAction {
public:
    static void Describe(TypeBuilder<ShowFTUEOverlayAction>& type);

    std::string DebugInfo() const override { return {}; }
    bool IsRunning() const override { return m_isRunning; }
    bool IsFinished() const override { return m_isFinished; }
    bool IsBlocking() const override { return true; }
    void Start() override;
    void Stop() override {}
    void Tick() override {}

private:
    void OnDisplayed(int64_t threadID);

    bool m_isRunning = false;
    bool m_isFinished = false;
    Ref<ICombatTutorialGuide> m_tutorialGuide;
};

} // namespace Tavro
