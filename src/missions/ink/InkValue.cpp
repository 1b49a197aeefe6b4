/*
 * Gives the story's values their behaviour: list contents with lookup and ordering, and tagged
 * values with their factories, truth test, printing and conversion. A factory sets the type and
 * the fields that go with it, and readers switch on that type before touching a field. Lists are
 * plain vectors searched from the front, and Add keeps their items unique, which the comparisons
 * between lists depend on. Floats turn to text through FormatNumber both when printed and when
 * cast, so the two agree. Conversions without a rule throw StoryError.
 */
#include "missions/ink/InkValue.h"

#include "missions/ink/InkContent.h"

#include "engine/base/Enum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tavro::Ink {

// Matches on list name and item name together; the number stored with the item plays no part.
bool InkList::Contains(const ListItem& item) const
{
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.first == item; });
}

void InkList::Add(const ListItem& item, int64_t value)
{
    // An item already present gets the new number in place and keeps its position, so it can
    // appear at most once. Equals counts on that.
    for (Entry& entry : m_entries)
        if (entry.first == item) {
            entry.second = value;
            return;
        }
    m_entries.emplace_back(item, value);
}

void InkList::Remove(const ListItem& item)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.first == item; });
}

std::vector<std::string> InkList::OriginNames() const
{
    // An emptied list has no items left to tell its origin, so it answers with the names set
    // beforehand. NativeFunctions sets them through CopyOf.
    if (m_entries.empty())
        return m_initialOrigins;
    std::vector<std::string> names;
    for (const Entry& entry : m_entries)
        if (std::ranges::find(names, entry.first.origin) == names.end())
            names.push_back(entry.first.origin);
    return names;
}

// The strict comparison keeps the earlier of two equal numbers. The pointer leads into m_entries,
// so a later Add or Remove on this list may leave it dangling.
const InkList::Entry* InkList::MaxItem() const
{
    const Entry* max = nullptr;
    for (const Entry& entry : m_entries)
        if (!max || entry.second > max->second)
            max = &entry;
    return max;
}

const InkList::Entry* InkList::MinItem() const
{
    const Entry* min = nullptr;
    for (const Entry& entry : m_entries)
        if (!min || entry.second < min->second)
            min = &entry;
    return min;
}

std::vector<InkList::Entry> InkList::Ordered() const
{
    std::vector<Entry> ordered = m_entries;
    // The list name breaks ties between equal numbers, and the stable sort leaves what is still
    // equal in order of adding. B.x=2, A.y=2, A.z=1 comes out as z, y, x.
    std::ranges::stable_sort(ordered, [](const Entry& a, const Entry& b) {
        return a.second != b.second ? a.second < b.second : a.first.origin < b.first.origin;
    });
    return ordered;
}

std::string InkList::ToString() const
{
    std::string text;
    for (const Entry& entry : Ordered()) {
        if (!text.empty())
            text += ", ";
        text += entry.first.name;
    }
    return text;
}

bool InkList::ContainsAll(const InkList& other) const
{
    // Without this test all_of would call an empty other list contained. Here an empty list on
    // either side gives false, so Has fails and HasNot holds for it.
    if (other.Count() == 0 || Count() == 0)
        return false;
    return std::ranges::all_of(other.m_entries, [&](const Entry& entry) { return Contains(entry.first); });
}

bool InkList::Equals(const InkList& other) const
{
    // Equal counts plus every item of the other found here means the same set, because items are
    // unique. Order and numbers are not compared.
    return Count() == other.Count()
           && std::ranges::all_of(other.m_entries, [&](const Entry& entry) { return Contains(entry.first); });
}

// Two items may share a number; the one written first wins. The pointer leads into items and lasts
// as long as that vector is unchanged.
const std::pair<std::string, int64_t>* ListDefinition::ItemWithValue(int64_t value) const
{
    for (const auto& item : items)
        if (item.second == value)
            return &item;
    return nullptr;
}

const std::pair<std::string, int64_t>* ListDefinition::ItemNamed(std::string_view item) const
{
    for (const auto& entry : items)
        if (entry.first == item)
            return &entry;
    return nullptr;
}

Value Value::Int(int64_t value)
{
    Value result;
    result.type = ValueType::Int;
    result.integer = value;
    return result;
}

Value Value::Float(double value)
{
    Value result;
    result.type = ValueType::Float;
    result.number = value;
    return result;
}

Value Value::Bool(bool value)
{
    Value result;
    result.type = ValueType::Bool;
    // Kept in the integer field as 0 or 1, so truth tests read Bool and Int the same way.
    result.integer = value ? 1 : 0;
    return result;
}

Value Value::String(std::string value)
{
    return String(std::make_shared<const std::string>(std::move(value)));
}

// Takes over a shared text without copying its characters. A null pointer is accepted and reads as
// empty through Text.
Value Value::String(std::shared_ptr<const std::string> value)
{
    Value result;
    result.type = ValueType::String;
    result.text = std::move(value);
    return result;
}

Value Value::Tag(std::string value)
{
    // Has the same layout as a String; the type alone tells a choice's tags from its text when
    // Story pops them off the evaluation stack.
    Value result = String(std::move(value));
    result.type = ValueType::Tag;
    return result;
}

Value Value::Divert(const Object* target)
{
    Value result;
    result.type = ValueType::DivertTarget;
    result.target = target;
    return result;
}

Value Value::Pointer(std::string name, int64_t context)
{
    // Uses two fields at once: the variable's name as text and its context as the integer.
    Value result = String(std::move(name));
    result.type = ValueType::VariablePointer;
    result.integer = context;
    return result;
}

Value Value::List(InkList list)
{
    Value result;
    result.type = ValueType::List;
    // Copies of the resulting Value share this one InkList, so a change made through one copy
    // shows in the others.
    result.list = std::make_shared<InkList>(std::move(list));
    return result;
}

const std::string& Value::Text() const
{
    // A static string gives the returned reference something to refer to when the value holds no
    // text.
    static const std::string EMPTY;
    return text ? *text : EMPTY;
}

bool Value::IsTruthy() const
{
    switch (type) {
    case ValueType::Bool:
    case ValueType::Int:
        return integer != 0;
    case ValueType::Float:
        return number != 0.0;
    case ValueType::String:
        return !Text().empty();
    case ValueType::List:
        // Counts items and ignores their numbers: a list holding one item numbered 0 is true,
        // though it casts to the Int 0.
        return list && list->Count() > 0;
    case ValueType::DivertTarget:
        return true;
    case ValueType::VariablePointer:
        throw StoryError("Shouldn't be checking the truthiness of a variable pointer");
    default:
        return false;
    }
}

std::string Value::ToString() const
{
    switch (type) {
    case ValueType::Bool:
        return integer ? "true" : "false";
    case ValueType::Int:
        return std::to_string(integer);
    case ValueType::Float:
        return FormatNumber(number);
    case ValueType::String:
    case ValueType::Tag:
        return Text();
    case ValueType::List:
        return list ? list->ToString() : std::string();
    case ValueType::DivertTarget:
        return "DivertTargetValue(" + (target ? target->PathString() : std::string()) + ")";
    case ValueType::VariablePointer:
        return "VariablePointerValue(" + Text() + ")";
    case ValueType::Void:
        return "Void";
    }
    return {};
}

namespace {

[[noreturn]] void BadCast(const Value& value, ValueType to)
{
    throw StoryError("Can't cast {} from {} to {}", value.ToString(), Engine::EnumName(value.type),
                     Engine::EnumName(to));
}

// Float to integer as a story expects: toward minus infinity, and never past the range of the type.
int64_t FloorToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // Floor, not truncation: -2.5 becomes -3. The limits of 9.2e18 lie just inside the 64-bit
    // range, about 9.22e18, since converting a double beyond that range is undefined. Infinities
    // end at the limits too.
    const double floored = std::floor(value);
    if (floored >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (floored <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(floored);
}

} // namespace

// Picks by source type, then by wanted type. A pair without a rule breaks out of both switches and
// reaches BadCast. A value already of the wanted type is returned as a copy, whatever the type.
Value Value::Cast(ValueType to) const
{
    if (to == type)
        return *this;
    switch (type) {
    case ValueType::Bool:
        switch (to) {
        case ValueType::Int:
            return Int(integer ? 1 : 0);
        case ValueType::Float:
            return Float(integer ? 1.0 : 0.0);
        case ValueType::String:
            return String(integer ? "true" : "false");
        default:
            break;
        }
        break;
    case ValueType::Int:
        switch (to) {
        case ValueType::Bool:
            return Bool(integer != 0);
        case ValueType::Float:
            return Float(static_cast<double>(integer));
        case ValueType::String:
            return String(std::to_string(integer));
        default:
            break;
        }
        break;
    case ValueType::Float:
        switch (to) {
        case ValueType::Bool:
            return Bool(number != 0.0);
        case ValueType::Int:
            return Int(FloorToInteger(number));
        case ValueType::String:
            return String(FormatNumber(number));
        default:
            break;
        }
        break;
    case ValueType::List:
        switch (to) {
        case ValueType::Int: {
            // A list counts as its highest number, so items 1 and 3 give 3; an empty list gives 0.
            const InkList::Entry* max = list ? list->MaxItem() : nullptr;
            return Int(max ? max->second : 0);
        }
        case ValueType::Float: {
            const InkList::Entry* max = list ? list->MaxItem() : nullptr;
            return Float(max ? static_cast<double>(max->second) : 0.0);
        }
        case ValueType::String:
            return String(ToString());
        default:
            break;
        }
        break;
    case ValueType::String:
        if (to == ValueType::Int || to == ValueType::Float) {
            const std::string& value = Text();
            double parsed = 0;
            // The whole text must be a number: "12" passes, while "12a", " 12" and "+12" do not
            // and end in BadCast. On the way to Int the parsed number is floored, so "-2.5" gives
            // -3.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (error == std::errc() && end == value.data() + value.size() && !value.empty())
                return to == ValueType::Int ? Int(FloorToInteger(parsed)) : Float(parsed);
        }
        break;
    default:
        break;
    }
    BadCast(*this, to);
}

std::string FormatNumber(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which prints without its sign.
    if (value == 0)
        return "0";
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    // The scientific form makes digits and exponent easy to take apart: 1500 arrives as 1.5e+03.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view scientific(buffer, end - buffer);
    const bool negative = scientific.front() == '-';
    if (negative)
        scientific.remove_prefix(1);
    const size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.')
            digits += c;
    int exponent = 0;
    // from_chars rejects a leading plus, so that sign is skipped, while a minus is left for it to
    // read.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                    exponent);
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // the value is 0.digits times ten to the n
    std::string text = negative ? "-" : "";
    // With k digits and the decimal point after the n-th: 1500 has digits 15 and n 4, so two zeros
    // are appended. 12.5 has digits 125 and n 2, so the point goes inside. 0.05 has digit 5 and n
    // -1, so one zero goes between the point and the digit.
    if (k <= n && n <= 21)
        text += digits + std::string(n - k, '0');
    else if (0 < n && n <= 21)
        text += digits.substr(0, n) + "." + digits.substr(n);
    else if (-6 < n && n <= 0)
        text += "0." + std::string(-n, '0') + digits;
    else {
        // Very large or very small numbers keep an exponent: 1e21 has n 22 and prints as 1e+21,
        // and 0.00000015 has n -6 and prints as 1.5e-7.
        text += digits.substr(0, 1);
        if (k > 1)
            text += "." + digits.substr(1);
        text += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return text;
}

} // namespace Tavro::Ink
