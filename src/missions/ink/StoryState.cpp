/*
 * Keeps the position, output, values and counts of a running story, and lets pointers find their
 * way through the content tree. Text enters through PushToOutput, which splits off newlines and
 * lets glue and function calls decide what stays; CurrentText and CurrentTags then build the line
 * from those items and cache it until the output changes. Values pass over the evaluation stack
 * into variables, which live either in the global maps or in the call frames. A context number
 * says where: 0 is global, n is frame n - 1, and -1 is global first, then the current frame.
 * Content is referred to by raw pointer, so it has to outlive the state.
 */
#include "missions/ink/StoryState.h"

#include <algorithm>

namespace Tavro::Ink {

// ---------------------------------------------------------------------------------------------------------
// The tree

std::string Object::PathString() const
{
    if (kind == ObjectKind::Container)
        return static_cast<const Container*>(this)->path;
    // Other objects have no path of their own and get one from their place in the parent: the
    // object at index 2 of a container with path "a.1" gives "a.1.2".
    if (!parent)
        return {};
    const std::string part = std::to_string(indexInParent);
    return parent->path.empty() ? part : parent->path + "." + part;
}

bool Object::IsReachedByName() const
{
    return kind == ObjectKind::Container && !static_cast<const Container*>(this)->name.empty();
}

const Object* Container::Named(std::string_view key) const
{
    const auto found = named.find(std::string(key));
    return found == named.end() ? nullptr : found->second;
}

const Object* Pointer::Resolve() const
{
    if (!container)
        return nullptr;
    // A negative index stands for the container itself, not for one of its items.
    if (index < 0)
        return container;
    // An index past the end is a normal result of stepping forward and gives null, as does an
    // empty container at index 0.
    if (index >= static_cast<int>(container->content.size()))
        return nullptr;
    return container->content[index];
}

Pointer Pointer::To(const Object* target)
{
    if (!target)
        return {};
    // A named container, or one without a parent, is entered at its own start, because it need not
    // have a usable slot in a parent. Anything else is addressed as an index in its parent.
    if (target->IsReachedByName() || !target->parent)
        return StartOf(static_cast<const Container*>(target));
    return {target->parent, target->indexInParent};
}

const ListDefinition* StoryContent::List(std::string_view name) const
{
    for (const ListDefinition& list : lists)
        if (list.name == name)
            return &list;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// The call stack

Value* CallFrame::FindTemporary(std::string_view name)
{
    for (auto& [key, value] : temporaries)
        if (key == name)
            return &value;
    return nullptr;
}

CallStack::CallStack(const Container* root)
{
    Reset(root);
}

// Leaves one thread with one frame. Current() and CurrentThread() read the back of these vectors
// without a check, so neither may ever be empty.
void CallStack::Reset(const Container* root)
{
    m_threads.clear();
    m_threads.emplace_back();
    m_threads.back().frames.push_back({PushPopType::Tunnel, Pointer::StartOf(root)});
    m_threadCounter = 0;
}

// Drops every other thread, but leaves the counter alone so that later threads still get new
// numbers.
void CallStack::SetCurrentThread(StoryThread thread)
{
    m_threads.clear();
    m_threads.push_back(std::move(thread));
}

// Takes the threads as they are; the caller must supply at least one, each with at least one
// frame.
void CallStack::SetThreads(std::vector<StoryThread> threads, int counter)
{
    m_threads = std::move(threads);
    m_threadCounter = counter;
}

// The new frame starts at the caller's pointer, and the caller's frame keeps its own. The output
// length marks where a function's text begins, which the white space trimming later relies on.
void CallStack::Push(PushPopType type, int evaluationStackHeight, int outputLength)
{
    CallFrame frame{type, Current().pointer};
    frame.evaluationStackHeight = evaluationStackHeight;
    frame.functionStartInOutput = outputLength;
    Frames().push_back(std::move(frame));
}

void CallStack::Pop()
{
    // The base frame stays, so that there is a current frame at all times.
    if (!CanPop())
        throw StoryError("Mismatched push/pop in the call stack");
    Frames().pop_back();
}

// The new thread is a full copy, with its own frames and temporaries, so what it changes does not
// reach the thread below.
void CallStack::PushThread()
{
    StoryThread thread = CurrentThread();
    thread.index = ++m_threadCounter;
    m_threads.push_back(std::move(thread));
}

void CallStack::PopThread()
{
    if (!CanPopThread())
        throw StoryError("Can't pop thread");
    m_threads.pop_back();
}

// Copies like PushThread but does not stack the result; the caller keeps the copy and can resume
// it through SetCurrentThread.
StoryThread CallStack::ForkThread()
{
    StoryThread thread = CurrentThread();
    thread.index = ++m_threadCounter;
    return thread;
}

// Looks in the current frame only. With two frames on the stack a temporary found there gives 2; a
// name not found gives 0, whether or not such a global exists.
int CallStack::ContextForVariable(std::string_view name)
{
    return Current().temporaries.empty() || !Current().FindTemporary(name) ? 0 : CurrentIndex() + 1;
}

const Value* CallStack::Temporary(std::string_view name, int context)
{
    if (context == -1)
        context = CurrentIndex() + 1;
    // Context 0 means global, so it finds nothing here. Context 1 is the base frame, Frames()[0].
    if (context < 1 || context > static_cast<int>(Frames().size()))
        return nullptr;
    return Frames()[context - 1].FindTemporary(name);
}

namespace {

// An empty list keeps the lists it may hold, so that later additions know their items.
void RetainListOrigins(const Value* old, Value& value)
{
    // The list is copied before it is changed, so that other values holding the same list are not
    // affected.
    if (old && old->type == ValueType::List && value.type == ValueType::List && value.list->Count() == 0) {
        auto list = std::make_shared<InkList>(*value.list);
        list->SetInitialOriginNames(old->list->OriginNames());
        value.list = std::move(list);
    }
}

} // namespace

void CallStack::SetTemporary(const std::string& name, Value value, bool declareNew, int context)
{
    if (context == -1)
        context = CurrentIndex() + 1;
    if (context < 1 || context > static_cast<int>(Frames().size()))
        throw StoryError("No call stack frame {} for the temporary variable {}", context, name);
    CallFrame& frame = Frames()[context - 1];
    Value* old = frame.FindTemporary(name);
    // Only a declaration may create a temporary; a plain assignment to an unknown name fails.
    if (!declareNew && !old)
        throw StoryError("Could not find temporary variable to set: {}", name);
    // This has to come before the assignment below, which overwrites the old value the origins are
    // read from.
    RetainListOrigins(old, value);
    // Declaring a name again in the same frame replaces its value, so a frame holds no duplicates.
    if (old)
        *old = std::move(value);
    else
        frame.temporaries.emplace_back(name, std::move(value));
}

// ---------------------------------------------------------------------------------------------------------
// The state

StoryState::StoryState(const StoryContent& content)
    : content(&content)
    , callStack(content.root)
{
}

void StoryState::GoToStart()
{
    callStack.Current().pointer = Pointer::StartOf(content->root);
}

// Ends the flow but keeps output, variables and counts. Reset leaves the base frame at the start
// of the root, so the pointer has to be cleared after it, or the story would begin again.
void StoryState::ForceEnd()
{
    callStack.Reset(content->root);
    choices.clear();
    SetCurrentPointer({});
    SetPreviousPointer({});
    didSafeExit = true;
}

bool OutputItem::IsInlineWhitespace() const
{
    // An empty text also passes this test, so it counts as white space and neither ends glue nor a
    // function's leading trim.
    return kind == Kind::Text && std::ranges::all_of(*text, [](char c) { return c == ' ' || c == '\t'; });
}

namespace {

std::shared_ptr<const std::string> Shared(std::string_view text)
{
    return std::make_shared<const std::string>(text);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

/// Splits newlines, with the spaces around them, off the head and tail of a text.
bool SplitHeadTailWhitespace(const std::string& text, std::vector<std::shared_ptr<const std::string>>& parts)
{
    // Both scans stop at the first character that is neither space, tab nor newline. For "
    // \n\nHi\n " the head newlines are at 1 and 2 and the tail newline is at 5, which gives the
    // parts " ", "\n", "Hi", "\n" and " ". A run of newlines shrinks to one, and spaces between
    // them are dropped.
    int headFirst = -1, headLast = -1;
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < size; ++i) {
        if (text[i] == '\n') {
            if (headFirst == -1)
                headFirst = i;
            headLast = i;
        } else if (!IsSpace(text[i]))
            break;
    }
    int tailLast = -1, tailFirst = -1;
    for (int i = size - 1; i >= 0; --i) {
        if (text[i] == '\n') {
            if (tailLast == -1)
                tailLast = i;
            tailFirst = i;
        } else if (!IsSpace(text[i]))
            break;
    }
    // A newline in the middle, as in "a\nb", is not split off; the text then stays a single item.
    if (headFirst == -1 && tailLast == -1)
        return false;
    int innerStart = 0, innerEnd = size;
    if (headFirst != -1) {
        if (headFirst > 0)
            parts.push_back(Shared(std::string_view(text).substr(0, headFirst)));
        parts.push_back(Shared("\n"));
        innerStart = headLast + 1;
    }
    if (tailLast != -1)
        innerEnd = tailFirst;
    if (innerEnd > innerStart)
        parts.push_back(Shared(std::string_view(text).substr(innerStart, innerEnd - innerStart)));
    // When the text is nothing but white space, both scans find the same newlines. For "\n\n" the
    // tail starts at 0 and the head ends at 1, so the newline is not added twice.
    if (tailLast != -1 && tailFirst > headLast) {
        parts.push_back(Shared("\n"));
        if (tailLast < size - 1)
            parts.push_back(Shared(std::string_view(text).substr(tailLast + 1)));
    }
    return true;
}

} // namespace

// Splitting first makes each leading or trailing newline an item of its own. IsNewline compares
// the whole text with "\n", so PushIndividual could not drop a newline that was still joined to
// words.
void StoryState::PushToOutput(OutputItem item)
{
    if (item.IsText()) {
        std::vector<std::shared_ptr<const std::string>> parts;
        if (SplitHeadTailWhitespace(*item.text, parts)) {
            for (auto& part : parts)
                PushIndividual({OutputItem::Kind::Text, std::move(part)});
            OutputChanged();
            return;
        }
    }
    PushIndividual(std::move(item));
    OutputChanged();
}

// Decides whether one item enters the output. Glue removes the newlines before it and is then
// stored, to swallow those that follow. After "Hello" and "\n", glue leaves "Hello" and the glue;
// another "\n" is dropped, and " world" removes the glue, so the line reads "Hello world". Items
// that are neither text nor glue are always stored.
void StoryState::PushIndividual(OutputItem item)
{
    bool include = true;
    if (item.kind == OutputItem::Kind::Glue)
        TrimNewlinesFromOutput();
    else if (item.IsText()) {
        // -1 means there is nothing to trim. A function that has written only white space so far
        // still has its start index here, so newlines at its beginning are dropped.
        int functionTrimIndex = -1;
        CallFrame& current = callStack.Current();
        if (current.type == PushPopType::Function)
            functionTrimIndex = current.functionStartInOutput;
        int glueTrimIndex = -1;
        // The search for glue goes back no further than the innermost open string, so glue outside
        // a string does not affect the text within it.
        for (int i = static_cast<int>(output.size()) - 1; i >= 0; --i) {
            if (output[i].kind == OutputItem::Kind::Glue) {
                glueTrimIndex = i;
                break;
            }
            if (output[i].kind == OutputItem::Kind::BeginString) {
                // A function trims no further back than the start of the string it writes into.
                if (i >= functionTrimIndex)
                    functionTrimIndex = -1;
                break;
            }
        }
        int trimIndex = -1;
        if (glueTrimIndex != -1 && functionTrimIndex != -1)
            trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1)
            trimIndex = glueTrimIndex;
        else
            trimIndex = functionTrimIndex;
        // Only the presence of an index counts from here on. Spaces and tabs are stored but leave
        // the glue and the function's start in force, since only real text ends the trimming.
        if (trimIndex != -1) {
            if (item.IsNewline())
                include = false;
            else if (item.IsNonWhitespace()) {
                if (glueTrimIndex > -1)
                    RemoveExistingGlue();
                if (functionTrimIndex > -1) {
                    auto& frames = callStack.Frames();
                    // Text from an inner function is also the first text of the functions that
                    // called it, so their leading trim ends too. The walk stops at the first
                    // tunnel frame.
                    for (int i = static_cast<int>(frames.size()) - 1; i >= 0; --i) {
                        if (frames[i].type != PushPopType::Function)
                            break;
                        frames[i].functionStartInOutput = -1;
                    }
                }
            }
        } else if (item.IsNewline()) {
            // Without glue or a function start, empty lines are avoided: a newline is kept only
            // after some text, and not directly after another newline.
            if (OutputEndsInNewline() || !OutputContainsContent())
                include = false;
        }
    }
    if (include) {
        output.push_back(std::move(item));
        OutputChanged();
    }
}

// Finds the earliest newline behind the last real text or command, then erases all text from there
// on, including spaces between the newlines. Spaces before that newline stay: "Hi", " ", "\n", " "
// becomes "Hi", " ". Glue items are not erased.
void StoryState::TrimNewlinesFromOutput()
{
    int removeFrom = -1;
    for (int i = static_cast<int>(output.size()) - 1; i >= 0; --i) {
        const OutputItem& item = output[i];
        if (item.IsCommand() || item.IsNonWhitespace())
            break;
        if (item.IsNewline())
            removeFrom = i;
    }
    if (removeFrom >= 0) {
        auto from = output.begin() + removeFrom;
        output.erase(std::remove_if(from, output.end(), [](const OutputItem& item) { return item.IsText(); }),
                     output.end());
    }
    OutputChanged();
}

void StoryState::RemoveExistingGlue()
{
    // Going backwards keeps the indices still to be visited valid after an erase. A string or tag
    // marker ends the walk, so glue in front of it stays.
    for (int i = static_cast<int>(output.size()) - 1; i >= 0; --i) {
        if (output[i].kind == OutputItem::Kind::Glue)
            output.erase(output.begin() + i);
        else if (output[i].IsCommand())
            break;
    }
    OutputChanged();
}

// Looks past glue, spaces and tabs, so "\n" followed by " " still counts as ending in a newline.
bool StoryState::OutputEndsInNewline() const
{
    for (int i = static_cast<int>(output.size()) - 1; i >= 0; --i) {
        const OutputItem& item = output[i];
        if (item.IsCommand())
            break;
        if (item.IsText()) {
            if (item.IsNewline())
                return true;
            if (item.IsNonWhitespace())
                break;
        }
    }
    return false;
}

bool StoryState::OutputContainsContent() const
{
    return std::ranges::any_of(output, [](const OutputItem& item) { return item.IsText(); });
}

bool StoryState::InStringEvaluation() const
{
    // A string counts as open while its marker is anywhere in the output, so whoever finishes the
    // string has to take the marker out.
    return std::ranges::any_of(output,
                               [](const OutputItem& item) { return item.kind == OutputItem::Kind::BeginString; });
}

// Drops spaces and tabs at the start and end of each line and turns every other run of them into
// one space. For "  a \t b  \n c " the result is "a b\nc".
std::string StoryState::CleanWhitespace(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    int whitespaceStart = -1;
    int startOfLine = 0;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const char c = text[i];
        const bool space = IsSpace(c);
        if (space && whitespaceStart == -1)
            whitespaceStart = i;
        if (!space) {
            // A run is written only when the next visible character arrives. One before a newline
            // or at the end of the text is therefore lost, as is one that begins at position 0 or
            // at the start of a line.
            if (c != '\n' && whitespaceStart > 0 && whitespaceStart != startOfLine)
                clean += ' ';
            whitespaceStart = -1;
        }
        if (c == '\n')
            startOfLine = i + 1;
        if (!space)
            clean += c;
    }
    return clean;
}

const std::string& StoryState::CurrentText()
{
    // Text between tag markers is left out. Code that edits the output directly has to call
    // OutputChanged, or the old text is returned.
    if (m_textDirty) {
        std::string text;
        bool inTag = false;
        for (const OutputItem& item : output) {
            if (!inTag && item.IsText())
                text += *item.text;
            else if (item.kind == OutputItem::Kind::BeginTag)
                inTag = true;
            else if (item.kind == OutputItem::Kind::EndTag)
                inTag = false;
        }
        m_text = CleanWhitespace(text);
        m_textDirty = false;
    }
    return m_text;
}

const std::vector<std::string>& StoryState::CurrentTags()
{
    if (m_tagsDirty) {
        m_tags.clear();
        bool inTag = false;
        std::string tag;
        for (const OutputItem& item : output) {
            if (item.kind == OutputItem::Kind::BeginTag) {
                // A new tag marker also closes a tag still open: marker, "a", marker, "b", end
                // gives "a" and "b".
                if (inTag && !tag.empty()) {
                    m_tags.push_back(CleanWhitespace(tag));
                    tag.clear();
                }
                inTag = true;
            } else if (item.kind == OutputItem::Kind::EndTag) {
                if (!tag.empty()) {
                    m_tags.push_back(CleanWhitespace(tag));
                    tag.clear();
                }
                inTag = false;
            } else if (inTag) {
                if (item.IsText())
                    tag += *item.text;
            } else if (item.kind == OutputItem::Kind::Tag && !item.text->empty())
                m_tags.push_back(*item.text);
        }
        // A tag that has no end marker yet is still reported.
        if (!tag.empty())
            m_tags.push_back(CleanWhitespace(tag));
        m_tagsDirty = false;
    }
    return m_tags;
}

void StoryState::TrimWhitespaceFromFunctionEnd()
{
    // -1 says the function wrote text: trim as far back as there is output. A loaded state may hold any number.
    const int start = std::max(callStack.Current().functionStartInOutput, 0);
    // Removes white space from the back of the function's output until real text is met. Glue and
    // markers are stepped over and kept.
    for (int i = static_cast<int>(output.size()) - 1; i >= start; --i) {
        const OutputItem& item = output[i];
        if (!item.IsText())
            continue;
        if (item.IsNewline() || item.IsInlineWhitespace()) {
            output.erase(output.begin() + i);
            OutputChanged();
        } else
            break;
    }
}

void StoryState::PopCallStack()
{
    // The trim reads the function's start from the current frame, so it has to run before the
    // frame is popped.
    if (callStack.Current().type == PushPopType::Function)
        TrimWhitespaceFromFunctionEnd();
    callStack.Pop();
}

void StoryState::PushEvaluation(Value value)
{
    if (value.type == ValueType::List) {
        // A list learns the definitions it comes from as it is used, so that operations can find related items.
        const std::vector<std::string> names = value.list->OriginNames();
        // The names are copied out before this clear, and a definition that several names lead to
        // is entered once.
        value.list->origins.clear();
        for (const std::string& name : names)
            if (const ListDefinition* definition = content->List(name);
                std::ranges::find(value.list->origins, definition) == value.list->origins.end())
                value.list->origins.push_back(definition);
    }
    evaluationStack.push_back(std::move(value));
}

Value StoryState::PopEvaluation()
{
    if (evaluationStack.empty())
        throw StoryError("The evaluation stack is empty");
    Value value = std::move(evaluationStack.back());
    evaluationStack.pop_back();
    return value;
}

// Returns the values in the order they were pushed, not in popping order: from 1, 2, 3 a count of
// 2 returns 2, 3. With too few values it throws before anything is removed.
std::vector<Value> StoryState::PopEvaluation(int count)
{
    if (count > static_cast<int>(evaluationStack.size()))
        throw StoryError("Trying to pop too many objects");
    std::vector<Value> values(std::make_move_iterator(evaluationStack.end() - count),
                              std::make_move_iterator(evaluationStack.end()));
    evaluationStack.resize(evaluationStack.size() - count);
    return values;
}

const Value& StoryState::PeekEvaluation() const
{
    if (evaluationStack.empty())
        throw StoryError("The evaluation stack is empty");
    return evaluationStack.back();
}

bool StoryState::GlobalExists(std::string_view name) const
{
    const std::string key(name);
    return globals.contains(key) || (defaultGlobals && defaultGlobals->contains(key));
}

// Returns the stored value without following references. The order matters: set globals hide
// declared defaults, those hide list items, and all of them hide temporaries when the context is
// -1. A positive context goes straight to that frame.
const Value* StoryState::RawVariable(std::string_view name, int context)
{
    if (context == 0 || context == -1) {
        const std::string key(name);
        if (const auto found = globals.find(key); found != globals.end())
            return &found->second;
        if (defaultGlobals)
            if (const auto found = defaultGlobals->find(key); found != defaultGlobals->end())
                return &found->second;
        if (const auto found = content->listItems.find(key); found != content->listItems.end())
            return &found->second;
    }
    return callStack.Temporary(name, context);
}

Value StoryState::VariableValue(std::string_view name, int context)
{
    const Value* value = RawVariable(name, context);
    // Follow a reference to the variable it points at; pointers never chain.
    for (int depth = 0; value && value->type == ValueType::VariablePointer; ++depth) {
        // Assign flattens references as they are declared, so a long chain means a loop; the limit
        // turns an endless walk into an error.
        if (depth > 64)
            throw StoryError("The variable {} refers to itself", name);
        value = RawVariable(value->Text(), static_cast<int>(value->integer));
    }
    // An unknown name gives a default Value instead of an error.
    return value ? *value : Value();
}

// A declaration writes where its own flag says. A plain assignment writes to an existing global of
// that name, else to the current frame, unless the variable found is a reference; then the
// variable it refers to is written.
void StoryState::Assign(const VariableAssignmentObject& assignment, Value value)
{
    std::string name = assignment.name;
    int context = -1;
    bool setGlobal = assignment.isNewDeclaration ? assignment.isGlobal : GlobalExists(name);
    if (assignment.isNewDeclaration) {
        if (value.type == ValueType::VariablePointer) {
            // Resolve the reference now, so that it never points at another reference.
            int pointerContext = static_cast<int>(value.integer);
            // CurrentIndex() without the plus one names the frame below the current one. With two
            // frames it gives 1, which is Frames()[0], so a parameter declared inside a called
            // function refers to the caller's variable.
            if (pointerContext == -1)
                pointerContext = GlobalExists(value.Text()) ? 0 : callStack.CurrentIndex();
            const Value* target = RawVariable(value.Text(), pointerContext);
            // If the target is itself a reference, that reference is copied, so both point at the
            // final variable.
            if (target && target->type == ValueType::VariablePointer)
                value = *target;
            else
                value = Value::Pointer(value.Text(), pointerContext);
        }
    } else {
        for (int depth = 0;; ++depth) {
            const Value* existing = RawVariable(name, context);
            if (!existing || existing->type != ValueType::VariablePointer)
                break;
            if (depth > 64)
                throw StoryError("The variable {} refers to itself", name);
            name = existing->Text();
            context = static_cast<int>(existing->integer);
            // The reference's own context now decides: 0 writes a global, any other number the
            // temporary in that frame, which may belong to a caller.
            setGlobal = context == 0;
        }
    }
    if (setGlobal)
        SetGlobal(name, std::move(value));
    else
        callStack.SetTemporary(name, std::move(value), assignment.isNewDeclaration, context);
}

void StoryState::SetGlobal(const std::string& name, Value value)
{
    const auto found = globals.find(name);
    const Value* old = found != globals.end() ? &found->second : nullptr;
    // The defaults are only read here, to find the lists an empty list may hold. The new value
    // goes into globals and hides the default from then on.
    if (!old && defaultGlobals)
        if (const auto preset = defaultGlobals->find(name); preset != defaultGlobals->end())
            old = &preset->second;
    RetainListOrigins(old, value);
    globals[name] = std::move(value);
}

int StoryState::VisitCount(const Container& container)
{
    // Containers not marked for counting have no reliable number, so this throws instead of
    // answering 0, which means never visited.
    if (!(container.flags & COUNT_VISITS)) {
        throw StoryError("Read count for target ({}) unknown.", container.name);
    }
    const auto found = visitCounts.find(&container);
    return found == visitCounts.end() ? 0 : found->second;
}

void StoryState::CountVisit(const Container& container)
{
    ++visitCounts[&container];
}

int StoryState::TurnsSince(const Container& container)
{
    if (!(container.flags & COUNT_TURNS))
        throw StoryError("TURNS_SINCE() for target ({}) unknown.", container.name);
    const auto found = turnIndices.find(&container);
    // -1 means never visited and 0 means visited this turn. A visit recorded in turn 3 gives 2 in
    // turn 5.
    return found == turnIndices.end() ? -1 : turnIndex - found->second;
}

void StoryState::RecordTurn(const Container& container)
{
    // Overwrites the earlier turn, so TurnsSince measures from the latest visit.
    turnIndices[&container] = turnIndex;
}

} // namespace Tavro::Ink
