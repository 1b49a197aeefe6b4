#pragma once

#include "missions/ink/StoryState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavro::Ink {

/// A choice as the player sees it.
struct StoryChoice {
    std::string text;
    int index = 0;
    std::vector<std::string> tags;
    /// Whether choosing it writes a line of the option's own first, as `* x` and `* [x] y` do; `* [x]` does not.
    bool repeatsText = true;
};

/// Plays a compiled ink story: text line by line, choices, and a state that can be saved and loaded as JSON.
class Story {
public:
    /// Reads compiled story JSON; throws StoryFormatError naming where it is wrong.
    explicit Story(std::string_view json);
    /// Plays a script already read, which several stories may share.
    explicit Story(std::shared_ptr<const StoryContent> content);
    ~Story();

    bool CanContinue() const;
    /// The next line, with its newline. Throws StoryError when the story goes wrong; it cannot continue then.
    std::string Continue();
    const std::string& CurrentText();
    const std::vector<std::string>& CurrentTags();
    /// The visible options, once the story cannot continue.
    std::vector<StoryChoice> CurrentChoices() const;
    void ChooseChoiceIndex(int index);
    /// Warnings of the last step, such as a read of a variable that was never set.
    const std::vector<std::string>& Warnings() const;

    /// The state as JSON, which LoadState reads back.
    std::string SaveState() const;
    /// Throws StoryFormatError and keeps the current state when the JSON does not fit this story.
    void LoadState(std::string_view json);
    /// Back to the start, with the variables as declared.
    void ResetState();

    /// Shuffles and RANDOM follow this seed.
    void SetSeed(int64_t seed);
    /// How many steps a line may take before the story counts as stuck in a loop and fails.
    void SetStepLimit(int64_t steps) { m_stepLimit = steps; }
    std::optional<Value> Variable(std::string_view name) const;
    /// The global variables, as declared.
    std::vector<std::string> VariableNames() const;
    int TurnIndex() const;

    const StoryContent& Content() const { return *m_content; }
    StoryState& State() { return *m_state; }

private:
    bool RepeatsText(const Choice& choice) const;
    void ResetGlobals();
    void ContinueInternal();
    bool ContinueSingleStep();
    void Step();
    void NextContent();
    bool IncrementContentPointer();
    bool PerformLogicAndFlowControl(const Object* object);
    void PerformCommand(const CommandObject& command);
    void PerformDivert(const DivertObject& divert);
    std::optional<Choice> ProcessChoice(const ChoicePointObject& choicePoint);
    std::string PopChoiceStringAndTags(std::vector<std::string>& tags);
    bool TryFollowDefaultInvisibleChoice();
    void ChoosePath(Pointer pointer, bool incrementingTurnIndex);
    void VisitContainer(const Container& container, bool atStart);
    void VisitChangedContainersDueToDivert();
    int NextSequenceShuffleIndex();
    void CallExternal(const DivertObject& divert);
    void SnapshotState();
    void RestoreSnapshot();
    [[noreturn]] void Fail(const std::string& message) const;
    void Warn(std::string message);
    bool IsTruthy(const Value& value) const;

    std::shared_ptr<const StoryContent> m_content;
    std::unique_ptr<StoryState> m_state;
    std::unique_ptr<StoryState> m_snapshot;
    std::vector<std::string> m_declaredGlobals;
    bool m_sawLookaheadUnsafeFunctionAfterNewline = false;
    int64_t m_stepLimit = 1'000'000;
};

} // namespace Tavro::Ink
