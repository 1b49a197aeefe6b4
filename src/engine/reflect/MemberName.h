#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

namespace Detail {

/// A function's own text, as the compiler writes it.
struct Signature {
    const char* text;
    size_t size;
};

/// Spells the member out in full: "Signature Engine::Detail::SignatureOf() [Member = &Tavro::Box<int>::m_value]".
/// The return type is no alias, so no compiler prints anything after the member.
template <auto Member>
consteval Signature SignatureOf()
{
    return {__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 1};
}

constexpr bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The member's name is the last thing written before the closing bracket, after the last "::": whatever
/// the class's own name holds ("::" and "," in template arguments, "(anonymous namespace)") comes before it.
/// Scanning back from the end keeps the compiler's work to the length of the name.
consteval std::string_view MemberNameIn(Signature signature)
{
    const char* text = signature.text;
    size_t end = signature.size;
    while (end > 0 && text[end - 1] != ']')
        --end;
    if (end == 0)
        throw "The compiler wrote no template argument into the signature";
    size_t start = --end;
    while (start > 0 && IsNameCharacter(text[start - 1]))
        --start;
    const bool qualified = start >= 2 && text[start - 1] == ':' && text[start - 2] == ':';
    if (start == end || !qualified || (text[start] >= '0' && text[start] <= '9'))
        throw "The compiler spelled this member in a way that gives no plain name";
    return {text + start, end - start};
}

} // namespace Detail

/// The name of a data member or method, as written in its class: MemberName<&Shop::m_title>() is "m_title".
/// The compiler works it out, and the program keeps no variable for it.
template <auto Member>
consteval std::string_view MemberName()
{
    return Detail::MemberNameIn(Detail::SignatureOf<Member>());
}

} // namespace Engine
