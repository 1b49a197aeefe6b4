// Reads the compiled story format, and writes and reads the story's state.

#include "missions/ink/Story.h"

#include "engine/base/Enum.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace Tavro::Ink {

namespace {

using Json = nlohmann::ordered_json;

// Story formats from 18 to 21, both included, are accepted; StoryContent::Read refuses the rest
// before it reads any content.
constexpr int CURRENT_INK_VERSION = 21;
constexpr int OLDEST_INK_VERSION = 18;
// LoadState demands exactly this number, so a change to the layout that SaveState writes needs a
// new one, or old states would be read by the wrong rules.
constexpr int STATE_VERSION = 1;

// Maps the bare tokens of the compiled format to commands. The table is built on the first call
// and its keys view string literals, which live as long as the program. "#" is a command here only
// as a bare string; an object with the key "#" is a whole tag and is read by ReadDictionary.
const std::unordered_map<std::string_view, Command>& Commands()
{
    static const std::unordered_map<std::string_view, Command> COMMANDS{
        {"ev", Command::EvalStart},
        {"out", Command::EvalOutput},
        {"/ev", Command::EvalEnd},
        {"du", Command::Duplicate},
        {"pop", Command::PopEvaluatedValue},
        {"~ret", Command::PopFunction},
        {"->->", Command::PopTunnel},
        {"str", Command::BeginString},
        {"/str", Command::EndString},
        {"nop", Command::NoOp},
        {"choiceCnt", Command::ChoiceCount},
        {"turn", Command::Turns},
        {"turns", Command::TurnsSince},
        {"readc", Command::ReadCount},
        {"rnd", Command::Random},
        {"srnd", Command::SeedRandom},
        {"visit", Command::VisitIndex},
        {"seq", Command::SequenceShuffleIndex},
        {"thread", Command::StartThread},
        {"done", Command::Done},
        {"end", Command::End},
        {"listInt", Command::ListFromInt},
        {"range", Command::ListRange},
        {"lrnd", Command::ListRandom},
        {"#", Command::BeginTag},
        {"/#", Command::EndTag},
    };
    return COMMANDS;
}

struct NativeRow {
    NativeOp op;
    int arity;
};

// Gives each operator's token its operation and its number of operands. Negation is "_" rather
// than "-", so that one token has one arity. Intersection is "L^" because ReadToken takes a string
// that starts with "^" as text, and a bare "^" would become an empty one.
const std::unordered_map<std::string_view, NativeRow>& Natives()
{
    static const std::unordered_map<std::string_view, NativeRow> NATIVES{
        {"+", {NativeOp::Add, 2}},
        {"-", {NativeOp::Subtract, 2}},
        {"/", {NativeOp::Divide, 2}},
        {"*", {NativeOp::Multiply, 2}},
        {"%", {NativeOp::Mod, 2}},
        {"_", {NativeOp::Negate, 1}},
        {"==", {NativeOp::Equal, 2}},
        {">", {NativeOp::Greater, 2}},
        {"<", {NativeOp::Less, 2}},
        {">=", {NativeOp::GreaterOrEqual, 2}},
        {"<=", {NativeOp::LessOrEqual, 2}},
        {"!=", {NativeOp::NotEqual, 2}},
        {"!", {NativeOp::Not, 1}},
        {"&&", {NativeOp::And, 2}},
        {"||", {NativeOp::Or, 2}},
        {"MIN", {NativeOp::Min, 2}},
        {"MAX", {NativeOp::Max, 2}},
        {"POW", {NativeOp::Pow, 2}},
        {"FLOOR", {NativeOp::Floor, 1}},
        {"CEILING", {NativeOp::Ceiling, 1}},
        {"INT", {NativeOp::Int, 1}},
        {"FLOAT", {NativeOp::Float, 1}},
        {"?", {NativeOp::Has, 2}},
        {"!?", {NativeOp::HasNot, 2}},
        {"L^", {NativeOp::Intersect, 2}},
        {"LIST_MIN", {NativeOp::ListMin, 1}},
        {"LIST_MAX", {NativeOp::ListMax, 1}},
        {"LIST_ALL", {NativeOp::All, 1}},
        {"LIST_COUNT", {NativeOp::Count, 1}},
        {"LIST_VALUE", {NativeOp::ValueOf, 1}},
        {"LIST_INVERT", {NativeOp::Invert, 1}},
    };
    return NATIVES;
}

/// A path of the tree that the reader could resolve only once the tree was whole.
struct PendingPath {
    // Tells ResolvePending which type to cast the object to and which field to fill, so the kind
    // must match the object it is stored with.
    enum class Kind { Divert, DivertTargetValue, ChoiceTarget, CountTarget } kind;
    // Also the starting point of a relative path. The story content owns it, so the pointer stays
    // good while more objects are read.
    Object* object;
    std::string path;
    std::string where;
};

// Cuts a path at its dots: "knot.0.3" gives "knot", "0" and "3", and an empty path gives one empty
// part. The parts are views into the argument, so they must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The comparison includes the end of the text, so a path that ends in a dot still gets its
    // last, empty part: "a." gives "a" and "".
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        const size_t end = dot == std::string_view::npos ? path.size() : dot;
        parts.push_back(path.substr(start, end - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return parts;
}

// Tells an index from a name in a path. "12" goes from 0 to 1 to 12 and is an index; "-1" and "3a"
// are not. On a false result the index may hold a partial number and must not be used.
bool IsIndex(std::string_view part, int& index)
{
    // Nine digits make at most 999,999,999, which fits an int, so the sum below cannot overflow. A
    // longer run of digits is looked up as a name.
    if (part.empty() || part.size() > 9)
        return false;
    index = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return false;
        index = index * 10 + (c - '0');
    }
    return true;
}

/// Reads the story's tree and values, keeping the place it is at for its errors.
class Reader {
public:
    explicit Reader(StoryContent& content)
        : m_content(content)
    {
    }

    // Reads an array whose last element is not content but an ending: null, or an object with
    // flags, a name and named containers. In ["^Hi", "\n", {"#f": 1, "#n": "intro"}] the content
    // is two texts, visits are counted and the name is "intro". [null] is an empty container,
    // while [] is refused.
    Container* ReadContainer(const Json& json, Container* parent, const std::string& where)
    {
        // Counts this level until the method returns, whichever way it leaves.
        const Depth depth(*this, where);
        if (!json.is_array() || json.empty())
            Fail(where, "a container must be an array ending in null or an object");
        auto* container = Make<Container>();
        container->parent = parent;
        const Json& last = json.back();
        // Stops one short of the end, since the last element is the ending.
        for (size_t i = 0; i + 1 < json.size(); ++i) {
            const std::string childWhere = Join(where, std::to_string(i));
            Object* child = ReadObject(json[i], container, childWhere);
            child->parent = container;
            // Taken before the push, so it is the position the child is about to get. The index
            // and parent are what relative paths and SetPaths work from.
            child->indexInParent = static_cast<int>(container->content.size());
            container->content.push_back(child);
        }
        if (last.is_object()) {
            for (const auto& [key, value] : last.items()) {
                if (key == "#f") {
                    if (!value.is_number_integer())
                        Fail(where, "the count flags \"#f\" must be a number");
                    // Keeps the three bits of CountFlags and drops the others: 13 becomes 5, which
                    // is COUNT_VISITS and COUNT_START_ONLY.
                    container->flags = static_cast<uint8_t>(value.get<int64_t>() & 7);
                } else if (key == "#n") {
                    if (!value.is_string())
                        Fail(where, "the name \"#n\" must be a text");
                    container->name = value.get<std::string>();
                } else {
                    // Whatever key is neither "#f" nor "#n" holds a named container. The key
                    // becomes its name, even over an "#n" of its own, and its indexInParent stays
                    // -1 because it is not part of the content.
                    Container* named = ReadContainer(value, container, Join(where, key));
                    named->name = key;
                    container->named[key] = named;
                }
            }
        } else if (!last.is_null())
            Fail(where, "a container must end in null or an object");
        // A child in the content that names itself can be reached by index and by name. This runs
        // after the ending has been read, and emplace does not overwrite, so a container named
        // there wins over a child of the same name, and of two such children the first wins.
        for (Object* child : container->content)
            if (child->kind == ObjectKind::Container) {
                auto* inner = static_cast<Container*>(child);
                if (!inner->name.empty())
                    container->named.emplace(inner->name, inner);
            }
        return container;
    }

    // Turns one element of a container into an object by its JSON type. The parent matters only to
    // nested containers here; the caller sets it on the other kinds. Null is allowed only as a
    // container's ending, so it is an error as an element.
    Object* ReadObject(const Json& json, Container* parent, const std::string& where)
    {
        switch (json.type()) {
        case Json::value_t::string:
            return ReadToken(json.get_ref<const std::string&>(), where);
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
        case Json::value_t::boolean:
            return Make<ValueObject>(ReadValue(json, where));
        case Json::value_t::array:
            return ReadContainer(json, parent, where);
        case Json::value_t::object:
            return ReadDictionary(json, where);
        default:
            Fail(where, "unexpected null");
        }
    }

    /// A value of a variable or of the evaluation stack, as the story's JSON and the state write them.
    Value ReadValue(const Json& json, const std::string& where)
    {
        switch (json.type()) {
        case Json::value_t::boolean:
            return Value::Bool(json.get<bool>());
        case Json::value_t::number_integer:
            return Value::Int(json.get<int64_t>());
        // The JSON library parses whole numbers without a minus sign as unsigned, so a plain 5
        // comes this way. A number above INT64_MAX becomes a float, which may round it, rather
        // than wrapping to a negative integer.
        case Json::value_t::number_unsigned: {
            const uint64_t value = json.get<uint64_t>();
            if (value > static_cast<uint64_t>(INT64_MAX))
                return Value::Float(static_cast<double>(value));
            return Value::Int(static_cast<int64_t>(value));
        }
        case Json::value_t::number_float:
            // Written with a point, 3.0 is a float even without a fraction: 7 / 3.0 must not divide whole numbers.
            return Value::Float(json.get<double>());
        case Json::value_t::string: {
            const std::string& text = json.get_ref<const std::string&>();
            // A line break is written bare, other texts with a leading "^". The text "void" is
            // thus written "^void" and is not mistaken for the empty value below.
            if (text == "\n")
                return Value::String("\n");
            if (!text.empty() && text[0] == '^')
                return Value::String(text.substr(1));
            if (text == "void")
                return Value();
            Fail(where, fmt::format("\"{}\" is no value", text));
        }
        case Json::value_t::object: {
            // Looks the target up at once, so this branch needs a whole tree, as there is when a
            // state is loaded. While the story is still being read, ReadDictionary takes this key
            // itself and postpones the lookup. With no starting object, only absolute paths can be
            // found.
            if (const auto found = json.find("^->"); found != json.end()) {
                Value value = Value::Divert(nullptr);
                value.target = ResolveNow(Text(*found, where, "^->"), nullptr, where);
                return value;
            }
            if (const auto found = json.find("^var"); found != json.end()) {
                // Stays -1 when the pointer names no context.
                int64_t context = -1;
                if (const auto ci = json.find("ci"); ci != json.end())
                    context = Integer(*ci, where, "ci");
                return Value::Pointer(Text(*found, where, "^var"), context);
            }
            if (const auto found = json.find("list"); found != json.end())
                return ReadList(json, where);
            if (const auto found = json.find("#"); found != json.end())
                return Value::Tag(Text(*found, where, "#"));
            // An object with none of the keys above ends in the same error as an array or null.
            [[fallthrough]];
        }
        default:
            Fail(where, fmt::format("{} is no value", json.dump()));
        }
    }

    // Reads the lists and builds a one-item list for each item under two names: {"colors": {"red":
    // 1}} makes "red" and "colors.red" known, both with the number 1.
    void ReadListDefinitions(const Json& json)
    {
        if (!json.is_object())
            Fail("listDefs", "the list definitions must be an object");
        for (const auto& [name, items] : json.items()) {
            if (!items.is_object())
                Fail("listDefs." + name, "a list definition must be an object");
            ListDefinition definition{name, {}};
            for (const auto& [item, number] : items.items())
                definition.items.emplace_back(item, Integer(number, "listDefs." + name, item));
            m_content.lists.push_back(std::move(definition));
        }
        for (const ListDefinition& definition : m_content.lists)
            for (const auto& [item, number] : definition.items) {
                InkList list;
                list.Add({definition.name, item}, number);
                const Value value = Value::List(list);
                // When two lists share an item name, the short name ends up with the later list's
                // item, and the full name still tells them apart.
                m_content.listItems[item] = value;
                m_content.listItems[definition.name + "." + item] = value;
            }
    }

    /// Diverts, choices and counts name their targets by path; the tree must be whole to find them.
    void ResolvePending()
    {
        for (const PendingPath& pending : m_pending) {
            // The waiting object itself is the start, so a relative path is counted from where it
            // stands. That works because ReadContainer has set the parents by now.
            const Object* target = ResolveNow(pending.path, pending.object, pending.where);
            switch (pending.kind) {
            case PendingPath::Kind::Divert:
                static_cast<DivertObject*>(pending.object)->target = Pointer::To(target);
                break;
            case PendingPath::Kind::DivertTargetValue:
                static_cast<ValueObject*>(pending.object)->value.target = target;
                break;
            case PendingPath::Kind::ChoiceTarget:
            case PendingPath::Kind::CountTarget: {
                // A divert may land on an object of another kind, but a choice's target and a
                // count are kept as containers, and the cast below is valid only for those.
                if (target->kind != ObjectKind::Container)
                    Fail(pending.where, fmt::format("\"{}\" names no container", pending.path));
                const auto* container = static_cast<const Container*>(target);
                if (pending.kind == PendingPath::Kind::ChoiceTarget)
                    static_cast<ChoicePointObject*>(pending.object)->target = container;
                else
                    static_cast<VariableReferenceObject*>(pending.object)->countTarget = container;
                break;
            }
            }
        }
        m_pending.clear();
    }

    // Marked as not returning, which lets the readers end in it without a return value. An empty
    // place is reported as "the top".
    [[noreturn]] static void Fail(const std::string& where, const std::string& what)
    {
        throw StoryFormatError("Story JSON at {}: {}", where.empty() ? "the top" : where, what);
    }

    // Adds one step to a place for error messages: "knot" and "0" make "knot.0", and at the top
    // there is no leading dot.
    static std::string Join(const std::string& where, const std::string& part)
    {
        return where.empty() ? part : where + "." + part;
    }

    static std::string Text(const Json& json, const std::string& where, std::string_view key)
    {
        if (!json.is_string())
            Fail(where, fmt::format("\"{}\" must be a text", key));
        return json.get<std::string>();
    }

    // Takes whole numbers of either sign. A number written with a point, such as 3.0, is a float
    // to the JSON library and is refused.
    static int64_t Integer(const Json& json, const std::string& where, std::string_view key)
    {
        if (!json.is_number_integer())
            Fail(where, fmt::format("\"{}\" must be a whole number", key));
        return json.get<int64_t>();
    }

    const Object* ResolveNow(const std::string& path, const Object* from, const std::string& where)
    {
        const Object* target = m_content.Find(path, from);
        if (!target)
            Fail(where, fmt::format("nothing is at the path \"{}\"", path));
        return target;
    }

private:
    /// Containers are read recursively; a compiled story never nests them nearly this deep.
    static constexpr int MAX_DEPTH = 256;

    // Counts how deep ReadContainer is in itself. 256 levels pass and the 257th fails with the
    // place named, before a deeply nested input could use up the stack.
    struct Depth {
        Depth(Reader& reader, const std::string& where)
            : reader(reader)
        {
            if (++reader.m_depth > MAX_DEPTH)
                Fail(where, fmt::format("containers are nested more than {} deep", MAX_DEPTH));
        }
        ~Depth() { --reader.m_depth; }
        Reader& reader;
    };

    // Creates an object and hands its ownership to the story content, returning a plain pointer
    // for linking the tree. The pointer stays valid when the vector grows, since that moves the
    // owning pointers and not the objects.
    template <class T, class... Arguments>
    T* Make(Arguments&&... arguments)
    {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* raw = object.get();
        m_content.objects.push_back(std::move(object));
        return raw;
    }

    Object* ReadToken(const std::string& token, const std::string& where)
    {
        // Text is tested first, so "^done" is the word "done" and not the command.
        if (!token.empty() && token[0] == '^')
            return Make<ValueObject>(Value::String(token.substr(1)));
        if (token == "\n")
            return Make<ValueObject>(Value::String("\n"));
        if (token == "<>")
            return Make<Object>(ObjectKind::Glue);
        if (token == "void")
            return Make<ValueObject>(Value());
        if (const auto command = Commands().find(token); command != Commands().end())
            return Make<CommandObject>(command->second);
        // The token is kept as the operator's name beside its operation.
        if (const auto native = Natives().find(token); native != Natives().end())
            return Make<NativeObject>(native->second.op, native->second.arity, token);
        // An unknown token stops the load instead of being skipped, as a missing step would leave
        // the evaluation stack wrong for what follows.
        Fail(where, fmt::format("unknown item \"{}\"", token));
    }

    // Tells the kind of object by which key is present, trying the keys in the order below, so the
    // first match decides. The other keys, such as "c", "var", "flg" and "re", only modify it.
    // Paths are noted for ResolvePending, since their targets may come later in the JSON.
    Object* ReadDictionary(const Json& json, const std::string& where)
    {
        if (json.contains("^->")) {
            auto* object = Make<ValueObject>(Value::Divert(nullptr));
            m_pending.push_back({PendingPath::Kind::DivertTargetValue, object, Text(json["^->"], where, "^->"), where});
            return object;
        }
        // These two values name no place in the tree, so they can be read in full right away.
        if (json.contains("^var") || json.contains("list"))
            return Make<ValueObject>(ReadValue(json, where));
        for (const char* key : {"->", "f()", "->t->", "x()"}) {
            const auto found = json.find(key);
            if (found == json.end())
                continue;
            auto* divert = Make<DivertObject>();
            const std::string target = Text(*found, where, key);
            const std::string_view kind = key;
            // Functions and tunnels push a frame. For the other two keys pushType stays Tunnel but
            // means nothing, because pushes is false.
            divert->pushes = kind == "f()" || kind == "->t->";
            divert->pushType = kind == "f()" ? PushPopType::Function : PushPopType::Tunnel;
            if (const auto c = json.find("c"); c != json.end())
                divert->conditional = c->is_boolean() && c->get<bool>();
            // With "var" true, the text is the name of a variable that holds the target, so no
            // path is left to resolve.
            const auto variable = json.find("var");
            if (kind == "x()") {
                divert->externalName = target;
                // A function called from several places is listed once.
                if (std::ranges::find(m_content.externals, target) == m_content.externals.end())
                    m_content.externals.push_back(target);
                if (const auto args = json.find("exArgs"); args != json.end())
                    divert->externalArgs = static_cast<int>(Integer(*args, where, "exArgs"));
                // Without "exArgs" the count stays 0, which passes this check.
                if (divert->externalArgs < 0 || divert->externalArgs > 64)
                    Fail(where, "an external function takes from 0 to 64 arguments");
            } else if (variable != json.end() && variable->is_boolean() && variable->get<bool>())
                divert->variableName = target;
            else
                m_pending.push_back({PendingPath::Kind::Divert, divert, target, where});
            return divert;
        }
        if (const auto found = json.find("*"); found != json.end()) {
            auto* choice = Make<ChoicePointObject>();
            // Keeps the five bits of ChoiceFlags. A value of 20 is 4 and 16: the choice has
            // choice-only content and can be taken once.
            if (const auto flags = json.find("flg"); flags != json.end())
                choice->flags = static_cast<uint8_t>(Integer(*flags, where, "flg") & 31);
            m_pending.push_back({PendingPath::Kind::ChoiceTarget, choice, Text(*found, where, "*"), where});
            return choice;
        }
        // A variable and a read count share one object type: this branch fills the name, and the
        // next leaves the name empty and has countTarget filled later.
        if (const auto found = json.find("VAR?"); found != json.end()) {
            auto* reference = Make<VariableReferenceObject>();
            reference->name = Text(*found, where, "VAR?");
            return reference;
        }
        if (const auto found = json.find("CNT?"); found != json.end()) {
            auto* reference = Make<VariableReferenceObject>();
            m_pending.push_back({PendingPath::Kind::CountTarget, reference, Text(*found, where, "CNT?"), where});
            return reference;
        }
        for (const char* key : {"VAR=", "temp="}) {
            const auto found = json.find(key);
            if (found == json.end())
                continue;
            auto* assignment = Make<VariableAssignmentObject>();
            assignment->name = Text(*found, where, key);
            assignment->isGlobal = std::string_view(key) == "VAR=";
            // The flag marks an assignment to an existing variable, so without it the object is a
            // new declaration.
            const auto re = json.find("re");
            assignment->isNewDeclaration = !(re != json.end() && re->is_boolean() && re->get<bool>());
            return assignment;
        }
        if (const auto found = json.find("#"); found != json.end())
            return Make<TagObject>(Text(*found, where, "#"));
        Fail(where, fmt::format("unknown object {}", json.dump()));
    }

    // Reads a list value such as {"list": {"colors.red": 1}}, where the text before the first dot
    // is the list and the rest is the item.
    Value ReadList(const Json& json, const std::string& where)
    {
        const Json& items = json["list"];
        if (!items.is_object())
            Fail(where, "\"list\" must be an object");
        InkList list;
        for (const auto& [name, number] : items.items()) {
            const size_t dot = name.find('.');
            // Refuses names with no dot, with nothing before it, such as ".red", or with nothing
            // after it, such as "colors.".
            if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
                Fail(where, fmt::format("the list item \"{}\" must be named as list.item", name));
            list.Add({name.substr(0, dot), name.substr(dot + 1)}, Integer(number, where, name));
        }
        // An empty list has no items to tell which lists it came from, so their names may be given
        // separately.
        if (const auto origins = json.find("origins"); origins != json.end()) {
            if (!origins->is_array())
                Fail(where, "\"origins\" must be an array");
            std::vector<std::string> names;
            for (const Json& origin : *origins)
                names.push_back(Text(origin, where, "origins"));
            list.SetInitialOriginNames(std::move(names));
        }
        return Value::List(std::move(list));
    }

    StoryContent& m_content;
    // Grows while the tree is read. Until ResolvePending has run, the objects noted here have no
    // targets.
    std::vector<PendingPath> m_pending;
    int m_depth = 0;
};

// Gives the containers below this one their paths, from the top down, as a child's path is built
// on its parent's. Under "knot", an unnamed child at index 2 gets "knot.2" and one named "intro"
// gets "knot.intro". The root's own path stays empty, so the first step has no leading dot.
void SetPaths(Container& container)
{
    for (Object* child : container.content)
        if (child->kind == ObjectKind::Container) {
            auto& inner = static_cast<Container&>(*child);
            const std::string part = inner.name.empty() ? std::to_string(inner.indexInParent) : inner.name;
            inner.path = container.path.empty() ? part : container.path + "." + part;
            SetPaths(inner);
        }
    for (auto& [name, inner] : container.named)
        if (inner->indexInParent < 0) {
            inner->path = container.path.empty() ? name : container.path + "." + name;
            SetPaths(*inner);
        }
}

Json ParseJson(std::string_view text, const char* what)
{
    // Drops a UTF-8 byte order mark before parsing.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // The library's exception is turned into StoryFormatError, so a caller has the same error type
    // to catch for bad JSON and for a bad story.
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw StoryFormatError("{} is no JSON: {}", what, error.what());
    }
}

} // namespace

// Walks a path one step at a time, from the root or, if it starts with a dot, from the given
// object. "^" goes up to the parent, digits pick from the content, and anything else is a name.
// For ".^.^.2" from a text inside a container, the first "^" gives that container, the second its
// parent, and "2" the third element there. An empty path is the root itself.
const Object* StoryContent::Find(std::string_view path, const Object* from) const
{
    const Object* current = root;
    bool relative = !path.empty() && path[0] == '.';
    if (relative) {
        path.remove_prefix(1);
        // Null when the caller gave no starting object, in which case the walk below finds
        // nothing.
        current = from;
    }
    std::vector<std::string_view> parts = SplitPath(path);
    size_t first = 0;
    if (relative && current && current->kind != ObjectKind::Container) {
        // From a plain object, its first step up is taken by its own container.
        current = current->parent;
        first = 1;
    }
    if (path.empty())
        return current;
    for (size_t i = first; i < parts.size(); ++i) {
        // Steps remain, but there is nothing here to step into: an earlier step missed, went above
        // the root or reached a plain object.
        if (!current || current->kind != ObjectKind::Container)
            return nullptr;
        const auto* container = static_cast<const Container*>(current);
        const std::string_view part = parts[i];
        int index = 0;
        if (part == "^")
            current = container->parent;
        else if (IsIndex(part, index))
            current = index < static_cast<int>(container->content.size()) ? container->content[index] : nullptr;
        else
            current = container->Named(part);
    }
    return current;
}

// Builds the story in an order that matters: the version is checked before the content is
// interpreted, the whole tree is read, and paths are resolved last, when their targets exist. An
// error on the way throws, and the half-built content is freed with its owner.
std::unique_ptr<StoryContent> StoryContent::Read(std::string_view text)
{
    const Json json = ParseJson(text, "The story");
    if (!json.is_object())
        Reader::Fail("", "a story must be an object");
    // Checked first, so a story in another format is reported as such and not as some unknown
    // token deep inside it.
    const auto version = json.find("inkVersion");
    if (version == json.end() || !version->is_number_integer())
        Reader::Fail("", "the story names no \"inkVersion\"");
    if (version->get<int64_t>() > CURRENT_INK_VERSION)
        Reader::Fail("inkVersion", fmt::format("version {} of the story format is newer than this runtime's {}",
                                               version->get<int64_t>(), CURRENT_INK_VERSION));
    if (version->get<int64_t>() < OLDEST_INK_VERSION)
        Reader::Fail("inkVersion", fmt::format("version {} of the story format is older than the oldest this "
                                               "runtime reads, {}",
                                               version->get<int64_t>(), OLDEST_INK_VERSION));
    const auto root = json.find("root");
    if (root == json.end())
        Reader::Fail("", "the story has no \"root\"");

    auto content = std::make_unique<StoryContent>();
    Reader reader(*content);
    if (const auto lists = json.find("listDefs"); lists != json.end())
        reader.ReadListDefinitions(*lists);
    // The empty place makes the errors inside name paths from the root, such as "knot.0".
    content->root = reader.ReadContainer(*root, nullptr, "");
    SetPaths(*content->root);
    reader.ResolvePending();
    return content;
}

// ---------------------------------------------------------------------------------------------------------
// The state

namespace {

// Writes a value in a form that StateReader::ReadValue takes back with the same type. Most forms
// are those of the story's own JSON; the object with the key "float" belongs to the state alone.
Json WriteValue(const Value& value)
{
    switch (value.type) {
    case ValueType::Bool:
        return value.integer != 0;
    case ValueType::Int:
        return value.integer;
    case ValueType::Float: {
        // JSON has no numbers for infinity or NaN, and the library would write null, so these go
        // out as text.
        if (!std::isfinite(value.number))
            return Json{{"float", FormatNumber(value.number)}};
        return Json{{"float", value.number}};
    }
    case ValueType::String:
        // The leading "^" keeps texts apart from bare tokens: the text "void" is saved as "^void",
        // while an empty value is saved as "void".
        return value.Text() == "\n" ? std::string("\n") : "^" + value.Text();
    case ValueType::Tag:
        return Json{{"#", value.Text()}};
    case ValueType::DivertTarget:
        return Json{{"^->", value.target ? value.target->PathString() : std::string()}};
    case ValueType::VariablePointer:
        return Json{{"^var", value.Text()}, {"ci", value.integer}};
    case ValueType::List: {
        Json items = Json::object();
        for (const auto& [item, number] : value.list->Entries())
            items[item.FullName()] = number;
        Json json{{"list", items}};
        // Items carry their list in their full names, so origins are written only for an empty
        // list, which would otherwise forget where it came from.
        if (value.list->Count() == 0 && !value.list->InitialOriginNames().empty())
            json["origins"] = value.list->InitialOriginNames();
        return json;
    }
    case ValueType::Void:
        return "void";
    }
    return nullptr;
}

// A pointer is saved as its container's path and an index, since addresses mean nothing in another
// run. The fourth element of "knot.0" becomes the container "knot.0" with the index 3, and a null
// pointer becomes null.
Json WritePointer(const Pointer& pointer)
{
    if (pointer.IsNull())
        return nullptr;
    return Json{{"container", pointer.container->path}, {"index", pointer.index}};
}

Json WriteTemporaries(const std::vector<std::pair<std::string, Value>>& temporaries)
{
    Json json = Json::object();
    for (const auto& [name, value] : temporaries)
        json[name] = WriteValue(value);
    return json;
}

// Writes a thread with its frames in stack order. ReadThread requires these same keys, so the two
// must change together. Frame types are written by name, which keeps a saved state readable if the
// enum's order changes.
Json WriteThread(const StoryThread& thread)
{
    Json frames = Json::array();
    for (const CallFrame& frame : thread.frames)
        frames.push_back({{"type", Engine::EnumName(frame.type)},
                          {"pointer", WritePointer(frame.pointer)},
                          {"expression", frame.inExpressionEvaluation},
                          {"temporaries", WriteTemporaries(frame.temporaries)},
                          {"stackHeight", frame.evaluationStackHeight},
                          {"outputStart", frame.functionStartInOutput}});
    return {{"index", thread.index}, {"frames", frames}, {"previous", WritePointer(thread.previous)}};
}

// Uses the tokens of the story format for markers and "^" for text, so a piece of output that
// reads "<>" is saved as "^<>" and does not come back as glue.
Json WriteOutput(const OutputItem& item)
{
    switch (item.kind) {
    case OutputItem::Kind::Text:
        return *item.text == "\n" ? std::string("\n") : "^" + *item.text;
    case OutputItem::Kind::Glue:
        return "<>";
    case OutputItem::Kind::BeginString:
        return "str";
    case OutputItem::Kind::BeginTag:
        return "#";
    case OutputItem::Kind::EndTag:
        return "/#";
    case OutputItem::Kind::Tag:
        return Json{{"#", *item.text}};
    }
    return nullptr;
}

// Counts are held by container address in memory and saved by container path, which a later run
// can look up again.
Json WriteCounts(const std::unordered_map<const Container*, int>& counts)
{
    // Sorted, so that a state writes the same text each time.
    std::map<std::string, int> sorted;
    for (const auto& [container, count] : counts)
        sorted[container->path] = count;
    Json json = Json::object();
    for (const auto& [path, count] : sorted)
        json[path] = count;
    return json;
}

/// Reads a state back into the story it was written from.
class StateReader {
public:
    StateReader(const StoryContent& content)
        : m_content(content)
        , m_values(const_cast<StoryContent&>(content)) // reading values adds nothing to the tree
    {
    }

    // Handles the state's own "float" form and leaves the other forms to the story's reader, which
    // does not know that key.
    Value ReadValue(const Json& json, const std::string& where)
    {
        if (json.is_object())
            if (const auto found = json.find("float"); found != json.end()) {
                if (found->is_number())
                    return Value::Float(found->get<double>());
                if (found->is_string()) {
                    const std::string& text = found->get_ref<const std::string&>();
                    // The names for numbers that JSON cannot hold; other texts under "float" are
                    // refused.
                    if (text == "NaN")
                        return Value::Float(std::nan(""));
                    if (text == "Infinity" || text == "-Infinity")
                        return Value::Float(text[0] == '-' ? -INFINITY : INFINITY);
                }
                Fail(where, "\"float\" must be a number");
            }
        return m_values.ReadValue(json, where);
    }

    // Null gives a null pointer. Otherwise the container is found by its path in the loaded story,
    // so a state from a story without that container fails here instead of pointing nowhere.
    Pointer ReadPointer(const Json& json, const std::string& where)
    {
        if (json.is_null())
            return {};
        const Json& container = Member(json, "container", where);
        const Json& index = Member(json, "index", where);
        if (!container.is_string() || !index.is_number_integer())
            Fail(where, "a pointer has a container's path and an index");
        Pointer pointer{Container(container.get<std::string>(), where), static_cast<int>(index.get<int64_t>())};
        // -1 stands for the container itself, and an index equal to the content's size is the
        // place just past its last element. With 3 elements, -1 to 3 pass and 4 is refused.
        if (pointer.index < -1 || pointer.index > static_cast<int>(pointer.container->content.size()))
            Fail(where, "the pointer's index is outside its container");
        return pointer;
    }

    // Rebuilds a thread from what WriteThread saved. It serves the threads of the call stack as
    // well as the one kept with a choice, and a thread without frames is refused, as it would have
    // no place to continue from.
    StoryThread ReadThread(const Json& json, const std::string& where)
    {
        StoryThread thread;
        thread.index = static_cast<int>(Integer(Member(json, "index", where), where));
        thread.previous = ReadPointer(Member(json, "previous", where), where + ".previous");
        const Json& frames = Member(json, "frames", where);
        if (!frames.is_array() || frames.empty())
            Fail(where, "a thread has at least one frame");
        for (size_t i = 0; i < frames.size(); ++i) {
            const std::string at = fmt::format("{}.frames[{}]", where, i);
            // Hides the outer json from here on: inside the loop the name means the frame, not the
            // thread.
            const Json& json = frames[i];
            CallFrame frame;
            const std::string type = Text(Member(json, "type", at), at);
            // The saved name must match one of PushPopType; an unknown one is an error and gets no
            // default.
            const std::optional<PushPopType> kind = Engine::ParseEnum<PushPopType>(type);
            if (!kind)
                Fail(at, fmt::format("\"{}\" is no kind of frame", type));
            frame.type = *kind;
            frame.pointer = ReadPointer(Member(json, "pointer", at), at + ".pointer");
            const Json& expression = Member(json, "expression", at);
            if (!expression.is_boolean())
                Fail(at, "\"expression\" must be true or false");
            frame.inExpressionEvaluation = expression.get<bool>();
            const Json& temporaries = Member(json, "temporaries", at);
            if (!temporaries.is_object())
                Fail(at, "\"temporaries\" must be an object");
            for (const auto& [name, value] : temporaries.items())
                frame.temporaries.emplace_back(name, ReadValue(value, at + "." + name));
            frame.evaluationStackHeight = static_cast<int>(Integer(Member(json, "stackHeight", at), at));
            frame.functionStartInOutput = static_cast<int>(Integer(Member(json, "outputStart", at), at));
            thread.frames.push_back(std::move(frame));
        }
        return thread;
    }

    // The reverse of WriteOutput. An object is a whole tag, and bare tokens are markers. Text
    // carries "^", except for the line break, so the order of these tests does not mix up text and
    // markers.
    OutputItem ReadOutput(const Json& json, const std::string& where)
    {
        if (json.is_object()) {
            const Json& tag = Member(json, "#", where);
            return {OutputItem::Kind::Tag, std::make_shared<const std::string>(Text(tag, where))};
        }
        const std::string text = Text(json, where);
        if (text == "<>")
            return {OutputItem::Kind::Glue, nullptr};
        if (text == "str")
            return {OutputItem::Kind::BeginString, nullptr};
        if (text == "#")
            return {OutputItem::Kind::BeginTag, nullptr};
        if (text == "/#")
            return {OutputItem::Kind::EndTag, nullptr};
        if (text == "\n")
            return {OutputItem::Kind::Text, std::make_shared<const std::string>("\n")};
        if (!text.empty() && text[0] == '^')
            return {OutputItem::Kind::Text, std::make_shared<const std::string>(text.substr(1))};
        Fail(where, fmt::format("\"{}\" is no output", text));
    }

    void ReadCounts(const Json& json, std::unordered_map<const Container*, int>& counts, const std::string& where)
    {
        if (!json.is_object())
            Fail(where, "counts must be an object");
        // A path that the story lacks stops the load, so counts are not dropped silently.
        for (const auto& [path, count] : json.items())
            counts[Container(path, where)] = static_cast<int>(Integer(count, where + "." + path));
    }

    // Finds a container by absolute path for pointers, counts and choices. The empty path is the
    // root, which matches the root's empty path when it was saved.
    const Ink::Container* Container(const std::string& path, const std::string& where)
    {
        const Object* found = m_content.Find(path);
        if (!found || found->kind != ObjectKind::Container)
            Fail(where, fmt::format("the story has no container \"{}\"", path));
        return static_cast<const Ink::Container*>(found);
    }

    // Returns a reference into the given JSON, which must outlive it. A missing key is an error
    // that names the key, so the state has no optional members at the places that use this.
    static const Json& Member(const Json& json, const char* name, const std::string& where)
    {
        if (!json.is_object())
            Fail(where, "must be an object");
        const auto found = json.find(name);
        if (found == json.end())
            Fail(where, fmt::format("\"{}\" is missing", name));
        return *found;
    }

    static std::string Text(const Json& json, const std::string& where)
    {
        if (!json.is_string())
            Fail(where, "must be a text");
        return json.get<std::string>();
    }

    static int64_t Integer(const Json& json, const std::string& where)
    {
        if (!json.is_number_integer())
            Fail(where, "must be a whole number");
        return json.get<int64_t>();
    }

    // Says "Story state" where Reader says "Story JSON". Errors in values that are passed on to
    // m_values are reported in the latter form.
    [[noreturn]] static void Fail(const std::string& where, const std::string& what)
    {
        throw StoryFormatError("Story state at {}: {}", where.empty() ? "the top" : where, what);
    }

private:
    const StoryContent& m_content;
    Reader m_values;
};

} // namespace

// Writes the current state as JSON text without changing the story. The tree itself is not saved
// but referred to by paths, so the text can be loaded only into a story that has the same
// containers. The default globals and the snapshot are not written.
std::string Story::SaveState() const
{
    const StoryState& state = *m_state;
    Json threads = Json::array();
    for (const StoryThread& thread : state.callStack.Threads())
        threads.push_back(WriteThread(thread));
    Json output = Json::array();
    for (const OutputItem& item : state.output)
        output.push_back(WriteOutput(item));
    Json evaluation = Json::array();
    for (const Value& value : state.evaluationStack)
        evaluation.push_back(WriteValue(value));
    // A choice is saved with a full copy of its thread, because the call stack at the moment it
    // was offered cannot be worked out from the current one.
    Json choices = Json::array();
    for (const Choice& choice : state.choices)
        choices.push_back({{"text", choice.text},
                           {"tags", choice.tags},
                           {"target", choice.target->path},
                           {"source", choice.sourcePath},
                           {"invisibleDefault", choice.isInvisibleDefault},
                           {"index", choice.index},
                           {"thread", WriteThread(choice.thread)}});
    // Sorted by name, so that equal states give equal text whatever the hash order. The map holds
    // pointers into the state, which does not change during the save.
    std::map<std::string, const Value*> sortedGlobals;
    for (const auto& [name, value] : state.globals)
        sortedGlobals[name] = &value;
    Json globals = Json::object();
    for (const auto& [name, value] : sortedGlobals)
        globals[name] = WriteValue(*value);
    const Json json{
        {"stateVersion", STATE_VERSION},
        {"threads", threads},
        {"threadCounter", state.callStack.ThreadCounter()},
        {"output", output},
        {"evaluationStack", evaluation},
        {"choices", choices},
        {"variables", globals},
        {"visitCounts", WriteCounts(state.visitCounts)},
        {"turnIndices", WriteCounts(state.turnIndices)},
        {"turnIndex", state.turnIndex},
        {"storySeed", state.storySeed},
        {"previousRandom", state.previousRandom},
        {"divertedPointer", WritePointer(state.divertedPointer)},
    };
    return json.dump();
}

// Builds a complete new state beside the current one and swaps it in at the end. Bad input throws
// on the way, and the story then goes on with the state it had. Members are required, so a text
// that lacks one is refused rather than filled with defaults.
void Story::LoadState(std::string_view text)
{
    const Json json = ParseJson(text, "The story state");
    StateReader reader(*m_content);
    const int64_t version = StateReader::Integer(StateReader::Member(json, "stateVersion", ""), "stateVersion");
    // An older number is refused as well as a newer one, since there is no conversion between
    // layouts.
    if (version != STATE_VERSION)
        StateReader::Fail("stateVersion", fmt::format("version {} of the state is not {}", version, STATE_VERSION));

    auto state = std::make_unique<StoryState>(*m_content);
    // Copied from the running state, because the saved text does not hold the defaults.
    state->defaultGlobals = m_state->defaultGlobals;

    const Json& threads = StateReader::Member(json, "threads", "");
    if (!threads.is_array() || threads.empty())
        StateReader::Fail("threads", "the state has at least one thread");
    std::vector<StoryThread> readThreads;
    for (size_t i = 0; i < threads.size(); ++i)
        readThreads.push_back(reader.ReadThread(threads[i], fmt::format("threads[{}]", i)));
    // The counter is restored with the threads, so numbering continues from where the saved state
    // had got to.
    state->callStack.SetThreads(
        std::move(readThreads),
        static_cast<int>(StateReader::Integer(StateReader::Member(json, "threadCounter", ""), "threadCounter")));

    const Json& output = StateReader::Member(json, "output", "");
    if (!output.is_array())
        StateReader::Fail("output", "must be an array");
    for (size_t i = 0; i < output.size(); ++i)
        state->output.push_back(reader.ReadOutput(output[i], fmt::format("output[{}]", i)));

    const Json& evaluation = StateReader::Member(json, "evaluationStack", "");
    if (!evaluation.is_array())
        StateReader::Fail("evaluationStack", "must be an array");
    for (size_t i = 0; i < evaluation.size(); ++i)
        state->evaluationStack.push_back(reader.ReadValue(evaluation[i], fmt::format("evaluationStack[{}]", i)));

    const Json& choices = StateReader::Member(json, "choices", "");
    if (!choices.is_array())
        StateReader::Fail("choices", "must be an array");
    for (size_t i = 0; i < choices.size(); ++i) {
        const std::string where = fmt::format("choices[{}]", i);
        // Hides the whole state's json inside this loop; the name means the single choice here.
        const Json& json = choices[i];
        Choice choice;
        choice.text = StateReader::Text(StateReader::Member(json, "text", where), where + ".text");
        const Json& tags = StateReader::Member(json, "tags", where);
        if (!tags.is_array())
            StateReader::Fail(where + ".tags", "must be an array");
        for (const Json& tag : tags)
            choice.tags.push_back(StateReader::Text(tag, where + ".tags"));
        // The target is stored as a path and looked up in this story, so a choice whose container
        // is gone fails the load rather than when the player picks it.
        choice.target =
            reader.Container(StateReader::Text(StateReader::Member(json, "target", where), where), where + ".target");
        choice.sourcePath = StateReader::Text(StateReader::Member(json, "source", where), where + ".source");
        const Json& invisible = StateReader::Member(json, "invisibleDefault", where);
        if (!invisible.is_boolean())
            StateReader::Fail(where + ".invisibleDefault", "must be true or false");
        choice.isInvisibleDefault = invisible.get<bool>();
        choice.index = static_cast<int>(StateReader::Integer(StateReader::Member(json, "index", where), where));
        choice.thread = reader.ReadThread(StateReader::Member(json, "thread", where), where + ".thread");
        state->choices.push_back(std::move(choice));
    }

    const Json& variables = StateReader::Member(json, "variables", "");
    if (!variables.is_object())
        StateReader::Fail("variables", "must be an object");
    // A value of the same name that the new state already holds is overwritten.
    for (const auto& [name, value] : variables.items())
        state->globals[name] = reader.ReadValue(value, "variables." + name);

    reader.ReadCounts(StateReader::Member(json, "visitCounts", ""), state->visitCounts, "visitCounts");
    reader.ReadCounts(StateReader::Member(json, "turnIndices", ""), state->turnIndices, "turnIndices");
    state->turnIndex = static_cast<int>(StateReader::Integer(StateReader::Member(json, "turnIndex", ""), "turnIndex"));
    state->storySeed = StateReader::Integer(StateReader::Member(json, "storySeed", ""), "storySeed");
    state->previousRandom = StateReader::Integer(StateReader::Member(json, "previousRandom", ""), "previousRandom");
    state->divertedPointer = reader.ReadPointer(StateReader::Member(json, "divertedPointer", ""), "divertedPointer");

    // The one point at which the story changes. What could still fail has run before it.
    m_state = std::move(state);
    // A snapshot belongs to the state just replaced, and going back to it would undo the load.
    m_snapshot.reset();
}

} // namespace Tavro::Ink
