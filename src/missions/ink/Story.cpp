/*
 * Plays a compiled story one line at a time. Continue runs ContinueInternal, which repeats
 * ContinueSingleStep; each of these performs a Step, which executes the object at the current
 * pointer and lets NextContent move on. What changes during play lives in m_state. At a newline a
 * copy goes into m_snapshot, and the story runs ahead to see whether glue takes the newline back,
 * returning to the copy if it does not. Callers call Continue while CanContinue holds, then read
 * CurrentChoices and answer with ChooseChoiceIndex, which sets up the next Continue.
 */
#include "missions/ink/Story.h"

#include "missions/ink/NativeFunctions.h"

#include <algorithm>

namespace Tavro::Ink {

namespace {

constexpr int64_t RANDOM_MODULUS = 2147483647; // 2^31 - 1
// Bounds the vector that NextSequenceShuffleIndex allocates from a number on the evaluation stack.
constexpr int64_t MAX_SHUFFLE_ELEMENTS = 65536;

/// The minimal standard generator, which the format's other runtimes use for RANDOM and shuffles.
class MinimalStandardRandom {
public:
    /// Seeds are sums of numbers from the story, wide enough never to overflow.
    explicit MinimalStandardRandom(__int128 seed)
        : m_seed(static_cast<int64_t>(seed % RANDOM_MODULUS))
    {
        if (m_seed <= 0)
            m_seed += RANDOM_MODULUS - 1;
    }

    // The product stays below 2^47, so it fits in 64 bits before the modulus. From a state of 1
    // the first number is 48271 and the second 182605794.
    int64_t Next() { return m_seed = m_seed * 48271 % RANDOM_MODULUS; }

private:
    int64_t m_seed;
};

/// Where a divert to a target held in a value goes: a named container itself, else the place of the object.
Pointer PointerAt(const Object* target)
{
    if (!target)
        return {};
    // An index of -1 stands for the container itself rather than one of its elements. Callers that
    // jump on a choice turn it into 0.
    if (target->IsReachedByName() || !target->parent)
        return {static_cast<const Container*>(target), -1};
    return {target->parent, target->indexInParent};
}

/// The sum of a text's UTF-16 code units.
int64_t HashOfPath(const std::string& path)
{
    int64_t sum = 0;
    for (size_t i = 0; i < path.size();) {
        const auto lead = static_cast<unsigned char>(path[i]);
        // Decodes UTF-8 by hand: the lead byte tells the length, and the loop below adds six bits
        // for each following byte, stopping at the end of the text if a sequence is cut short.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (int k = 1; k < length && i + k < path.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(path[i + k]) & 0x3F);
        if (code >= 0x10000) {
            // Beyond 16 bits a character counts as its two surrogates: U+1F600 adds 0xD83D and
            // 0xDE00. The sum seeds shuffles, so another way of counting would give stories
            // another shuffle order.
            code -= 0x10000;
            sum += 0xD800 + (code >> 10);
            sum += 0xDC00 + (code & 0x3FF);
        } else
            sum += code;
        i += length;
    }
    return sum;
}

std::string TrimSpaces(const std::string& text)
{
    // Strips spaces and tabs at both ends; newlines stay.
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

// What happened to a newline since the snapshot: still open, followed by something that belongs to
// the next line, or taken back so that the line goes on.
enum class OutputChange { NoChange, ExtendedBeyondNewline, NewlineRemoved };

OutputChange NewlineOutputChange(const std::string& previousText, const std::string& currentText, size_t previousTags,
                                 size_t currentTags)
{
    // The earlier text ended in a newline, so its last position tells whether that newline
    // survived. "Hello\n" that became "Hello world" has a space there: removed. An empty earlier
    // text counts as having no newline.
    const bool newlineStillExists = currentText.size() >= previousText.size() && !previousText.empty()
                                    && currentText[previousText.size() - 1] == '\n';
    if (previousTags == currentTags && previousText.size() == currentText.size() && newlineStillExists)
        return OutputChange::NoChange;
    if (!newlineStillExists)
        return OutputChange::NewlineRemoved;
    // A new tag after the newline belongs to the next line, even when no text has come yet.
    if (currentTags > previousTags)
        return OutputChange::ExtendedBeyondNewline;
    // Spaces and tabs after the newline decide nothing, as glue may still follow them: "Hello\n  "
    // is no change, "Hello\nB" is an extension.
    for (size_t i = previousText.size(); i < currentText.size(); ++i)
        if (currentText[i] != ' ' && currentText[i] != '\t')
            return OutputChange::ExtendedBeyondNewline;
    return OutputChange::NoChange;
}

const char* PopName(PushPopType type)
{
    return type == PushPopType::Function ? "function return statement (~ return)" : "tunnel onwards statement (->->)";
}

} // namespace

Story::Story(std::string_view json)
    : Story(std::shared_ptr<const StoryContent>(StoryContent::Read(json)))
{
}

Story::Story(std::shared_ptr<const StoryContent> content)
    : m_content(std::move(content))
{
    // Collects the names of the global variables for VariableNames, in order of declaration and
    // without repeats. It looks at the direct elements of the container and does not descend.
    if (const Object* declarations = m_content->root->Named("global decl");
        declarations && declarations->kind == ObjectKind::Container)
        for (const Object* object : static_cast<const Container*>(declarations)->content)
            if (object->kind == ObjectKind::VariableAssignment) {
                const auto& assignment = static_cast<const VariableAssignmentObject&>(*object);
                if (assignment.isGlobal
                    && std::ranges::find(m_declaredGlobals, assignment.name) == m_declaredGlobals.end())
                    m_declaredGlobals.push_back(assignment.name);
            }
    ResetState();
}

Story::~Story() = default;

void Story::ResetState()
{
    m_state = std::make_unique<StoryState>(*m_content);
    // The snapshot belongs to the old state. It must go before ResetGlobals, whose
    // ContinueInternal could otherwise bring it back.
    m_snapshot.reset();
    ResetGlobals();
}

void Story::ResetGlobals()
{
    const Object* declarations = m_content->root->Named("global decl");
    if (declarations && declarations->kind == ObjectKind::Container) {
        // The declarations are run as ordinary content, which moves the pointer, so the starting
        // position is kept and put back afterwards. The jump does not count as a turn.
        const Pointer original = m_state->CurrentPointer();
        ChoosePath(Pointer::StartOf(static_cast<const Container*>(declarations)), false);
        ContinueInternal();
        m_state->SetCurrentPointer(original);
    }
    // Copied after the declarations have run, so the defaults hold the declared values.
    m_state->defaultGlobals = std::make_shared<const std::unordered_map<std::string, Value>>(m_state->globals);
}

bool Story::CanContinue() const
{
    // A recorded error stops the story as surely as a missing position does.
    return !m_state->CurrentPointer().IsNull() && m_state->errors.empty();
}

std::string Story::Continue()
{
    if (!CanContinue())
        throw StoryError("Can't continue - should check canContinue before calling Continue");
    // One declared external is enough to stop the story here, even if play would not reach the
    // call. Recording the error also makes CanContinue false. Construction does not come this way,
    // since ResetGlobals calls ContinueInternal directly.
    if (!m_content->externals.empty()) {
        m_state->errors.push_back(fmt::format("Missing function binding for external: '{}' (ink fallbacks disabled)",
                                              m_content->externals.front()));
        throw StoryError(m_state->errors.front());
    }
    ContinueInternal();
    return m_state->CurrentText();
}

const std::string& Story::CurrentText()
{
    return m_state->CurrentText();
}

const std::vector<std::string>& Story::CurrentTags()
{
    return m_state->CurrentTags();
}

const std::vector<std::string>& Story::Warnings() const
{
    return m_state->warnings;
}

std::vector<StoryChoice> Story::CurrentChoices() const
{
    std::vector<StoryChoice> visible;
    // While there is more text to read, choices collected so far are held back; ChooseChoiceIndex
    // applies the same rule.
    if (CanContinue())
        return visible;
    // The index given out is the position among the visible choices, which is how
    // ChooseChoiceIndex counts them. Invisible defaults take no number.
    for (const Choice& choice : m_state->choices)
        if (!choice.isInvisibleDefault)
            visible.push_back({choice.text, static_cast<int>(visible.size()), choice.tags, RepeatsText(choice)});
    return visible;
}

bool Story::RepeatsText(const Choice& choice) const
{
    // Answers true whenever it cannot tell, as when the choice point is not found, and also when
    // the choice has start content. What remains is decided by how the target's content opens.
    const Object* point = m_content->Find(choice.sourcePath);
    if (!point || point->kind != ObjectKind::ChoicePoint || !choice.target
        || (static_cast<const ChoicePointObject*>(point)->flags & CHOICE_HAS_START_CONTENT))
        return true;
    // Written `* [x]`, an option's line ends at its brackets, unless text follows them on the same line.
    for (const Object* object : choice.target->content) {
        if (object->kind != ObjectKind::Value)
            return true;
        const Value& value = static_cast<const ValueObject*>(object)->value;
        if (value.type != ValueType::String)
            return true;
        // Reached after nothing but spaces and tabs: the target opens with a line break, so the
        // choice's own text is not repeated. Visible text or an object that is not a string,
        // coming first, gives true.
        if (value.Text() == "\n")
            return false;
        if (value.Text().find_first_not_of(" \t") != std::string::npos)
            return true;
    }
    return true;
}

void Story::ChooseChoiceIndex(int index)
{
    // Holds pointers into the state's choices, valid until that vector changes. While the story
    // can continue it stays empty, so an index of any value is out of range.
    std::vector<const Choice*> visible;
    if (!CanContinue())
        for (const Choice& choice : m_state->choices)
            if (!choice.isInvisibleDefault)
                visible.push_back(&choice);
    if (index < 0 || index >= static_cast<int>(visible.size()))
        throw Engine::OutOfRangeError("Choice {} is out of range: the story offers {}", index, visible.size());
    // A copy, because ChoosePath clears the vector that the pointer leads into.
    Choice chosen = *visible[index];
    // Brings back the call stack as it was at the choice point. It comes before ChoosePath because
    // the position is kept in the stack's frames, and swapping the thread later would lose the new
    // one.
    m_state->callStack.SetCurrentThread(std::move(chosen.thread));
    Pointer target = PointerAt(chosen.target);
    // VisitChangedContainersDueToDivert skips an index of -1, which would leave the entered
    // containers uncounted. From index 0 it counts them, and Step then starts at the first element
    // without counting the target again.
    if (target.index == -1)
        target.index = 0;
    ChoosePath(target, true);
}

void Story::SetSeed(int64_t seed)
{
    // Leaves previousRandom alone, while SEED_RANDOM in a story clears it. RANDOM depends on both
    // numbers.
    m_state->storySeed = seed;
}

std::optional<Value> Story::Variable(std::string_view name) const
{
    Value value = m_state->VariableValue(name);
    // Void marks a name that was not found.
    if (value.type == ValueType::Void)
        return std::nullopt;
    return value;
}

std::vector<std::string> Story::VariableNames() const
{
    return m_declaredGlobals;
}

int Story::TurnIndex() const
{
    return m_state->turnIndex;
}

// ---------------------------------------------------------------------------------------------------------
// Continuing

void Story::ContinueInternal()
{
    StoryState* state = m_state.get();
    state->didSafeExit = false;
    state->ResetOutput();
    state->warnings.clear();
    m_sawLookaheadUnsafeFunctionAfterNewline = false;

    bool endsInNewline = false;
    int64_t steps = 0;
    do {
        // A story that loops without ever writing a line would hold the game forever.
        if (++steps > m_stepLimit) {
            // Recording an error makes CanContinue false, so the code after the loop treats the
            // limit like other failures.
            m_state->errors.push_back(
                fmt::format("The story took more than {} steps without reaching the end of a line", m_stepLimit));
            break;
        }
        try {
            endsInNewline = ContinueSingleStep();
        } catch (const StoryError& error) {
            // Errors thrown by a step are recorded in the state rather than passed straight on, so
            // the snapshot below gets its turn first.
            m_state->errors.push_back(error.what());
            break;
        }
        if (endsInNewline)
            break;
    } while (CanContinue());

    if (endsInNewline || !CanContinue()) {
        // A snapshot still held here means the run ahead broke off, for instance on an error.
        // Going back returns the finished line and drops that error along with the state; it can
        // come up again when the next Continue repeats those steps.
        if (m_snapshot)
            RestoreSnapshot();
        // RestoreSnapshot replaces the state object, so the pointer taken at the top may no longer
        // be valid.
        state = m_state.get();
        if (!CanContinue()) {
            if (state->callStack.CanPopThread())
                state->errors.push_back("Thread available to pop, threads should always be flat by the end of "
                                        "evaluation?");
            // The story stopped with no choice, no DONE and no error, so it ran out of content.
            // The kind of frame left on the call stack tells which ending is lacking. Tunnels come
            // first, then functions; with nothing to pop, the main flow itself ended.
            if (state->choices.empty() && !state->didSafeExit && state->errors.empty()) {
                if (state->callStack.CanPop(PushPopType::Tunnel))
                    state->errors.push_back("unexpectedly reached end of content. Do you need a '->->' to return "
                                            "from a tunnel?");
                else if (state->callStack.CanPop(PushPopType::Function))
                    state->errors.push_back("unexpectedly reached end of content. Do you need a '~ return'?");
                else if (!state->callStack.CanPop())
                    state->errors.push_back("ran out of content. Do you need a '-> DONE' or '-> END'?");
                else
                    state->errors.push_back("unexpectedly reached end of content for unknown reason.");
            }
        }
        state->didSafeExit = false;
        m_sawLookaheadUnsafeFunctionAfterNewline = false;
    }
    // Reports the first error only. It stays in the state, so CanContinue remains false.
    if (!m_state->errors.empty())
        throw StoryError(m_state->errors.front());
}

bool Story::ContinueSingleStep()
{
    // Returns true only when a line is known to be finished, with the state already back at its
    // newline. False means that the caller goes on stepping while it can.
    Step();
    if (!CanContinue())
        TryFollowDefaultInvisibleChoice();
    StoryState& state = *m_state;
    // Inside a string the output holds pieces of an expression, so a newline there does not end a
    // line.
    if (!state.InStringEvaluation()) {
        // Takes "Hello\n" as the snapshot: if glue then joins "world", the newline is gone, the
        // snapshot is dropped and the line grows to "Hello world". If plain text "Bye" follows
        // instead, the snapshot comes back and "Bye" is produced again by the next Continue.
        if (m_snapshot) {
            const OutputChange change =
                NewlineOutputChange(m_snapshot->CurrentText(), state.CurrentText(), m_snapshot->CurrentTags().size(),
                                    state.CurrentTags().size());
            if (change == OutputChange::ExtendedBeyondNewline || m_sawLookaheadUnsafeFunctionAfterNewline) {
                RestoreSnapshot();
                return true;
            }
            if (change == OutputChange::NewlineRemoved)
                m_snapshot.reset();
        }
        if (state.OutputEndsInNewline()) {
            // The first newline gets the snapshot; later steps keep that one rather than moving it
            // forward. When the story cannot go on, nothing can take the newline back, so the
            // present state stands, with the choices it has gathered.
            if (CanContinue()) {
                if (!m_snapshot)
                    SnapshotState();
            } else
                m_snapshot.reset();
        }
    }
    return false;
}

void Story::SnapshotState()
{
    // Copies the state as it stands at the newline, while the story runs on in m_state.
    m_snapshot = std::make_unique<StoryState>(*m_state);
}

void Story::RestoreSnapshot()
{
    // Destroys the state that ran ahead, so references into it end here; m_snapshot is null
    // afterwards.
    m_state = std::move(m_snapshot);
}

void Story::Step()
{
    StoryState& state = *m_state;
    Pointer pointer = state.CurrentPointer();
    if (pointer.IsNull())
        return;
    // Step into containers, to their first element, counting each as entered at its start.
    const Object* object = pointer.Resolve();
    while (object && object->kind == ObjectKind::Container) {
        const auto* container = static_cast<const Container*>(object);
        VisitContainer(*container, true);
        // An empty container has no first element to step to. The pointer stays on the container,
        // which produces no output, and NextContent moves past it.
        if (container->content.empty())
            break;
        pointer = Pointer::StartOf(container);
        object = pointer.Resolve();
    }
    state.SetCurrentPointer(pointer);
    object = pointer.Resolve();

    const bool isLogicOrFlowControl = PerformLogicAndFlowControl(object);
    // A command such as DONE may have cleared the position. Returning here keeps NextContent from
    // looking for a way on.
    if (m_state->CurrentPointer().IsNull())
        return;
    bool addToStream = !isLogicOrFlowControl;
    if (object && object->kind == ObjectKind::ChoicePoint) {
        if (std::optional<Choice> choice = ProcessChoice(static_cast<const ChoicePointObject&>(*object)))
            state.choices.push_back(std::move(*choice));
        // Choices go into the state's list, not the output, and clearing the object skips the
        // output code below.
        object = nullptr;
        addToStream = false;
    }
    if (object && object->kind == ObjectKind::Container)
        addToStream = false;

    if (addToStream && object) {
        const bool evaluating = state.InExpressionEvaluation();
        switch (object->kind) {
        case ObjectKind::Value: {
            Value value = static_cast<const ValueObject&>(*object).value;
            // A context of -1 means not yet known. It is settled now, while the frame that has the
            // variable is on the call stack, and set on the copy, since the content itself is
            // shared and constant.
            if (value.type == ValueType::VariablePointer && value.integer == -1)
                value.integer = state.callStack.ContextForVariable(value.Text());
            // In evaluation mode content becomes an operand. Outside it strings alone are printed;
            // other values produce nothing.
            if (evaluating)
                state.PushEvaluation(std::move(value));
            else if (value.type == ValueType::String)
                state.PushToOutput({OutputItem::Kind::Text, value.text});
            break;
        }
        case ObjectKind::Glue:
            if (!evaluating)
                state.PushToOutput({OutputItem::Kind::Glue, nullptr});
            break;
        case ObjectKind::Tag: {
            const std::string& text = static_cast<const TagObject&>(*object).text;
            if (evaluating)
                state.PushEvaluation(Value::Tag(text));
            else
                state.PushToOutput({OutputItem::Kind::Tag, std::make_shared<const std::string>(text)});
            break;
        }
        default:
            break;
        }
    }

    NextContent();

    // A thread starts after the pointer moved on, so that it returns past the divert that began it.
    if (object && object->kind == ObjectKind::Command
        && static_cast<const CommandObject*>(object)->command == Command::StartThread)
        m_state->callStack.PushThread();
}

void Story::NextContent()
{
    StoryState& state = *m_state;
    // Popping a frame returns to the divert that pushed it, which is stepped past in turn: a loop, as many frames
    // may end at once.
    for (;;) {
        // Keeps the place being left, which VisitChangedContainersDueToDivert compares with the
        // new one to see which containers are entered.
        state.SetPreviousPointer(state.CurrentPointer());
        // A pending divert wins over moving to the next element, and is cleared so that it is
        // followed once.
        if (!state.divertedPointer.IsNull()) {
            state.SetCurrentPointer(state.divertedPointer);
            state.divertedPointer = {};
            VisitChangedContainersDueToDivert();
            if (!state.CurrentPointer().IsNull())
                return;
        }
        if (IncrementContentPointer())
            return;
        bool didPop = false;
        // Only function frames end by themselves here. A tunnel that runs out stays on the stack,
        // and ContinueInternal reports the lacking ->->.
        if (state.callStack.CanPop(PushPopType::Function)) {
            // Running off a function's end returns nothing.
            state.PopCallStack();
            // The calling expression expects a result, so a Void takes its place; EvalOutput
            // prints nothing for it.
            if (state.InExpressionEvaluation())
                state.PushEvaluation(Value());
            didPop = true;
        } else if (state.callStack.CanPopThread()) {
            state.callStack.PopThread();
            didPop = true;
        }
        // After a pop the pointer is at the place the call was made from, and the next pass moves
        // beyond it.
        if (!didPop || state.CurrentPointer().IsNull())
            return;
    }
}

bool Story::IncrementContentPointer()
{
    CallFrame& frame = m_state->callStack.Current();
    Pointer pointer = frame.pointer;
    if (pointer.IsNull())
        return false;
    bool success = true;
    ++pointer.index;
    // Past the last element, go on behind the container in its parent, climbing as long as that is
    // past the end too. After the last of three elements, in a container at index 4 of its parent,
    // play goes on at index 5.
    while (pointer.index >= static_cast<int>(pointer.container->content.size())) {
        success = false;
        const Container* ancestor = pointer.container->parent;
        // The root has no parent, and a container with index -1 has no place among its parent's
        // elements, so neither has anything following it. The position becomes null and
        // NextContent looks for a frame to pop.
        if (!ancestor || pointer.container->indexInParent == -1)
            break;
        pointer = {ancestor, pointer.container->indexInParent + 1};
        success = true;
    }
    frame.pointer = success ? pointer : Pointer{};
    return success;
}

void Story::VisitContainer(const Container& container, bool atStart)
{
    // A container marked COUNT_START_ONLY counts when entered at its first element; others count
    // wherever they are entered.
    if (!(container.flags & COUNT_START_ONLY) || atStart) {
        if (container.flags & COUNT_VISITS)
            m_state->CountVisit(container);
        if (container.flags & COUNT_TURNS)
            m_state->RecordTurn(container);
    }
}

void Story::VisitChangedContainersDueToDivert()
{
    const Pointer previous = m_state->PreviousPointer();
    const Pointer pointer = m_state->CurrentPointer();
    // With an index of -1 the target is the container itself, which Step counts as it enters.
    if (pointer.IsNull() || pointer.index == -1)
        return;
    // The containers play was already in before the jump. Moving about within them is not a new
    // visit, COUNT_START_ONLY ones aside.
    std::vector<const Container*> previousContainers;
    if (!previous.IsNull()) {
        const Object* resolved = previous.Resolve();
        const Container* ancestor = resolved && resolved->kind == ObjectKind::Container
                                        ? static_cast<const Container*>(resolved)
                                        : previous.container;
        for (; ancestor; ancestor = ancestor->parent)
            previousContainers.push_back(ancestor);
    }
    const Object* child = pointer.Resolve();
    if (!child)
        return;
    const Container* ancestor = child->parent;
    // Climbs from the target outward. A container is entered at its start only if the path leads
    // through first elements all the way: a jump to the second element of a knot clears the flag
    // for the knot and for the containers around it.
    bool allEnteredAtStart = true;
    while (ancestor
           && (std::ranges::find(previousContainers, ancestor) == previousContainers.end()
               || (ancestor->flags & COUNT_START_ONLY))) {
        const bool enteringAtStart = !ancestor->content.empty() && child == ancestor->content[0] && allEnteredAtStart;
        if (!enteringAtStart)
            allEnteredAtStart = false;
        VisitContainer(*ancestor, enteringAtStart);
        child = ancestor;
        ancestor = ancestor->parent;
    }
}

void Story::ChoosePath(Pointer pointer, bool incrementingTurnIndex)
{
    // Clearing ends the life of the choices, so callers must take what they need from one before
    // coming here.
    m_state->choices.clear();
    m_state->SetCurrentPointer(pointer);
    if (incrementingTurnIndex)
        ++m_state->turnIndex;
    VisitChangedContainersDueToDivert();
}

bool Story::TryFollowDefaultInvisibleChoice()
{
    const std::vector<Choice>& choices = m_state->choices;
    const auto invisible =
        std::ranges::find_if(choices, [](const Choice& choice) { return choice.isInvisibleDefault; });
    // Follows an invisible default only when no visible choice is on offer; otherwise the player
    // decides.
    if (invisible == choices.end()
        || std::ranges::any_of(choices, [](const Choice& choice) { return !choice.isInvisibleDefault; }))
        return false;
    // Read before ChoosePath clears the choices and leaves the iterator invalid.
    const Container* target = invisible->target;
    m_state->callStack.SetCurrentThread(invisible->thread);
    // The line may yet be rolled back to before this choice: leave its thread as it was.
    if (m_snapshot)
        m_state->callStack.SetCurrentThread(m_state->callStack.ForkThread());
    Pointer pointer = PointerAt(target);
    if (pointer.index == -1)
        pointer.index = 0;
    ChoosePath(pointer, false);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Logic

bool Story::PerformLogicAndFlowControl(const Object* object)
{
    // The result tells Step whether the object was carried out here; if so, it is not added to the
    // output.
    if (!object)
        return false;
    StoryState& state = *m_state;
    switch (object->kind) {
    case ObjectKind::Divert:
        PerformDivert(static_cast<const DivertObject&>(*object));
        return true;
    case ObjectKind::Command:
        PerformCommand(static_cast<const CommandObject&>(*object));
        return true;
    case ObjectKind::VariableAssignment: {
        Value value = state.PopEvaluation();
        state.Assign(static_cast<const VariableAssignmentObject&>(*object), std::move(value));
        return true;
    }
    case ObjectKind::VariableReference: {
        const auto& reference = static_cast<const VariableReferenceObject&>(*object);
        // A reference to a container reads its visit count instead of a variable.
        if (reference.countTarget) {
            state.PushEvaluation(Value::Int(state.VisitCount(*reference.countTarget)));
            return true;
        }
        Value value = state.VariableValue(reference.name);
        if (value.type == ValueType::Void) {
            Warn(fmt::format("Variable not found: '{}'. Using default value of 0 (false). This can happen with "
                             "temporary variables if the declaration hasn't yet been hit. Globals are always given a "
                             "default value on load if a value doesn't exist in the save state.",
                             reference.name));
            value = Value::Int(0);
        }
        state.PushEvaluation(std::move(value));
        return true;
    }
    case ObjectKind::Native: {
        const auto& function = static_cast<const NativeObject&>(*object);
        std::vector<Value> arguments = state.PopEvaluation(function.arity);
        state.PushEvaluation(CallNative(function, arguments, *m_content));
        return true;
    }
    default:
        return false;
    }
}

void Story::PerformDivert(const DivertObject& divert)
{
    StoryState& state = *m_state;
    // The condition is popped whether or not the divert is taken, so the stack stays balanced.
    // When it is false, Step simply moves on to the next element.
    if (divert.conditional && !IsTruthy(state.PopEvaluation()))
        return;
    if (!divert.variableName.empty()) {
        const Value target = state.VariableValue(divert.variableName);
        if (target.type == ValueType::Void)
            Fail(fmt::format("Tried to divert using a target from a variable that could not be found ({})",
                             divert.variableName));
        if (target.type != ValueType::DivertTarget) {
            std::string message = fmt::format("Tried to divert to a target from a variable, but the variable ({}) "
                                              "didn't contain a divert target, it ",
                                              divert.variableName);
            if (target.type == ValueType::Int && target.integer == 0)
                message += "was empty/null (the value 0).";
            else
                message += "contained '" + target.ToString() + "'.";
            Fail(message);
        }
        state.divertedPointer = PointerAt(target.target);
    } else if (!divert.externalName.empty()) {
        CallExternal(divert);
        return;
    } else
        state.divertedPointer = divert.target;
    // Comes after the variable is read, since the name may be a temporary of the calling frame.
    // The frame left below keeps pointing at this divert, which NextContent steps past on return.
    if (divert.pushes)
        state.callStack.Push(divert.pushType, 0, static_cast<int>(state.output.size()));
    if (state.divertedPointer.IsNull())
        Fail("Divert resolution failed");
}

void Story::CallExternal(const DivertObject& divert)
{
    // The game binds no functions to its stories, and a story does not fall back to ink functions of the same name.
    Fail(fmt::format("Trying to call EXTERNAL function '{}' which has not been bound (and ink fallbacks disabled).",
                     divert.externalName));
}

void Story::PerformCommand(const CommandObject& object)
{
    StoryState& state = *m_state;
    switch (object.command) {
    case Command::EvalStart:
        // This mode decides whether Step pushes content onto the evaluation stack or prints it, so
        // its starts and ends must alternate.
        if (state.InExpressionEvaluation())
            Fail("Already in expression evaluation?");
        state.SetInExpressionEvaluation(true);
        break;
    case Command::EvalEnd:
        if (!state.InExpressionEvaluation())
            Fail("Not in expression evaluation mode");
        state.SetInExpressionEvaluation(false);
        break;
    case Command::EvalOutput:
        if (!state.evaluationStack.empty()) {
            const Value output = state.PopEvaluation();
            if (output.type != ValueType::Void)
                state.PushToOutput({OutputItem::Kind::Text, std::make_shared<const std::string>(output.ToString())});
        }
        break;
    // StartThread does its work at the end of Step, once the pointer has moved on.
    case Command::NoOp:
    case Command::StartThread:
        break;
    case Command::Duplicate:
        state.PushEvaluation(state.PeekEvaluation());
        break;
    case Command::PopEvaluatedValue:
        state.PopEvaluation();
        break;
    case Command::PopFunction:
    case Command::PopTunnel: {
        const PushPopType type = object.command == Command::PopFunction ? PushPopType::Function : PushPopType::Tunnel;
        const Object* overrideTarget = nullptr;
        if (type == PushPopType::Tunnel) {
            // A tunnel's return takes a value from the stack first: a divert target sends play
            // elsewhere, and Void means return to the caller.
            const Value popped = state.PopEvaluation();
            if (popped.type == ValueType::DivertTarget)
                overrideTarget = popped.target;
            else if (popped.type != ValueType::Void)
                Fail("Expected void if ->-> doesn't override target");
        }
        if (state.callStack.Current().type != type || !state.callStack.CanPop()) {
            const std::string expected =
                state.callStack.CanPop() ? PopName(state.callStack.Current().type) : "end of flow (-> END or choice)";
            Fail(fmt::format("Found {}, when expected {}", PopName(type), expected));
        }
        state.PopCallStack();
        // Set after the frame is popped. NextContent then follows the target instead of going on
        // behind the tunnel call.
        if (overrideTarget)
            state.divertedPointer = PointerAt(overrideTarget);
        break;
    }
    case Command::BeginString:
        if (!state.InExpressionEvaluation())
            Fail("Expected to be in an expression when evaluating a string");
        // Marks where the string begins for EndString to find. Leaving evaluation mode sends the
        // content that follows to the output, where the string is put together.
        state.PushToOutput({OutputItem::Kind::BeginString, nullptr});
        state.SetInExpressionEvaluation(false);
        break;
    case Command::EndString: {
        // Searches back from the end, so with nested strings the innermost is closed first.
        int start = static_cast<int>(state.output.size()) - 1;
        while (start >= 0 && state.output[start].kind != OutputItem::Kind::BeginString)
            --start;
        std::string text;
        std::vector<OutputItem> tags;
        for (int i = std::max(start, 0); i < static_cast<int>(state.output.size()); ++i) {
            const OutputItem& item = state.output[i];
            if (item.kind == OutputItem::Kind::Tag)
                tags.push_back(item);
            else if (item.IsText())
                text += *item.text;
        }
        // The string's pieces leave the output, which was cut directly, so the state has to be
        // told. Tags found among them are no part of the string and go back in their order.
        state.output.resize(std::max(start, 0));
        state.OutputChanged();
        for (OutputItem& tag : tags)
            state.PushToOutput(std::move(tag));
        state.SetInExpressionEvaluation(true);
        state.PushEvaluation(Value::String(std::move(text)));
        break;
    }
    case Command::BeginTag:
        state.PushToOutput({OutputItem::Kind::BeginTag, nullptr});
        break;
    case Command::EndTag: {
        // Outside a string the markers stay in the output and enclose the tag's text.
        if (!state.InStringEvaluation()) {
            state.PushToOutput({OutputItem::Kind::EndTag, nullptr});
            break;
        }
        // A tag inside a choice's text goes to the choice, by way of the evaluation stack.
        int start = static_cast<int>(state.output.size()) - 1;
        // Looks back for the tag's beginning. Meeting another command first means the markers do
        // not pair up, and the story fails.
        for (; start >= 0; --start) {
            const OutputItem& item = state.output[start];
            if (item.kind == OutputItem::Kind::BeginTag)
                break;
            if (item.IsCommand())
                Fail("Unexpected ControlCommand while extracting tag from choice");
        }
        std::string text;
        for (int i = std::max(start, 0); i < static_cast<int>(state.output.size()); ++i)
            if (state.output[i].IsText())
                text += *state.output[i].text;
        state.output.resize(std::max(start, 0));
        state.OutputChanged();
        state.PushEvaluation(Value::Tag(StoryState::CleanWhitespace(text)));
        break;
    }
    case Command::ChoiceCount:
        // Counts invisible defaults as well, unlike CurrentChoices.
        state.PushEvaluation(Value::Int(static_cast<int64_t>(state.choices.size())));
        break;
    case Command::Turns:
        state.PushEvaluation(Value::Int(state.turnIndex + 1));
        break;
    case Command::TurnsSince:
    case Command::ReadCount: {
        const Value target = state.PopEvaluation();
        if (target.type != ValueType::DivertTarget) {
            const char* note = target.type == ValueType::Int ? ". Did you accidentally pass a read count "
                                                               "('knot_name') instead of a target ('-> knot_name')?"
                                                             : "";
            Fail(fmt::format("TURNS_SINCE / READ_COUNT expected a divert target (knot, stitch, label name), but saw "
                             "{}{}",
                             target.ToString(), note));
        }
        const bool turns = object.command == Command::TurnsSince;
        if (target.target && target.target->kind == ObjectKind::Container) {
            const auto& container = static_cast<const Container&>(*target.target);
            state.PushEvaluation(Value::Int(turns ? state.TurnsSince(container) : state.VisitCount(container)));
        } else {
            Warn(fmt::format("Failed to find container for {} lookup at {}", turns ? "TURNS_SINCE" : "READ_COUNT",
                             target.target ? target.target->PathString() : std::string()));
            // A target that is no container has no counts: the story gets -1 for turns or 0 for
            // reads, along with the warning, and plays on.
            state.PushEvaluation(Value::Int(turns ? -1 : 0));
        }
        break;
    }
    case Command::Random: {
        // Arguments come off the stack last first, so the maximum precedes the minimum.
        const Value max = state.PopEvaluation();
        const Value min = state.PopEvaluation();
        if (min.type != ValueType::Int)
            Fail("Invalid value for minimum parameter of RANDOM(min, max)");
        if (max.type != ValueType::Int)
            Fail("Invalid value for maximum parameter of RANDOM(min, max)");
        // Worked out in 128 bits, since the distance between two 64-bit numbers may not fit in 64:
        // lowest to highest gives 2^64.
        const __int128 range = static_cast<__int128>(max.integer) - min.integer + 1;
        if (range > INT64_MAX)
            Fail("RANDOM was called with a range that exceeds the size that ink numbers can use.");
        if (range <= 0)
            Fail(fmt::format("RANDOM was called with minimum as {} and maximum as {}. The maximum must be larger",
                             min.integer, max.integer));
        // A new generator is made for each draw from the seed plus the previous result, so these
        // two numbers are all the state has to keep.
        const int64_t next =
            MinimalStandardRandom(static_cast<__int128>(state.storySeed) + state.previousRandom).Next();
        // For RANDOM(1, 6) the range is 6; a draw of 48271 leaves remainder 1, and adding the
        // minimum gives 2.
        state.PushEvaluation(Value::Int(static_cast<int64_t>(next % range + min.integer)));
        state.previousRandom = next;
        break;
    }
    case Command::SeedRandom: {
        const Value seed = state.PopEvaluation();
        if (seed.type != ValueType::Int)
            Fail("Invalid value passed to SEED_RANDOM");
        state.storySeed = seed.integer;
        // Forgetting the previous draw makes the same seed start the same sequence again. The Void
        // pushed next is the result of the call.
        state.previousRandom = 0;
        state.PushEvaluation(Value());
        break;
    }
    case Command::VisitIndex:
        // One less than the visits, so the first visit selects element 0.
        state.PushEvaluation(Value::Int(state.VisitCount(*state.CurrentPointer().container) - 1));
        break;
    case Command::SequenceShuffleIndex:
        state.PushEvaluation(Value::Int(NextSequenceShuffleIndex()));
        break;
    case Command::Done:
        // In a thread, DONE ends that thread alone. Otherwise play stops, and didSafeExit tells
        // ContinueInternal that this end was intended.
        if (state.callStack.CanPopThread())
            state.callStack.PopThread();
        else {
            state.didSafeExit = true;
            state.SetCurrentPointer({});
        }
        break;
    case Command::End:
        state.ForceEnd();
        break;
    case Command::ListFromInt: {
        const Value number = state.PopEvaluation();
        const Value listName = state.PopEvaluation();
        if (number.type != ValueType::Int)
            Fail("Passed non-integer when creating a list element from a numerical value.");
        const ListDefinition* definition = m_content->List(listName.Text());
        if (!definition)
            Fail("Failed to find LIST called " + listName.Text());
        InkList list;
        // A number that no item has gives an empty list rather than an error.
        if (const auto* item = definition->ItemWithValue(number.integer))
            list.Add({definition->name, item->first}, number.integer);
        state.PushEvaluation(Value::List(std::move(list)));
        break;
    }
    case Command::ListRange: {
        const Value max = state.PopEvaluation();
        const Value min = state.PopEvaluation();
        const Value target = state.PopEvaluation();
        const auto bound = [](const Value& value) {
            return value.type == ValueType::Int || value.type == ValueType::List;
        };
        if (target.type != ValueType::List || !bound(min) || !bound(max))
            Fail("Expected list, minimum and maximum for LIST_RANGE");
        // A bound given as a list uses its lowest or highest number; an empty one leaves the
        // default, 0 below or no limit above. With items 1 to 4 and bounds 2 and 3, the items 2
        // and 3 remain.
        int64_t low = 0, high = INT64_MAX;
        if (min.type == ValueType::Int)
            low = min.integer;
        else if (const InkList::Entry* entry = min.list->MinItem())
            low = entry->second;
        if (max.type == ValueType::Int)
            high = max.integer;
        else if (const InkList::Entry* entry = max.list->MaxItem())
            high = entry->second;
        InkList range;
        range.SetInitialOriginNames(target.list->OriginNames());
        for (const auto& [item, number] : target.list->Ordered())
            if (number >= low && number <= high)
                range.Add(item, number);
        state.PushEvaluation(Value::List(std::move(range)));
        break;
    }
    case Command::ListRandom: {
        const Value list = state.PopEvaluation();
        if (list.type != ValueType::List)
            Fail("Expected list for LIST_RANDOM");
        InkList chosen;
        // An empty list gives an empty list and uses up no random number.
        if (list.list->Count() > 0) {
            const int64_t next =
                MinimalStandardRandom(static_cast<__int128>(state.storySeed) + state.previousRandom).Next();
            const auto& entry =
                list.list->Entries()[static_cast<size_t>(next % static_cast<int64_t>(list.list->Count()))];
            chosen.SetInitialOriginNames({entry.first.origin});
            chosen.Add(entry.first, entry.second);
            state.previousRandom = next;
        }
        state.PushEvaluation(Value::List(std::move(chosen)));
        break;
    }
    }
}

int Story::NextSequenceShuffleIndex()
{
    StoryState& state = *m_state;
    // The number of elements lies on top of the stack, with the visit count beneath it.
    const Value elements = state.PopEvaluation();
    // A shuffle's elements are written out in the story; a count beyond that comes from a damaged state.
    if (elements.type != ValueType::Int || elements.integer <= 0 || elements.integer > MAX_SHUFFLE_ELEMENTS)
        Fail("expected number of elements in sequence for shuffle index");
    const Container* sequence = state.CurrentPointer().container;
    const Value count = state.PopEvaluation();
    if (count.type != ValueType::Int || count.integer < 0)
        Fail("expected a visit count for the shuffle index");
    // With 3 elements and a count of 7, two full rounds are over and this is the second pick of
    // the third: loop 2, iteration 1.
    const int64_t loopIndex = count.integer / elements.integer;
    const int64_t iterationIndex = count.integer % elements.integer;
    // The seed stays the same throughout a round, so each call rebuilds the same order and goes
    // one pick further. That way a round shows every element once without the order being stored.
    MinimalStandardRandom random(static_cast<__int128>(HashOfPath(sequence->path)) + loopIndex + state.storySeed);
    std::vector<int> unpicked(static_cast<size_t>(elements.integer));
    for (size_t i = 0; i < unpicked.size(); ++i)
        unpicked[i] = static_cast<int>(i);
    // With 3 elements and a seed of 1, the draws 48271 and 182605794 pick 1 from {0,1,2}, then 0
    // from {0,2}, which leaves 2: the order is 1, 0, 2. The iteration is smaller than the number
    // of elements, so the loop returns before the vector runs empty.
    for (int64_t i = 0;; ++i) {
        const auto chosen = static_cast<size_t>(random.Next() % static_cast<int64_t>(unpicked.size()));
        const int index = unpicked[chosen];
        unpicked.erase(unpicked.begin() + static_cast<std::ptrdiff_t>(chosen));
        if (i == iterationIndex)
            return index;
    }
}

std::optional<Choice> Story::ProcessChoice(const ChoicePointObject& choicePoint)
{
    StoryState& state = *m_state;
    bool show = true;
    // A false condition only clears show. The texts and tags below must still come off the stack,
    // or they would be left for the next expression.
    if ((choicePoint.flags & CHOICE_HAS_CONDITION) && !IsTruthy(state.PopEvaluation()))
        show = false;
    std::string startText, choiceOnlyText;
    std::vector<std::string> tags;
    // The choice-only text was pushed last and so comes off first; the start text goes before it
    // again when the two are joined.
    if (choicePoint.flags & CHOICE_HAS_CHOICE_ONLY_CONTENT)
        choiceOnlyText = PopChoiceStringAndTags(tags);
    if (choicePoint.flags & CHOICE_HAS_START_CONTENT)
        startText = PopChoiceStringAndTags(tags);
    // Chosen once means its target has been visited.
    if ((choicePoint.flags & CHOICE_ONCE_ONLY) && state.VisitCount(*choicePoint.target) > 0)
        show = false;
    if (!show)
        return std::nullopt;
    Choice choice;
    choice.target = choicePoint.target;
    choice.sourcePath = choicePoint.PathString();
    choice.isInvisibleDefault = choicePoint.flags & CHOICE_IS_INVISIBLE_DEFAULT;
    // The choice keeps its own fork of the thread, so that playing on does not alter the stack it
    // will resume with.
    choice.thread = state.callStack.ForkThread();
    choice.tags = std::move(tags);
    choice.text = TrimSpaces(startText + choiceOnlyText);
    return choice;
}

std::string Story::PopChoiceStringAndTags(std::vector<std::string>& tags)
{
    StoryState& state = *m_state;
    const Value text = state.PopEvaluation();
    if (text.type != ValueType::String)
        Fail("A choice's text must be a string");
    // A choice's tags lie beneath its text, the last one on top. Inserting at the front restores
    // their order: A, B on the stack become B, then A, B.
    while (!state.evaluationStack.empty() && state.evaluationStack.back().type == ValueType::Tag)
        tags.insert(tags.begin(), state.PopEvaluation().Text());
    return text.Text();
}

bool Story::IsTruthy(const Value& value) const
{
    // Value::IsTruthy would count a divert target as true, hiding a condition written with an
    // arrow by mistake, so it is refused here first.
    if (value.type == ValueType::DivertTarget)
        Fail(fmt::format("Shouldn't use a divert target (to {}) as a conditional value. Did you intend a function "
                         "call 'likeThis()' or a read count check 'likeThis'? (no arrows)",
                         value.target ? value.target->PathString() : std::string()));
    return value.IsTruthy();
}

void Story::Fail(const std::string& message) const
{
    // Thrown while stepping, this is caught in ContinueInternal and recorded as an error of the
    // state.
    throw StoryError(message);
}

void Story::Warn(std::string message)
{
    // Stays readable through Warnings until the next ContinueInternal clears the list.
    m_state->warnings.push_back(std::move(message));
}

} // namespace Tavro::Ink
