#pragma once

#include "engine/ui/text/TextBlock.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Label;
}

namespace Veltrix::Platform::CrossGameSocial {

/// Shortens a text to a number of lines of a label, with a suffix where it was cut: at the end of left-to-right text,
/// at the start of shaped right-to-left text (its visual end).
class TruncateTextUtil {
public:
    static constexpr std::string_view DefaultSuffix = "...";
    static constexpr int DefaultMaxLines = 1;

    /// How a label sets texts.
    struct Setter {
        /// The characters that take places, one for each.
        std::function<MarkedText(std::string_view text)> mark;
        /// Wrapped at the width (none: on one line).
        std::function<TextBlock(std::string_view text, std::optional<float> width)> layOut;
    };

    /// The text itself when it fits, else the shortened text. The label takes the text, and a line spacing of the
    /// sign its direction needs. The label's rectangle must be laid out; maxLines must be at least 1.
    static std::string GetText(Label& label, const std::string& labelText,
                               std::optional<std::string> suffix = std::nullopt,
                               std::optional<int> maxLines = std::nullopt);
    /// The same for a label that is `width` wide and sets texts as `setter` does.
    static std::string GetText(const Setter& setter, float width, const std::string& labelText,
                               const std::string& suffix, int maxLines);
};

} // namespace Veltrix::Platform::CrossGameSocial
