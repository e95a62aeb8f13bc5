/*
 * Turns tagged UTF-8 into characters and places them on lines. The constructor takes out the tags
 * and records the colour and advance of each character; x and line mean nothing until Wrap has set
 * them, and Wrap may be run again for another width. LineWidths and Size then read those places.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <charconv>

#include "engine/ui/font.h"

namespace {

// Needs a text that is not empty. The leading ones of the first byte give the length, held between
// 1 and what is left, so a sequence that is cut off does not read past the end. The bytes C3 A9
// give 3 << 6 | 0x29, which is 0xE9.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    const size_t length = std::clamp<size_t>(std::countl_one(first), 1, text.size());
    char32_t code = length == 1 ? first : first & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) code = code << 6 | (next & 0x3f);
    text.remove_prefix(length);
    return code;
}

// A tag that does not match in full stays in the text and becomes ordinary characters. Closing
// goes back to no colour, not to an outer one, so tags do not nest.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view kOpen = "<color=#";
    constexpr std::string_view kClose = "</color>";
    constexpr size_t kOpenEnd = kOpen.size() + 6;
    if (text.starts_with(kClose)) {
        color.reset();
        text.remove_prefix(kClose.size());
        return true;
    }
    if (!text.starts_with(kOpen) || text.size() <= kOpenEnd || text[kOpenEnd] != '>') return false;

    unsigned rgb = 0;
    const char* end = text.data() + kOpenEnd;
    if (std::from_chars(text.data() + kOpen.size(), end, rgb, 16).ptr != end) return false;
    color = Color{(rgb >> 16) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f};
    text.remove_prefix(kOpenEnd + 1);
    return true;
}

bool IsBlank(const TextLayout::Character& character) {
    return character.code == ' ' || character.code == '\n';
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font) {
    std::optional<Color> color;
    while (!text.empty()) {
        if (TakeTag(text, color)) continue;
        const char32_t code = TakeCharacter(text);
        characters.push_back({code, color, font.Advance(code)});
    }
}

// When a word overflows, goes back to its start and places it again on the next line. At width 5
// with advances of 1, "abc defg" breaks before the d, while "abcdefg" is split before the f.
bool TextLayout::Wrap(float width) {
    bool wordsAreWhole = true;
    int line = 0;
    float x = 0;
    size_t lineStart = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i < characters.size();) {
        Character& character = characters[i];
        // Blanks may hang over the edge. The first character of a line is taken however wide it
        // is, or the loop would never end.
        const bool overflows =
            !IsBlank(character) && i > lineStart && x + character.advance > width;
        if (overflows) {
            wordsAreWhole &= wordStart > lineStart;
            if (wordStart > lineStart) i = wordStart;
        } else {
            character.x = std::exchange(x, x + character.advance);
            character.line = line;
            ++i;
            if (IsBlank(character)) wordStart = i;
        }
        if (overflows || character.code == '\n') {
            ++line;
            x = 0;
            lineStart = i;
        }
    }
    return wordsAreWhole;
}

std::vector<float> TextLayout::LineWidths(size_t count) const {
    // One line to start with gives an empty text a height, and Size a maximum to find.
    std::vector<float> widths(1);
    for (const Character& character :
         std::span(characters).first(std::min(count, characters.size()))) {
        if (IsBlank(character)) continue;
        // Lines that hold nothing but blanks get width 0 here once a later line has a letter; at
        // the end of the text they are not counted.
        widths.resize(character.line + 1);
        widths.back() = character.x + character.advance;
    }
    return widths;
}

Vec2 TextLayout::Size(size_t count) const {
    const std::vector<float> widths = LineWidths(count);
    return {std::ranges::max(widths), widths.size() * kLineHeight};
}
