/*
 * Declares the views that lead a player to a contact's chat: portraits that wiggle, two stacks of
 * previews, a contact's conversations, the chat button and the communications screen. Views that
 * follow the story listen to signals and mostly answer by configuring themselves again, without
 * keeping a copy of the contact data. The small preview classes share a base for portrait and
 * wiggle, while the view that owns the stacks picks the contacts and times the wiggles. Taps are
 * offered as events, so the owner decides what opens.
 */
#pragma once

#include "engine/routine/Routine.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/chat/IContactCells.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"
#include "signals/TemplateSignals.h"
#include "ui/controls/UIButton.h"
#include "ui/layout/FannedLayoutGroup.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class CharacterPortraitArchive;
class IAssetGameMasterTemplates;
class ContactDataDetails;
class INarrativeManager;
class NarrativeSettings;
class ProgressBarUIView;
class UITabsView;
class UIViewFactory;

/// A contact's portrait that now and then wiggles to draw the eye.
class ContactDetailsUIViewBase : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ContactDetailsUIViewBase>& type);

    // An override should call this one too, as it loads the portrait.
    virtual void Set(const ContactDataDetails& details);
    /// Ignored while a delayed wiggle waits.
    void TriggerWiggle(float delayTimeSeconds);
    // Leaves a waiting wiggle as it is, so the preview can wiggle now and once more when that
    // delay ends.
    void TriggerWiggleImmediate();
    bool IsWiggleWaiting() const { return m_wiggleRoutine.IsRunning(); }

protected:
    void OnAwake() override;

private:
    // Static with a Ref to the view, because the view can be destroyed during the wait. The Ref
    // can be tested afterwards, which a bare this couldn't.
    static Task<> LoadPortrait(Ref<ContactDetailsUIViewBase> self, Protos::Common::Character character);
    Routine WiggleAfter(float delayTimeSeconds);

    Ref<Image> m_characterPortraitImage;
    std::string m_wiggleTriggerName = "ShouldWiggle";
    Ref<Animator> m_animator;
    Ref<CharacterPortraitArchive> m_portraitArchive;
    // Stays 0 until OnAwake has hashed the trigger's name, so a wiggle before that wouldn't set
    // the right trigger.
    int32_t m_wiggleTriggerHash = 0;
    RoutineHandle m_wiggleRoutine;
};

/// A contact with an open chat, in the fanned stack of chats.
class ChatPreviewUIView final : public ContactDetailsUIViewBase {
public:
    static void Describe(TypeBuilder<ChatPreviewUIView>& type);
};

/// A contact with an active mission, in the fanned stack of missions, with how far its mission has come.
class MissionPreviewUIView final : public ContactDetailsUIViewBase {
public:
    static void Describe(TypeBuilder<MissionPreviewUIView>& type);

    void Set(const ContactDataDetails& details) override;

private:
    // May be unset, and the preview then shows only the portrait.
    Ref<ProgressBarUIView> m_progressBarView;
};

// Gives the template a plain class with its own Describe, so that the stack can be authored and
// held as a field.
class ChatPreviewFannedLayoutGroup final : public FannedLayoutGroup<ChatPreviewUIView> {
public:
    static void Describe(TypeBuilder<ChatPreviewFannedLayoutGroup>& type);
};

class MissionPreviewFannedLayoutGroup final : public FannedLayoutGroup<MissionPreviewUIView> {
public:
    static void Describe(TypeBuilder<MissionPreviewFannedLayoutGroup>& type);
};

/// The two stacks of contacts who have something to say: those with an active mission and those with an open chat.
class NarrativePreviewUIView final
    : public Nerin::UIView,
      public ISignalListener<NarrativeMissionsDidUpdateSignal>,
      public ISignalListener<NarrativeThreadsDidUpdateSignal>,
      public ISignalListener<ContactThreadDidEndSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>> {
public:
    static void Describe(TypeBuilder<NarrativePreviewUIView>& type);

    // Only asks for the contacts. The stacks change when the answer arrives, and previews already
    // there are reused.
    void ConfigureViews();
    // The signals serve only as a cue: their content is ignored and the full list of contacts is
    // fetched again.
    void OnSignalFired(const NarrativeMissionsDidUpdateSignal&) override { ConfigureViews(); }
    void OnSignalFired(const NarrativeThreadsDidUpdateSignal&) override { ConfigureViews(); }
    void OnSignalFired(const ContactThreadDidEndSignal&) override { ConfigureViews(); }
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IAssetGameMasterTemplates>&) override
    {
        ConfigureViews();
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Configure(const std::vector<ContactDataDetails>& contacts);
    bool HasActiveMission(const ContactDataDetails& contact) const;
    // Static because the contact's own threads answer it, whereas HasActiveMission has to ask the
    // manager and the settings.
    static bool HasActiveThread(const ContactDataDetails& contact);
    template <class Group, class Element>
    void AddOrUpdate(Group& group, const Ref<Element>& elementTemplate, int index, const ContactDataDetails& contact);
    // Removes the elements from index to the end, so index is also the number that stay.
    template <class Group>
    static void RemoveFrom(Group& group, int index);

    Ref<ChatPreviewUIView> m_chatPreviewTemplate;
    Ref<ChatPreviewFannedLayoutGroup> m_chatPreviews;
    // The most chats shown at once. Contacts beyond it are left out, in the order the manager
    // lists them.
    int32_t m_chatElementCount = 3;
    Ref<MissionPreviewUIView> m_missionPreviewTemplate;
    Ref<MissionPreviewFannedLayoutGroup> m_missionPreviews;
    int32_t m_missionElementCount = 3;
    float m_wiggleFrequencySeconds = 8;
    // Keep the whole round shorter than the period above. Six previews need 1.5 of the 8 seconds;
    // a preview still waiting when the next round begins would skip that round.
    float m_wiggleElementOffsetSeconds = 0.3f;
    Ref<SceneObject> m_emptyMissionsView;
    Ref<SceneObject> m_emptyChatView;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<NarrativeSettings> m_narrativeSettings;
    // Runs on unscaled time, like the delay of a single wiggle, so a paused game doesn't stop the
    // rounds.
    Tarrow::Timer m_wiggleTimer{Tarrow::TimeScale::Unscaled};
};

/// One open conversation of a contact: its title, and whether its mission is under way or done.
class ContactThreadPreviewCellView final : public UIButton, public ISignalListener<ContactThreadDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ContactThreadPreviewCellView>& type);

    void ConfigureView(const ContactThreadDetails& threadDetails);
    void OnSignalFired(const ContactThreadDidUpdateSignal& signal) override;
    int64_t ThreadID() const { return m_threadID; }

private:
    Ref<Nerin::UITextView> m_threadTitleTextView;
    Ref<SceneObject> m_hasMissionIndicator;
    Ref<SceneObject> m_missionCompleteIndicator;
    // Decides which update signals the cell accepts, so it has to be set through ConfigureView
    // before updates can reach it.
    int64_t m_threadID = 0;
};

/// A contact's portrait with a line for each of its open conversations.
class CommsFocusedBotInfoCell final : public Nerin::UIView, public ICommsFocusedBotInfoCell {
public:
    static void Describe(TypeBuilder<CommsFocusedBotInfoCell>& type);

    // Can be called again for another contact: the old lines are destroyed and new ones made. It
    // also marks the notices of the threads it shows as seen.
    void Prepare(const ContactDataDetails& data) override;
    // Acts the same for opening and closing; listeners get only the index.
    void OnExpandDidChange(int index, bool isExpanded);
    Event<Protos::Common::Character>& OnBotTap() override { return m_onBotTap; }
    Event<int64_t>& OnThreadTap() override { return m_onThreadTap; }
    Event<int>& OnExpandTap() { return m_onExpandTap; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    // Reports the character of the latest Prepare, or the default value if there was none.
    void OnBotButtonTapped() { m_onBotTap(m_character); }
    static Task<> LoadPortrait(Ref<CommsFocusedBotInfoCell> self, Protos::Common::Character character);

    Ref<UIButton> m_botButton;
    Ref<Image> m_botPortraitImage;
    Ref<RectTransform> m_threadsRootRectTransform;
    Ref<UIViewFactory> m_viewFactory;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<CharacterPortraitArchive> m_portraitArchive;
    Protos::Common::Character m_character{};
    Event<Protos::Common::Character> m_onBotTap;
    Event<int64_t> m_onThreadTap;
    Event<int> m_onExpandTap;
    // Filled only while Prepare clears the old lines, and empty afterwards, so it can't be used to
    // reach the cells on screen.
    std::vector<Ref<ContactThreadPreviewCellView>> m_threadCells;
};

/// The chat button, whose animator shows a new chat and a completed mission.
class ChatButtonView final : public UIButton,
                             public ISignalListener<NarrativeMissionsDidUpdateSignal>,
                             public ISignalListener<NarrativeThreadsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<ChatButtonView>& type);

    // Asks the manager afresh each time and keeps no result, so it can be repeated whenever
    // something may have changed.
    void Configure();
    void OnSignalFired(const NarrativeMissionsDidUpdateSignal&) override { Configure(); }
    void OnSignalFired(const NarrativeThreadsDidUpdateSignal&) override { Configure(); }

private:
    void OnStart() override;
    void OnEnable() override;

    // The default must match a parameter of the animator, unless another name is authored. The
    // same goes for the one below.
    Tarrow::AnimatorBoolHandle m_hasNewChatBool = "HasNewChat";
    Tarrow::AnimatorBoolHandle m_hasCompletedMissionBool = "HasCompletedMission";
    Ref<Animator> m_animator;
    Ref<INarrativeManager> m_narrativeManager;
    // Tells a button shown again from one being enabled before its start.
    bool m_isStarted = false;
};

/// A contact in a grid, with a button that opens its chat.
class ContactGridView final : public UIButton {
public:
    static void Describe(TypeBuilder<ContactGridView>& type);

    void ConfigureView(int dataIndex, const std::string& contactName);
    int DataIndex() const { return m_dataIndex; }
    // Passes the view itself, so a listener can read DataIndex to find the contact that was
    // tapped.
    Event<ContactGridView&>& OnTapChat() { return m_onTapChat; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnChatTapped() { m_onTapChat(*this); }

    Event<ContactGridView&> m_onTapChat;
    Ref<Image> m_image;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UIButton> m_chatButton;
    // The position in the owner's data, which may differ from the view's place in the grid when
    // views are reused.
    int m_dataIndex = 0;
};

/// The communications screen, with its tabs.
class CommunicationsViewController final : public UIViewController {
public:
    enum class Tabs : int32_t { ID_TAB_NEWS = 0 };

    static void Describe(TypeBuilder<CommunicationsViewController>& type);
    // Subscribed to the tabs but empty, as there is only one tab and nothing to switch to.
    void OnTabSelected(int) {}

protected:
    void ConfigureViews() override;
    void ViewWillUnload() override;

private:
    Ref<UITabsView> m_tabsView;
};

} // namespace Tavro
