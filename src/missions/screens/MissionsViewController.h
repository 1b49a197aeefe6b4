/*
 * Declares the missions screen and the rows it is built from. The controller receives contacts as
 * ContactDataDetails, with a separate configure method for each of its three tabs, and keeps the
 * resulting rows in one list of views. A contact's row holds two lists of thread previews, one
 * daily and one ordinary. It reports taps through events that carry a character or a thread ID,
 * the same argument types the controller's tap handlers take. Turning a mission in is declared on
 * the row itself, which keeps its own flag for rewards being shown.
 */
#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "inventory/api/rewards/Reward.h"
#include "missions/api/chat/IContactCells.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "missions/api/screens/IMissionsScreen.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <vector>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterPortraitImageView;
class ContactDataDetails;
class HelpModal;
class ICharacterLoadoutManager;
class IGlobalGameFeatureGateSettings;
class INarrativeManager;
class IPlayerGameMasterTemplates;
class IStreaksManager;
class MissionRewardCellView;
class NarrativeSettings;
class SignalBus;
class StreakMissionsCell;
class UITabsView;
class UIViewFactory;
class UIWindow;
// The fixed int32_t type is what lets these two enums be declared here without their enumerators
// and still be passed by value to SetFeatureGateText. It has to match the type in the full
// definitions, or the declarations conflict.
enum class FeatureGate : int32_t;
enum class FeatureGateState : int32_t;
struct TurnInMissionResult;

/// One mission of a contact's thread in a row of the missions screen: what it asks, how far the player is, what it
/// gives, and buttons to open the chat or turn the mission in.
class MissionThreadPreviewCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<MissionThreadPreviewCell>& type);

    void ConfigureView(const ContactThreadDetails& thread);
    void GenerateRewards(const ContactThreadDetails& thread, const std::vector<Reward>& rewards);
    // The callback takes no argument, so the action given here must itself remember which thread
    // it belongs to. The same holds for the turn-in action.
    void SetChatButtonOnTap(Callback<> action);
    void SetTurnInButtonOnTap(Callback<> action);

private:
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_subTitleTextView;
    Ref<Nerin::UITextView> m_progressRatioTextView;
    Ref<Nerin::UITextView> m_rewardsLabelTextView;
    Ref<RectTransform> m_rewardsListRectTransform;
    Ref<Engine::Image> m_progressBarImage;
    Ref<SceneObject> m_progressBarContainer;
    Ref<SceneObject> m_turnInDisplay;
    Ref<CharacterPortraitImageView> m_botIconImageView;
    Ref<UIButton> m_chatButton;
    Ref<UIButton> m_turnInButton;
    Ref<NarrativeSettings> m_settings;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IPlayerGameMasterTemplates> m_playerGameMasterTemplates;
    std::vector<Ref<MissionRewardCellView>> m_missionRewardCells;
};

/// A daily mission: the whole cell is one button, which turns the mission in once it is done.
class DailyMissionThreadPreviewCell final : public UIButton {
public:
    static void Describe(TypeBuilder<DailyMissionThreadPreviewCell>& type);

    void ConfigureView(const ContactThreadDetails& thread);

private:
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_subTitleTextView;
    Ref<Nerin::UITextView> m_progressRatioTextView;
    Ref<Engine::Image> m_progressBarImage;
    Ref<SceneObject> m_progressionContainer;
    Ref<SceneObject> m_turnInDisplay;
    Ref<SceneObject> m_subTitleTextContainer;
    // Two event names rather than one, because the whole cell is a single button whose tap means
    // different things for a finished and an unfinished mission.
    TavroAudioEventName m_completedAudioEventName = TavroAudioEventName::Complete;
    TavroAudioEventName m_uncompletedAudioEventName = TavroAudioEventName::ButtonClick;
    Ref<NarrativeSettings> m_settings;
};

/// A contact in the missions screen: its portrait, and a preview of each of its threads with a live mission. The
/// daily contact's row counts down to the daily reset.
class MissionThreadCell final : public Nerin::UIView, public IMissionThreadCell {
public:
    static void Describe(TypeBuilder<MissionThreadCell>& type);

    void Prepare(const ContactDataDetails& data) override;
    void ResetCells();
    void Rebuild();
    // Returns the row's own event by reference, so that listeners add and remove themselves on the
    // same object. The reference is good only as long as the row exists.
    Event<Protos::Common::Character>& OnBotTap() override { return m_onBotTap; }
    Event<int64_t>& OnThreadTap() override { return m_onThreadTap; }
    // Before Prepare has run this is the value-initialised, zero character, not an absent one.
    Protos::Common::Character Character() const { return m_character; }
    // This is the live list, not a copy. A caller must not hold iterators into it across
    // ResetCells or Rebuild.
    const std::vector<Ref<DailyMissionThreadPreviewCell>>& DailyCells() const { return m_cellsDaily; }
    const std::vector<Ref<MissionThreadPreviewCell>>& Cells() const { return m_cells; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnBotDidTap();
    void OnThreadDidTap(int64_t threadID);
    // Takes the shared thread details where OnThreadDidTap takes only an ID, because TurnIn, the
    // next step for a finished daily mission, needs the details too.
    void OnDailyMissionDidTap(const ContactThreadDetailsPtr& thread);
    void TurnIn(const ContactThreadDetailsPtr& thread);
    void OnTurnedIn(int64_t missionID, const TurnInMissionResult& result);
    void OnRewardsCollected();

    Ref<UIButton> m_botButton;
    Ref<CharacterPortraitImageView> m_botIconImageView;
    Ref<RectTransform> m_threadsRootRectTransform;
    Ref<Nerin::UITextView> m_resetCountdownTextView;
    Ref<NarrativeSettings> m_settings;
    Ref<UIViewFactory> m_viewFactory;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIWindow> m_uiWindow;
    Ref<SignalBus> m_signalBus;

    Protos::Common::Character m_character{};
    // Optional so that a row without a countdown differs from one whose limit is 0. OnUpdate runs
    // for both kinds of row, so the value must be checked before use.
    std::optional<int64_t> m_resetTimeLimit;
    // Daily and ordinary previews are unrelated cell types, one a button and the other a plain
    // view, hence two typed lists. Code that clears or walks the row's previews has to cover both.
    std::vector<Ref<DailyMissionThreadPreviewCell>> m_cellsDaily;
    std::vector<Ref<MissionThreadPreviewCell>> m_cells;
    bool m_isShowingRewards = false;
    Event<Protos::Common::Character> m_onBotTap;
    Event<int64_t> m_onThreadTap;
};

/// What the contacts ask of the player, in three tabs: the daily missions with the streaks, the missions, and the
/// chats.
class MissionsViewController final : public UIViewController,
                                     public IMissionsScreen,
                                     public ISignalListener<ViewControllerWillUnloadSignal> {
public:
    static void Describe(TypeBuilder<MissionsViewController>& type);

    void Prepare(int initialTab) override;
    void OnTabDidSelect(int index);
    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;
    void OnBotDidTap(Protos::Common::Character character);
    void OnChatDidTap(int64_t threadID);
    void OnExpandDidTap(int index);
    const std::vector<Ref<Nerin::UIView>>& Views() const { return m_views; }

private:
    using Self = MissionsViewController;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void GenerateCells();
    void ResetCells();
    // The contacts come back through a callback, possibly after the list has been rebuilt, so the
    // answer carries the number of the build that asked. For example, an answer for build 3 is
    // stale once m_rowsBuild is 4, and adding its rows would mix two tabs in one list.
    void OnContactsDidArrive(uint64_t build, const std::vector<ContactDataDetails>& contacts);
    void ConfigureDailies(const std::vector<ContactDataDetails>& contacts);
    void ConfigureMissions(const std::vector<ContactDataDetails>& contacts);
    void ConfigureChats(const std::vector<ContactDataDetails>& contacts);
    Ref<MissionThreadCell> AddMissionThreadCell(const ContactDataDetails& contact);
    bool HasProfile(Protos::Common::Character character) const;
    void SetHeading(const std::string& textID);
    void ShowEmptyMessage(bool show, const std::string& textID);
    void SetFeatureGateText(const std::string& featureNameStringID, FeatureGate feature, FeatureGateState state);

    Ref<UITabsView> m_tabsView;
    Ref<HelpModal> m_helpModal;
    Ref<Nerin::UITextView> m_noMissionsMessage;
    Ref<Nerin::UITextView> m_headingText;
    Ref<SceneObject> m_headingRoot;
    Ref<RectTransform> m_listRootRectTransform;
    std::vector<Protos::Common::Character> m_noProfileCharacters;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIViewFactory> m_viewFactory;
    Ref<NarrativeSettings> m_narrativeSettings;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<IStreaksManager> m_streaksManager;

    // Typed as the base view because streak rows, contact rows and other cells share the list.
    // Code that needs a particular kind of row has to keep its own reference, as m_streaksCell
    // does.
    std::vector<Ref<Nerin::UIView>> m_views;
    Ref<StreakMissionsCell> m_streaksCell;
    /// Counts the rebuilds; an answer asked for by an earlier one builds nothing.
    uint64_t m_rowsBuild = 0;
    int m_initialTab = 0;

    // These are text IDs, not display text, and need localizing before they are shown. Being const
    // members, they also make the controller non-assignable.
    const std::string m_noMissionsStringID = "ID_MISSION_NO_MISSIONS";
    const std::string m_noMessagesStringID = "ID_MESSAGES_NO_MESSAGES";
    const std::string m_dailyMissionsStringID = "ID_TITLE_DAILY_MISSIONS";
    const std::string m_missionsStringID = "ID_MENU_MISSIONS";
    const std::string m_chatStringID = "ID_TAB_CHAT";
    const std::string m_levelGateFormatStringID = "ID_FEATURE_LEVEL_GATED_FORMAT";
    const std::string m_missionGateFormatStringID = "ID_FEATURE_MISSION_GATED_FORMAT";
};

} // namespace Tavro
