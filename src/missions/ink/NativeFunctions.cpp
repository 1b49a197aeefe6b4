/*
 * Evaluates the story's operators and built-in functions on values taken from the evaluation
 * stack. CallNative checks the arguments, finds the highest-ranking type among them, casts them
 * all to it and hands them to the operation for that type. Calls with two arguments of which one
 * is a list leave before the cast, since other types do not convert to lists. The operations build
 * new values and do not touch the lists they read. A combination without a rule throws StoryError.
 */
#include "missions/ink/NativeFunctions.h"

#include "engine/base/Enum.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Tavro::Ink {

namespace {

// Being noreturn, it can close a switch in a function that must return a value.
[[noreturn]] void Unsupported(const NativeObject& function, ValueType type)
{
    throw StoryError("Cannot perform operation '{}' on {}", function.name, Engine::EnumName(type));
}

// Integers wrap rather than overflow, as the numbers of a story are never checked.
int64_t Wrap(uint64_t value)
{
    // Reads the 64 bits as two's complement, so the highest unsigned number becomes -1.
    return static_cast<int64_t>(value);
}

/// The comparisons and logic, which integers and floats share; none for the other operations.
template <class Number>
std::optional<Value> Compare(NativeOp op, Number a, Number b)
{
    // Not looks at a alone; b is then the 0 that CallNative fills in for a missing operand.
    // Results are Bool, so they print as true or false rather than 1 or 0.
    switch (op) {
    case NativeOp::Equal:
        return Value::Bool(a == b);
    case NativeOp::Greater:
        return Value::Bool(a > b);
    case NativeOp::Less:
        return Value::Bool(a < b);
    case NativeOp::GreaterOrEqual:
        return Value::Bool(a >= b);
    case NativeOp::LessOrEqual:
        return Value::Bool(a <= b);
    case NativeOp::NotEqual:
        return Value::Bool(a != b);
    case NativeOp::Not:
        return Value::Bool(a == Number(0));
    case NativeOp::And:
        return Value::Bool(a != Number(0) && b != Number(0));
    case NativeOp::Or:
        return Value::Bool(a != Number(0) || b != Number(0));
    default:
        return std::nullopt;
    }
}

Value IntegerOperation(const NativeObject& function, int64_t a, int64_t b)
{
    if (std::optional<Value> comparison = Compare(function.op, a, b))
        return std::move(*comparison);
    // Signed overflow is undefined in C++, while unsigned arithmetic wraps modulo 2^64. Add,
    // Subtract, Multiply and Negate therefore work on these copies.
    const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
    switch (function.op) {
    case NativeOp::Add:
        return Value::Int(Wrap(ua + ub));
    case NativeOp::Subtract:
        return Value::Int(Wrap(ua - ub));
    case NativeOp::Multiply:
        return Value::Int(Wrap(ua * ub));
    case NativeOp::Divide: {
        // Dividing a whole number by zero fails the story, rather than leaving a number it cannot hold.
        if (b == 0)
            throw StoryError("Division by zero");
        // The one quotient that does not fit: the lowest number divided by -1. It wraps to itself,
        // as negating it does.
        if (a == std::numeric_limits<int64_t>::min() && b == -1)
            return Value::Int(a);
        // Rounds toward minus infinity, as the peers of this format do.
        int64_t quotient = a / b;
        // C++ truncates toward zero, so an inexact quotient of operands with different signs is
        // one too high. -7 / 2 truncates to -3 with remainder -1 and becomes -4; -8 / 2 is exact
        // and stays -4.
        if (a % b != 0 && ((a < 0) != (b < 0)))
            --quotient;
        return Value::Int(quotient);
    }
    case NativeOp::Mod:
        if (b == 0)
            throw StoryError("Division by zero");
        // The remainder takes the sign of a, so -7 mod 2 is -1. A divisor of -1 is answered
        // directly, because computing the remainder of the lowest number by -1 is undefined.
        return Value::Int(b == -1 ? 0 : a % b);
    case NativeOp::Negate:
        return Value::Int(Wrap(0 - ua));
    case NativeOp::Min:
        return Value::Int(std::min(a, b));
    case NativeOp::Max:
        return Value::Int(std::max(a, b));
    case NativeOp::Pow:
        // Gives a Float even for two integers: 2 to the 3 is the Float 8, which still prints as
        // "8".
        return Value::Float(std::pow(static_cast<double>(a), static_cast<double>(b)));
    case NativeOp::Floor:
    case NativeOp::Ceiling:
    case NativeOp::Int:
        return Value::Int(a);
    case NativeOp::Float:
        return Value::Float(static_cast<double>(a));
    default:
        Unsupported(function, ValueType::Int);
    }
}

Value FloatOperation(const NativeObject& function, double a, double b)
{
    if (std::optional<Value> comparison = Compare(function.op, a, b))
        return std::move(*comparison);
    switch (function.op) {
    case NativeOp::Add:
        return Value::Float(a + b);
    case NativeOp::Subtract:
        return Value::Float(a - b);
    case NativeOp::Multiply:
        return Value::Float(a * b);
    case NativeOp::Divide:
        // Unlike integer division this does not throw on zero: 1.0 / 0.0 gives infinity, which
        // prints as "Infinity".
        return Value::Float(a / b);
    case NativeOp::Mod:
        return Value::Float(std::fmod(a, b));
    case NativeOp::Negate:
        return Value::Float(-a);
    case NativeOp::Min:
        return Value::Float(std::min(a, b));
    case NativeOp::Max:
        return Value::Float(std::max(a, b));
    case NativeOp::Pow:
        return Value::Float(std::pow(a, b));
    case NativeOp::Floor:
        // Floor and Ceiling stay Float. Int changes the type, and its Cast rounds down as well, so
        // -2.5 gives the Int -3.
        return Value::Float(std::floor(a));
    case NativeOp::Ceiling:
        return Value::Float(std::ceil(a));
    case NativeOp::Int:
        return Value::Float(a).Cast(ValueType::Int);
    case NativeOp::Float:
        return Value::Float(a);
    default:
        Unsupported(function, ValueType::Float);
    }
}

Value StringOperation(const NativeObject& function, const Value& a, const Value* b)
{
    switch (function.op) {
    case NativeOp::Add:
        // b must not be null here; CallNative turns away calls with one string. Other operands
        // were already cast to text, so "Day " + 3 gives "Day 3".
        return Value::String(a.Text() + b->Text());
    case NativeOp::Equal:
        return Value::Bool(a.Text() == b->Text());
    case NativeOp::NotEqual:
        return Value::Bool(a.Text() != b->Text());
    case NativeOp::Has:
        return Value::Bool(a.Text().find(b->Text()) != std::string::npos);
    case NativeOp::HasNot:
        return Value::Bool(a.Text().find(b->Text()) == std::string::npos);
    default:
        Unsupported(function, ValueType::String);
    }
}

InkList AllOf(const InkList& list)
{
    // Reads the resolved definitions in origins, not the origin names, so a list whose origins are
    // unresolved yields an empty result.
    InkList all;
    for (const ListDefinition* origin : list.origins)
        if (origin)
            for (const auto& [item, number] : origin->items)
                all.Add({origin->name, item}, number);
    return all;
}

InkList CopyOf(const InkList& list)
{
    InkList copy = list;
    // Saves the origin names while the items are still there to tell them. If Subtract then
    // removes the last item, the empty result still knows which lists it came from.
    copy.SetInitialOriginNames(list.OriginNames());
    return copy;
}

Value ListOperation(const NativeObject& function, const InkList& a)
{
    switch (function.op) {
    case NativeOp::Not:
        // Gives an Int, where Not on numbers gives a Bool, so it prints as 1 or 0.
        return Value::Int(a.Count() == 0 ? 1 : 0);
    case NativeOp::ListMin:
    case NativeOp::ListMax: {
        // The result stays a list, with one item, or none when the source is empty.
        InkList single;
        if (const InkList::Entry* entry = function.op == NativeOp::ListMin ? a.MinItem() : a.MaxItem())
            single.Add(entry->first, entry->second);
        return Value::List(std::move(single));
    }
    case NativeOp::All:
        return Value::List(AllOf(a));
    case NativeOp::Count:
        return Value::Int(static_cast<int64_t>(a.Count()));
    case NativeOp::ValueOf: {
        const InkList::Entry* max = a.MaxItem();
        return Value::Int(max ? max->second : 0);
    }
    case NativeOp::Invert: {
        InkList inverse;
        // Goes through the definitions' items and keeps those the list lacks, so the result
        // follows the order of the definitions.
        const InkList all = AllOf(a);
        for (const auto& [item, number] : all.Entries())
            if (!a.Contains(item))
                inverse.Add(item, number);
        return Value::List(std::move(inverse));
    }
    default:
        Unsupported(function, ValueType::List);
    }
}

Value ListsOperation(const NativeObject& function, const InkList& a, const InkList& b)
{
    // These are null for an empty list, and the minimum and maximum of one list are null together.
    // That is why the comparisons below test just one of the two before reading both.
    const InkList::Entry* aMin = a.MinItem();
    const InkList::Entry* aMax = a.MaxItem();
    const InkList::Entry* bMin = b.MinItem();
    const InkList::Entry* bMax = b.MaxItem();
    switch (function.op) {
    case NativeOp::Add: {
        // A union: an item found in both lists appears once, with b's number.
        InkList sum = CopyOf(a);
        for (const auto& [item, number] : b.Entries())
            sum.Add(item, number);
        return Value::List(std::move(sum));
    }
    case NativeOp::Subtract: {
        InkList difference = CopyOf(a);
        for (const auto& [item, number] : b.Entries())
            difference.Remove(item);
        return Value::List(std::move(difference));
    }
    case NativeOp::Intersect: {
        InkList common;
        for (const auto& [item, number] : a.Entries())
            if (b.Contains(item))
                common.Add(item, number);
        return Value::List(std::move(common));
    }
    case NativeOp::Has:
        return Value::Bool(a.ContainsAll(b));
    case NativeOp::HasNot:
        return Value::Bool(!a.ContainsAll(b));
    case NativeOp::Equal:
        return Value::Bool(a.Equals(b));
    case NativeOp::NotEqual:
        return Value::Bool(!a.Equals(b));
    case NativeOp::Greater:
        // All of a must lie above all of b: {3,4} > {1,2} holds as 3 > 2, but {2,4} > {1,3} does
        // not. A non-empty list is greater than an empty one, and an empty one is greater than
        // nothing.
        return Value::Bool(aMin && (!bMax || aMin->second > bMax->second));
    case NativeOp::Less:
        return Value::Bool(bMin && (!aMax || aMax->second < bMin->second));
    case NativeOp::GreaterOrEqual:
        // Compares the two lower ends and the two upper ends, so {2,4} >= {1,3} holds although >
        // does not. Two empty lists are Equal, yet neither >= nor <= holds between them.
        return Value::Bool(aMin && (!bMin || (aMin->second >= bMin->second && aMax->second >= bMax->second)));
    case NativeOp::LessOrEqual:
        return Value::Bool(bMin && (!aMin || (aMax->second <= bMax->second && aMin->second <= bMin->second)));
    case NativeOp::And:
        return Value::Bool(a.Count() > 0 && b.Count() > 0);
    case NativeOp::Or:
        return Value::Bool(a.Count() > 0 || b.Count() > 0);
    default:
        Unsupported(function, ValueType::List);
    }
}

/// Moves each item of a list up or down its own definition by a number, dropping those that fall off.
Value IncrementList(const NativeObject& function, const InkList& list, int64_t by)
{
    InkList result;
    for (const auto& [item, number] : list.Entries()) {
        // The step becomes unsigned in this sum, so a negative one wraps to the right result: 5 +
        // -2 is 3.
        const int64_t target = function.op == NativeOp::Add ? Wrap(static_cast<uint64_t>(number) + by)
                                                            : Wrap(static_cast<uint64_t>(number) - by);
        for (const ListDefinition* origin : list.origins)
            if (origin && origin->name == item.origin) {
                // Moves by number, not by place. With a=1, b=2, c=5, adding 1 to b looks for 3 and
                // drops the item, while adding 3 gives c.
                if (const auto* found = origin->ItemWithValue(target))
                    result.Add({origin->name, found->first}, target);
                break;
            }
    }
    return Value::List(std::move(result));
}

Value BinaryWithList(const NativeObject& function, const Value& a, const Value& b)
{
    // The list must come first and the Int second; an Int plus a list goes on to the error at the
    // end.
    if ((function.op == NativeOp::Add || function.op == NativeOp::Subtract) && a.type == ValueType::List
        && b.type == ValueType::Int)
        return IncrementList(function, *a.list, b.integer);
    // With a list on one side only, both sides shrink to their truth: a non-empty list and 0 gives
    // false.
    if ((function.op == NativeOp::And || function.op == NativeOp::Or)
        && (a.type != ValueType::List || b.type != ValueType::List))
        return IntegerOperation(function, a.IsTruthy() ? 1 : 0, b.IsTruthy() ? 1 : 0);
    if (a.type == ValueType::List && b.type == ValueType::List)
        return ListsOperation(function, *a.list, *b.list);
    throw StoryError("Can not call use '{}' operation on {} and {}", function.name, Engine::EnumName(a.type),
                     Engine::EnumName(b.type));
}

} // namespace

Value CallNative(const NativeObject& function, std::vector<Value>& arguments, const StoryContent&)
{
    // The code below reads the arguments by position, relying on this count.
    if (static_cast<int>(arguments.size()) != function.arity)
        throw StoryError("Unexpected number of parameters");
    bool hasList = false;
    // Starting at Int lifts Bools, which rank at -1, to numbers, so true + true is 2.
    ValueType type = ValueType::Int;
    for (const Value& argument : arguments) {
        if (argument.type == ValueType::Void)
            throw StoryError("Attempting to perform operation on a void value. Did you forget to 'return' a value "
                             "from a function you called here?");
        if (argument.type == ValueType::Tag || argument.type == ValueType::VariablePointer)
            Unsupported(function, argument.type);
        hasList = hasList || argument.type == ValueType::List;
        // Relies on the numeric order of ValueType: Int, Float, List, String, DivertTarget. 1 +
        // 2.5 is thus worked out as Float and 1 + "a" as String. Renumbering the enum would change
        // these results.
        if (static_cast<int>(argument.type) > static_cast<int>(type))
            type = argument.type;
    }
    if (arguments.size() == 2 && hasList)
        return BinaryWithList(function, arguments[0], arguments[1]);
    // Casts in the caller's vector, so its contents may have changed type afterwards. A number
    // next to a divert target has no conversion and throws here.
    for (Value& argument : arguments)
        argument = argument.Cast(type);
    const Value& a = arguments[0];
    const Value* b = arguments.size() > 1 ? &arguments[1] : nullptr;
    switch (type) {
    case ValueType::Int:
        return IntegerOperation(function, a.integer, b ? b->integer : 0);
    case ValueType::Float:
        return FloatOperation(function, a.number, b ? b->number : 0.0);
    case ValueType::String:
        if (!b)
            Unsupported(function, type);
        return StringOperation(function, a, b);
    case ValueType::DivertTarget:
        // Two targets are equal when they are the same object in the content.
        if (b && function.op == NativeOp::Equal)
            return Value::Bool(a.target == b->target);
        if (b && function.op == NativeOp::NotEqual)
            return Value::Bool(a.target != b->target);
        Unsupported(function, type);
    case ValueType::List:
        return ListOperation(function, *a.list);
    default:
        Unsupported(function, type);
    }
}

} // namespace Tavro::Ink
