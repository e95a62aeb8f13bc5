#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

class Font;

/// UTF-8 text broken into lines. Lengths are in ems, so one layout serves any size of letter.
/// `<color=#rrggbb>` and `</color>` colour a stretch, and count as no characters.
class TextLayout {
public:
    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        float advance = 0;
        float x = 0;  ///< From the start of its line.
        int line = 0;
    };

    static constexpr float kLineHeight = 1.25f;

    TextLayout() = default;
    TextLayout(std::string_view text, Font& font);

    /// Breaks at spaces. Answers false if a word was longer than `width` and had to be split.
    bool Wrap(float width);

    const std::vector<Character>& Characters() const { return characters; }
    /// The width of each line that the first `count` characters reach, without trailing spaces.
    std::vector<float> LineWidths(size_t count) const;
    Vec2 Size(size_t count) const;
    Vec2 Size() const { return Size(characters.size()); }

private:
    std::vector<Character> characters;
};
