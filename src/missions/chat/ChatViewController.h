/*
 * Runs the chat of one contact's story thread, with its bubbles, typing dots, answers and mission
 * objects. A thread comes in through Prepare, by ID or as ready details, and signals then report
 * typing, new messages, choices, speaker changes, the thread's end and a mission's turn-in.
 * Portraits and scrolling take time, so they are coroutines that run beside the plain methods. The
 * thread ID, the list of cells and the configuration counters are the state these paths share, and
 * the counters keep a slow, outdated preparation from filling the chat.
 */
#pragma once

#include "engine/routine/Task.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/chat/IChatScreen.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "missions/api/narrative/NarrativeStoryMessage.h"
#include "missions/narrative/NarrativeStory.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class ScrollRect;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

// These classes are only named through Ref here, so declarations are enough and a change in one of
// them doesn't rebuild whatever includes this header. A source file that calls into them has to
// include their own headers.
class ChatChoiceInterfaceView;
class ChatMessageBubbleCellView;
class ChatMissionBubbleCellView;
class ChatTypingIndicatorView;
class CharacterPortraitArchive;
class INarrativeManager;
class INarrativeStoryHistoryManager;
class INarrativeStoryManager;
class IPlayerManager;
class NarrativeSettings;
class ProfilePictureAssetArchive;
class UIButton;
class UIViewFactory;

/// One contact's story chat: the bubbles so far, the contact typing the next, and the player's two answers.
class ChatViewController final : public UIViewController,
                                 public IChatScreen,
                                 public ISignalListener<ChatTypingStatusDidChangeSignal>,
                                 public ISignalListener<ChatDidSendMessageSignal>,
                                 public ISignalListener<ChatDidProvideChoicesSignal>,
                                 public ISignalListener<ContactThreadDidUpdateSignal>,
                                 public ISignalListener<ContactThreadDidEndSignal>,
                                 public ISignalListener<ContactThreadSpeakerDidChangeSignal>,
                                 public ISignalListener<MissionDidTurnInSignal> {
public:
    static constexpr std::string_view CHARACTER_ID_AS_PLAYER = "Player";

    static void Describe(TypeBuilder<ChatViewController>& type);

    // This overload is the one reachable through IChatScreen, for callers that have only the ID.
    // The overload with details isn't part of that interface and needs the concrete type.
    void Prepare(int64_t threadID, bool forceUpdate) override;
    void Prepare(const ContactThreadDetailsPtr& details);

    const Ref<UIButton>& DismissButton() const { return m_dismissButton; }
    const Ref<RectTransform>& ListRootRectTransform() const { return m_listRootRectTransform; }
    // Hands out the controller's own list and not a copy, so what a caller adds or removes changes
    // the chat's state directly.
    std::vector<Ref<Nerin::UIView>>& Cells() { return m_cells; }
    int64_t ThreadID() const { return m_threadID; }

    void OnTypingIndicatorDidTap();
    // Does nothing: a tap on an avatar is accepted and has no effect.
    void OnAvatarDidTap() {}
    void ConfigureNameText();

    // There is one overload for each ISignalListener base above. To listen to another signal, add
    // both the base and its overload.
    void OnSignalFired(const ChatTypingStatusDidChangeSignal& signal) override;
    void OnSignalFired(const ChatDidSendMessageSignal& signal) override;
    void OnSignalFired(const ChatDidProvideChoicesSignal& signal) override;
    void OnSignalFired(const ContactThreadDidUpdateSignal& signal) override;
    void OnSignalFired(const ContactThreadDidEndSignal& signal) override;
    void OnSignalFired(const ContactThreadSpeakerDidChangeSignal& signal) override;
    void OnSignalFired(const MissionDidTurnInSignal& signal) override;

protected:
    void ViewWillDisappear() override;
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void BackDismiss() override;
    void ConfigureViews() override;

private:
    void ConfigureChatView(const ContactThreadDetailsPtr& details);
    /// False while the thread has no story.
    bool ShowStoryStatus();
    // The number says which configuration the call belongs to. With m_configurations at 2, a call
    // that carries 1 comes from a thread prepared earlier and is out of date.
    void ShowHistory(uint64_t configuration, const ContactThreadDetailsPtr& details);
    // Takes a reference, so a caller that holds a pointer has to rule out null first.
    void ShowNoStory(const ContactThreadDetails& details);
    void AddMessage(const NarrativeStoryMessagePtr& message);
    /// Null when the bubble needs no portrait.
    std::optional<Task<Ref<Sprite>>> DecidePortrait(const NarrativeStoryMessage& message);
    // Returns the cell so that a portrait still loading can be put into it later.
    Ref<ChatMessageBubbleCellView> AddMessageBubble(const NarrativeStoryMessage& message);
    // The parameters are taken by value because a coroutine keeps its own copies across a wait,
    // while a reference could outlive what it refers to.
    Task<> ShowPortraitWhenLoaded(Ref<ChatMessageBubbleCellView> cell, NarrativeStoryMessagePtr message,
                                  Task<Ref<Sprite>> portrait);
    // An empty optional means a bubble without a portrait to wait for. The task is handed on by
    // value, as one owner awaits it.
    void AddMissionBubble(std::optional<Task<Ref<Sprite>>> portrait);
    Task<> ConfigureMissionBubble(Ref<ChatMissionBubbleCellView> bubble, std::optional<Task<Ref<Sprite>>> portrait);
    Task<> LoadHeaderPortrait(Protos::Common::Character character);
    void AfterBubble();
    void ScrollToBottom(bool animates);
    // As a Routine it can wait for frames, which the plain ScrollToBottom can't do.
    Routine ScrollToBottomRoutine(bool animates);
    void ToggleChoiceViewVisibility(bool show, bool animates);
    Routine ShowChoicesAfterDelay();
    void ShowMissionObjects(bool show);
    void SetStatus(const std::string& templateID);
    // The index has the meaning ChatChoiceInterfaceView gives it: 0 for the left answer, 1 for the
    // right.
    void OnChoiceDidSelect(int index);
    void OnMissionDetailsDidTap();
    void OnTurnInDidTap();
    // The mission's ID comes with the result, so the answer can be matched to its mission even if
    // the chat has moved on to another thread.
    void OnTurnedIn(int64_t missionID, const TurnInMissionResult& result);

    // Authored.
    Ref<RectTransform> m_listRootRectTransform;
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_threadTitleTextView;
    Ref<Nerin::UITextView> m_statusTextView;
    Ref<ScrollRect> m_scrollRect;
    Ref<ChatChoiceInterfaceView> m_choiceView;
    Ref<SceneObject> m_choiceSpacer;
    std::vector<Ref<SceneObject>> m_missionRelatedObjects;
    Ref<Nerin::UITextView> m_fullscreenCenterTextView;
    Ref<ChatTypingIndicatorView> m_typingIndicatorView;
    Ref<Image> m_portraitImage;
    Ref<UIButton> m_dismissButton;
    float m_scrollTransitionDuration = 0.12f;

    // Injected.
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<UIViewFactory> m_uiViewFactory;
    Ref<NarrativeSettings> m_narrativeSettings;
    Ref<INarrativeStoryManager> m_storyManager;
    Ref<INarrativeStoryHistoryManager> m_storyHistoryManager;
    Ref<CharacterPortraitArchive> m_characterPortraitArchive;
    Ref<IPlayerManager> m_player;
    Ref<ProfilePictureAssetArchive> m_profilePictures;

    int64_t m_threadID = 0;
    /// Counts the configurations, so that only the latest one shows its history once its story is prepared.
    uint64_t m_configurations = 0;
    // Uses the same numbering as m_configurations. With 3 counted and 2 shown, the latest
    // configuration still waits for its story.
    uint64_t m_shownConfiguration = 0;
    ContactCharacterData m_characterData;
    // Held as the base view, so that one list can take cells of different classes.
    std::vector<Ref<Nerin::UIView>> m_cells;
    // The braces matter: they give a defined starting value, so the character can be compared
    // before a speaker is known.
    Protos::Common::Character m_currentIconCharacter{};
    Protos::Common::Character m_nextIconCharacter{};
    // Starts as a marker for no message yet, so that the first message counts as a change of
    // speaker.
    std::string m_characterOnLastMessage = "CHARACTER_UNSET";
};

} // namespace Tavro
