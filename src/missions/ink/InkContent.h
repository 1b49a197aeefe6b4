#pragma once

#include "missions/ink/InkValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tavro::Ink {

/// What an object of the tree is, so that the player need not ask its type.
enum class ObjectKind : uint8_t {
    Container,
    Value,
    Command,
    Native,
    Divert,
    ChoicePoint,
    VariableReference,
    VariableAssignment,
    Tag,
    Glue,
};

/// One element of the compiled story's tree. The story owns them all; they never change while it plays.
class Object {
public:
    explicit Object(ObjectKind kind)
        : kind(kind)
    {
    }
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Where it stands, as compiled paths name it: "knot.0.3".
    std::string PathString() const;
    /// Named containers are reached by name, everything else by its index.
    bool IsReachedByName() const;

    const ObjectKind kind;
    Container* parent = nullptr;
    int indexInParent = -1; ///< -1 for named content outside the parent's list
};

/// Visits and turns are counted only for containers that ask for it.
enum CountFlags : uint8_t {
    COUNT_VISITS = 1,
    COUNT_TURNS = 2,
    COUNT_START_ONLY = 4,
};

/// A list of content, with the named containers that only a path reaches.
class Container final : public Object {
public:
    Container()
        : Object(ObjectKind::Container)
    {
    }

    const Object* Named(std::string_view name) const;

    std::vector<Object*> content;
    std::unordered_map<std::string, Container*> named;
    std::string name; ///< Empty when it has none
    uint8_t flags = 0;
    std::string path; ///< Set once the tree is whole
};

/// A place in the tree: an index into a container, or the container itself when the index is -1.
struct Pointer {
    const Container* container = nullptr;
    int index = -1;

    bool IsNull() const { return container == nullptr; }
    const Object* Resolve() const;
    static Pointer StartOf(const Container* container) { return {container, 0}; }
    /// Where a divert to this object goes.
    static Pointer To(const Object* target);
    bool operator==(const Pointer&) const = default;
};

/// A value written in the story: text, a number, a divert target, a list.
struct ValueObject final : Object {
    explicit ValueObject(Value value)
        : Object(ObjectKind::Value)
        , value(std::move(value))
    {
    }
    Value value;
};

/// The control commands of the compiled format.
enum class Command : uint8_t {
    EvalStart,
    EvalOutput,
    EvalEnd,
    Duplicate,
    PopEvaluatedValue,
    PopFunction,
    PopTunnel,
    BeginString,
    EndString,
    NoOp,
    ChoiceCount,
    Turns,
    TurnsSince,
    ReadCount,
    Random,
    SeedRandom,
    VisitIndex,
    SequenceShuffleIndex,
    StartThread,
    Done,
    End,
    ListFromInt,
    ListRange,
    ListRandom,
    BeginTag,
    EndTag,
};

/// A step of control: evaluation mode, output, the call stack, counts and randomness.
struct CommandObject final : Object {
    explicit CommandObject(Command command)
        : Object(ObjectKind::Command)
        , command(command)
    {
    }
    Command command;
};

/// The operators and built-in functions of the compiled format.
enum class NativeOp : uint8_t {
    Add,
    Subtract,
    Divide,
    Multiply,
    Mod,
    Negate,
    Equal,
    Greater,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual,
    Not,
    And,
    Or,
    Min,
    Max,
    Pow,
    Floor,
    Ceiling,
    Int,
    Float,
    Has,
    HasNot,
    Intersect,
    ListMin,
    ListMax,
    All,
    Count,
    ValueOf,
    Invert,
};

/// An operator or built-in function on the evaluation stack.
struct NativeObject final : Object {
    NativeObject(NativeOp op, int arity, std::string name)
        : Object(ObjectKind::Native)
        , op(op)
        , arity(arity)
        , name(std::move(name))
    {
    }
    NativeOp op;
    int arity;
    std::string name;
};

/// What pushed a frame of the call stack.
enum class PushPopType : uint8_t {
    Tunnel,
    Function,
    FunctionEvaluationFromGame,
};

/// A jump, which may push a tunnel or a function, depend on a condition, or go where a variable says.
struct DivertObject final : Object {
    DivertObject()
        : Object(ObjectKind::Divert)
    {
    }
    Pointer target;           ///< Unless the target is a variable's or external
    std::string variableName; ///< A divert to the target that this variable holds
    std::string externalName; ///< An external function's name
    int externalArgs = 0;
    bool pushes = false;
    PushPopType pushType = PushPopType::Tunnel;
    bool conditional = false;
};

/// What a choice point takes from the evaluation stack, and how it is offered.
enum ChoiceFlags : uint8_t {
    CHOICE_HAS_CONDITION = 1,
    CHOICE_HAS_START_CONTENT = 2,
    CHOICE_HAS_CHOICE_ONLY_CONTENT = 4,
    CHOICE_IS_INVISIBLE_DEFAULT = 8,
    CHOICE_ONCE_ONLY = 16,
};

/// Where the story offers an option, with what its flags say it takes from the evaluation stack.
struct ChoicePointObject final : Object {
    ChoicePointObject()
        : Object(ObjectKind::ChoicePoint)
    {
    }
    const Container* target = nullptr;
    uint8_t flags = 0;
};

/// Pushes a variable's value, or a container's visit count.
struct VariableReferenceObject final : Object {
    VariableReferenceObject()
        : Object(ObjectKind::VariableReference)
    {
    }
    std::string name;
    const Container* countTarget = nullptr; ///< A read count rather than a variable
};

/// Pops a value into a global or a temporary variable.
struct VariableAssignmentObject final : Object {
    VariableAssignmentObject()
        : Object(ObjectKind::VariableAssignment)
    {
    }
    std::string name;
    bool isGlobal = false;
    bool isNewDeclaration = false;
};

/// A tag written the old way, as one object rather than between tag commands.
struct TagObject final : Object {
    explicit TagObject(std::string text)
        : Object(ObjectKind::Tag)
        , text(std::move(text))
    {
    }
    std::string text;
};

/// The compiled tree with its list definitions, as read from the story's JSON.
struct StoryContent {
    std::vector<std::unique_ptr<Object>> objects;
    Container* root = nullptr;
    std::vector<ListDefinition> lists;
    /// The functions it calls that the game would have to bind.
    std::vector<std::string> externals;
    /// Single-item lists by item name and by full name.
    std::unordered_map<std::string, Value> listItems;

    const ListDefinition* List(std::string_view name) const;
    /// The object at a path, absolute or relative to `from`; null when any step of the path misses.
    const Object* Find(std::string_view path, const Object* from = nullptr) const;

    /// Reads compiled JSON; throws StoryFormatError naming the place.
    static std::unique_ptr<StoryContent> Read(std::string_view json);
};

} // namespace Tavro::Ink
