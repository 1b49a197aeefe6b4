#pragma once

#include "missions/ink/InkContent.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavro::Ink {

/// One frame of a thread's call stack: a tunnel, a function, or the flow's base.
struct CallFrame {
    PushPopType type = PushPopType::Tunnel;
    Pointer pointer;
    bool inExpressionEvaluation = false;
    std::vector<std::pair<std::string, Value>> temporaries;
    int evaluationStackHeight = 0;
    int functionStartInOutput = 0; ///< -1 once the function has written text that is not white space

    Value* FindTemporary(std::string_view name);
};

/// A flow of control; choices remember the thread they were made in, and choosing one resumes it.
struct StoryThread {
    std::vector<CallFrame> frames;
    int index = 0;
    Pointer previous;
};

/// An option the story offers, with the thread to resume when it is taken.
struct Choice {
    std::string text;
    std::vector<std::string> tags;
    const Container* target = nullptr;
    std::string sourcePath;
    bool isInvisibleDefault = false;
    int index = 0; ///< Among the visible choices
    StoryThread thread;
};

/// What the output holds until a line is complete.
struct OutputItem {
    enum class Kind : uint8_t { Text, Glue, BeginString, BeginTag, EndTag, Tag };
    Kind kind = Kind::Text;
    std::shared_ptr<const std::string> text; ///< Text and Tag

    bool IsText() const { return kind == Kind::Text; }
    bool IsNewline() const { return kind == Kind::Text && *text == "\n"; }
    bool IsInlineWhitespace() const;
    bool IsNonWhitespace() const { return IsText() && !IsNewline() && !IsInlineWhitespace(); }
    bool IsCommand() const { return kind == Kind::BeginString || kind == Kind::BeginTag || kind == Kind::EndTag; }
};

/// The threads and their call stacks.
class CallStack {
public:
    explicit CallStack(const Container* root = nullptr);

    StoryThread& CurrentThread() { return m_threads.back(); }
    const StoryThread& CurrentThread() const { return m_threads.back(); }
    void SetCurrentThread(StoryThread thread);
    std::vector<CallFrame>& Frames() { return CurrentThread().frames; }
    CallFrame& Current() { return Frames().back(); }
    const CallFrame& Current() const { return CurrentThread().frames.back(); }
    int CurrentIndex() const { return static_cast<int>(CurrentThread().frames.size()) - 1; }

    bool CanPop() const { return CurrentThread().frames.size() > 1; }
    bool CanPop(PushPopType type) const { return CanPop() && Current().type == type; }
    bool CanPopThread() const { return m_threads.size() > 1; }
    void Push(PushPopType type, int evaluationStackHeight, int outputLength);
    void Pop();
    void PushThread();
    void PopThread();
    StoryThread ForkThread();
    void Reset(const Container* root);

    /// 0 for a global, else the frame's index plus one.
    int ContextForVariable(std::string_view name);
    const Value* Temporary(std::string_view name, int context);
    void SetTemporary(const std::string& name, Value value, bool declareNew, int context);

    std::vector<StoryThread>& Threads() { return m_threads; }
    const std::vector<StoryThread>& Threads() const { return m_threads; }
    int ThreadCounter() const { return m_threadCounter; }
    void SetThreads(std::vector<StoryThread> threads, int counter);

private:
    std::vector<StoryThread> m_threads;
    int m_threadCounter = 0;
};

/// Everything of a story that changes as it plays; copied whole to look ahead past a line's end.
class StoryState {
public:
    explicit StoryState(const StoryContent& content);

    // Output
    void PushToOutput(OutputItem item);
    void ResetOutput() { output.clear(), m_textDirty = m_tagsDirty = true; }
    bool OutputEndsInNewline() const;
    bool OutputContainsContent() const;
    bool InStringEvaluation() const;
    const std::string& CurrentText();
    const std::vector<std::string>& CurrentTags();
    void OutputChanged() { m_textDirty = m_tagsDirty = true; }

    // Evaluation
    void PushEvaluation(Value value);
    Value PopEvaluation();
    std::vector<Value> PopEvaluation(int count);
    const Value& PeekEvaluation() const;

    // Variables
    const Value* RawVariable(std::string_view name, int context);
    Value VariableValue(std::string_view name, int context = -1);
    void Assign(const VariableAssignmentObject& assignment, Value value);
    bool GlobalExists(std::string_view name) const;
    void SetGlobal(const std::string& name, Value value);

    // Counts
    int VisitCount(const Container& container);
    void CountVisit(const Container& container);
    int TurnsSince(const Container& container);
    void RecordTurn(const Container& container);

    // Flow
    Pointer CurrentPointer() const { return callStack.Current().pointer; }
    void SetCurrentPointer(Pointer pointer) { callStack.Current().pointer = pointer; }
    Pointer PreviousPointer() const { return callStack.CurrentThread().previous; }
    void SetPreviousPointer(Pointer pointer) { callStack.CurrentThread().previous = pointer; }
    bool InExpressionEvaluation() const { return callStack.Current().inExpressionEvaluation; }
    void SetInExpressionEvaluation(bool value) { callStack.Current().inExpressionEvaluation = value; }
    void PopCallStack();
    void ForceEnd();
    void GoToStart();
    static std::string CleanWhitespace(std::string_view text);

    const StoryContent* content;
    CallStack callStack;
    std::vector<OutputItem> output;
    std::vector<Value> evaluationStack;
    std::vector<Choice> choices;
    std::unordered_map<std::string, Value> globals;
    std::shared_ptr<const std::unordered_map<std::string, Value>> defaultGlobals;
    std::unordered_map<const Container*, int> visitCounts;
    std::unordered_map<const Container*, int> turnIndices;
    int turnIndex = -1;
    int64_t storySeed = 0;
    int64_t previousRandom = 0;
    bool didSafeExit = false;
    Pointer divertedPointer;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    void PushIndividual(OutputItem item);
    void TrimNewlinesFromOutput();
    void RemoveExistingGlue();
    void TrimWhitespaceFromFunctionEnd();

    std::string m_text;
    std::vector<std::string> m_tags;
    bool m_textDirty = true;
    bool m_tagsDirty = true;
};

} // namespace Tavro::Ink
