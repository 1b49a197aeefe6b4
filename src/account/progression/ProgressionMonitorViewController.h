#pragma once

#include "inventory/api/InventorySignals.h"
#include "protocol/Protos.h"
#include "protocol/player/PlayerProgressionFwd.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "signals/UISignals.h"
#include "ui/screens/UIViewController.h"

#include <deque>
#include <string>
#include <vector>

namespace Tavro {

class IPlayerGameMasterTemplates;
class IPlayerProgressionManager;
class IUIManager;
class IRewardsSequencer;
class UIWindow;

/// Shows nothing of its own: it watches every track and, once one can level up and the map (or no screen) is on
/// top, starts that track's level-up sequence. A level-up that became due under another screen waits in its queue
/// until a screen closes and the map is on top again.
class ProgressionMonitorViewController final
    : public UIViewController,
      public ISignalListener<PlayerProgressionDidUpdateSignal>,
      public ISignalListener<PlayerProgressionDidUpdateSignalV2>,
      public ISignalListener<ViewControllerDidUnloadSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>> {
public:
    using Track = Protos::Player::PlayerProgressionTrackType;

    static void Describe(TypeBuilder<ProgressionMonitorViewController>& type);

    void OnSignalFired(const PlayerProgressionDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerProgressionDidUpdateSignalV2& signal) override;
    void OnSignalFired(const ViewControllerDidUnloadSignal& signal) override;
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>& signal) override;

    /// The tracks waiting for their sequence, first to start first.
    const std::deque<Track>& PendingProgressionSequences() const { return m_pendingProgressionSequences; }

private:
    void ViewDidLoad() override;
    void ConfigureViews() override {}
    void OnUpdate() override;

    void Enqueue(Track track);
    void EnqueueOutstanding();
    bool IsBlocked() const;
    void Flush();

    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<IPlayerGameMasterTemplates> m_playerTemplates;
    Ref<IUIManager> m_uiManager;
    Ref<UIWindow> m_uiWindow;
    Ref<IRewardsSequencer> m_rewardsSequencer;
    /// The screens over which a sequence may start, by the name of their exact type.
    std::vector<std::string> m_interruptibleViewTypes = {"MapViewController"};
    std::deque<Track> m_pendingProgressionSequences;
    /// A track was reported: the flush waits for the next update, once every listener has heard the report.
    bool m_flushIsDue = false;
};

} // namespace Tavro
