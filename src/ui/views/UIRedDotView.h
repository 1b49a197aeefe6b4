#pragma once

#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

namespace Tavro {

struct TutorialDidCompleteSignal;

/// One reason to show a red dot. Each feature brings its own.
class RedDotConditionProvider : public Component {
public:
    virtual bool ShouldShow() = 0;
};

/// A dot that asks for the player's attention while any of its providers says so.
class UIRedDotView final : public Nerin::UIView, public ISignalListener<TutorialDidCompleteSignal> {
public:
    static void Describe(TypeBuilder<UIRedDotView>& type);

    void AddProvider(Ref<RedDotConditionProvider> provider);
    void ClearProviders();
    void CheckCondition();

    void OnSignalFired(const TutorialDidCompleteSignal&) override { CheckCondition(); }

private:
    void OnStart() override;
    void OnEnable() override { m_conditionCheckTimer.Start(); }
    void OnDisable() override { m_conditionCheckTimer.Stop(); }
    void OnUpdate() override;

    std::vector<Ref<RedDotConditionProvider>> m_conditionProviders;
    float m_conditionCheckIntervalInSeconds = 2; ///< From being enabled until it checks on every frame.
    Tarrow::Timer m_conditionCheckTimer{Tarrow::TimeScale::Unscaled};
};

} // namespace Tavro
