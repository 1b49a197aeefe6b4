#pragma once

namespace Engine {

/// What may be typed into a field. Passwords and PINs are shown as dots.
enum class TextContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};

} // namespace Engine
