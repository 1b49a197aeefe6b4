#pragma once

#include <string>

namespace Engine {

/// The system clipboard's text.
class IClipboard {
public:
    virtual ~IClipboard() = default;

    /// Empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

} // namespace Engine
