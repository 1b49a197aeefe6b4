#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>

namespace MessageGen {

/// The text of a generated file, built line by line.
class Code {
public:
    explicit Code(std::string_view origin) { Line("// Generated from {}. Do not edit.", origin); }

    template <class... Arguments>
    void Line(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        fmt::format_to(std::back_inserter(m_text), format, std::forward<Arguments>(arguments)...);
        m_text += '\n';
    }

    void OpenNamespace(const std::string& name)
    {
        if (!name.empty())
            Line("\nnamespace {} {{", name);
    }

    void CloseNamespace(const std::string& name)
    {
        if (!name.empty())
            Line("\n}} // namespace {}", name);
    }

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace MessageGen
