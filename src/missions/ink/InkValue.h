#pragma once

#include "engine/base/Error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavro::Ink {

/// Compiled story JSON that this runtime cannot read; the message names the place in the container tree.
struct StoryFormatError : Engine::FormatError {
    using FormatError::FormatError;
};

/// A story that went wrong while it played: a missing divert target, a type mismatch, an empty stack.
struct StoryError : Engine::Error {
    using Error::Error;
};

class Object;
class Container;
struct ListDefinition;

/// One item of a list definition: its list's name and its own.
struct ListItem {
    std::string origin;
    std::string name;

    std::string FullName() const { return origin + "." + name; }
    bool operator==(const ListItem&) const = default;
};

/// A list value: items with their numbers, kept in the order they were added, and the definitions they come from.
class InkList {
public:
    using Entry = std::pair<ListItem, int64_t>;

    InkList() = default;

    const std::vector<Entry>& Entries() const { return m_entries; }
    size_t Count() const { return m_entries.size(); }
    bool Contains(const ListItem& item) const;
    void Add(const ListItem& item, int64_t value);
    void Remove(const ListItem& item);

    /// The names of the definitions: those of the items, or the initial ones while the list is empty.
    std::vector<std::string> OriginNames() const;
    void SetInitialOriginNames(std::vector<std::string> names) { m_initialOrigins = std::move(names); }
    const std::vector<std::string>& InitialOriginNames() const { return m_initialOrigins; }

    /// Empty when the list is; the first of equal numbers wins.
    const Entry* MaxItem() const;
    const Entry* MinItem() const;
    /// Sorted by number, then by list name.
    std::vector<Entry> Ordered() const;
    /// The item names in order, joined by ", ".
    std::string ToString() const;

    bool ContainsAll(const InkList& other) const;
    bool Equals(const InkList& other) const;

    /// Definitions resolved from the origin names as the list was last pushed onto the stack.
    std::vector<const ListDefinition*> origins;

private:
    std::vector<Entry> m_entries;
    std::vector<std::string> m_initialOrigins;
};

/// A LIST statement: its items and their numbers, in the order written.
struct ListDefinition {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> items;

    const std::pair<std::string, int64_t>* ItemWithValue(int64_t value) const;
    const std::pair<std::string, int64_t>* ItemNamed(std::string_view item) const;
};

enum class ValueType : int8_t {
    Bool = -1,
    Int = 0,
    Float = 1,
    List = 2,
    String = 3,
    DivertTarget = 4,
    VariablePointer = 5,
    Void = 10,
    Tag = 11, ///< A tag of a choice, on its way from the choice's text to the choice.
};

/// A value on the evaluation stack or in a variable. Strings and lists are shared and never changed in place,
/// except for the origins that a list learns as it is used.
struct Value {
    ValueType type = ValueType::Void;
    int64_t integer = 0;                     ///< Int and Bool; the context of a variable pointer (-1 unknown, 0 global)
    double number = 0;                       ///< Float
    std::shared_ptr<const std::string> text; ///< String, Tag, and the name of a variable pointer
    const Object* target = nullptr;          ///< DivertTarget
    std::shared_ptr<InkList> list;           ///< List

    static Value Int(int64_t value);
    static Value Float(double value);
    static Value Bool(bool value);
    static Value String(std::string value);
    static Value String(std::shared_ptr<const std::string> value);
    static Value Tag(std::string value);
    static Value Divert(const Object* target);
    static Value Pointer(std::string name, int64_t context);
    static Value List(InkList list);

    bool IsTruthy() const;
    const std::string& Text() const;
    /// As the story prints it.
    std::string ToString() const;
    /// Converts for an operation on values of another type.
    Value Cast(ValueType to) const;
};

/// Shortest text that reads back as the same number, as the story prints floats.
std::string FormatNumber(double value);

} // namespace Tavro::Ink
