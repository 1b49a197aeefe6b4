#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

/// A character and what the tags around it say.
struct MarkedCharacter {
    /// Stands for an inline sprite.
    static constexpr char32_t SPRITE = 0xFFFC;

    char32_t code = 0;
    std::optional<Color> color;
    float sizeFactor = 1; ///< Its size is the text's times this,
    float sizeOffset = 0; ///< plus this.
    float cellWidth = 0;  ///< If not 0, its width as a multiple of its size.
    int link = -1;        ///< An index into the names, as is the sprite.
    int sprite = -1;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruck = false;
};

/// A text with its tags read: <b>, <i>, <u>, <s>, <color=#rrggbb> or a colour's name, <size=20>, <size=+2>,
/// <size=80%>, <link="id">, <mspace=0.6em>, <noparse>, each with its closing tag; <br> and <sprite name="id">; and the
/// five entities of XML. Whatever is none of these is text.
struct MarkedText {
    static MarkedText Parse(std::string_view text);
    static MarkedText Literal(std::string_view text);

    /// Without tags and sprites.
    std::string PlainText() const;

    std::vector<MarkedCharacter> characters;
    std::vector<std::string> names;
};

} // namespace Engine
