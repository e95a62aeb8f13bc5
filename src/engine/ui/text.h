#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

enum class TextFit {
    Shrink,  ///< Wraps at its rectangle, and takes smaller letters if it would still not fit.
    Grow     ///< Wraps at `maxWidth`, and sizes its rectangle to the characters that show.
};

/// Shows a fixed `text`, or the translation of a `term` in whatever the language is.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Shows all of it at once, in place of any term.
    void SetText(std::string_view newText);
    void SetTerm(std::string_view newTerm);
    /// Sets the text and reveals it a character at a time, without words jumping between lines.
    /// Linear, with the text as its target.
    Tween Typewrite(Owner owner, std::string_view newText, float seconds);
    /// How many characters show; tags are none.
    int VisibleCount() const;

    /// After any shrinking.
    float ShownFontSize();
    /// Of the characters that show.
    Vec2 ShownSize();

    void Paint(Brush& brush) override;

private:
    static constexpr size_t kAll = std::numeric_limits<size_t>::max();

    void OnEnable() override;
    void Fit() override;
    void Translate();
    void Show(std::string_view newText);
    void Reveal(size_t count);
    void Refit();
    void Wrap();

    std::string text;
    std::string term;
    float fontSize = 40;
    Anchor align = Anchor::Center;
    TextFit fit = TextFit::Shrink;
    float maxWidth = kInfinity;
    float outline = 0;  ///< In ems.
    float shadow = 0;   ///< How far a copy of the outline drops, in ems.
    Color outlineColor = kBlack;

    TextLayout layout;
    std::optional<Vec2> wrappedFor;
    float shownFontSize = 0;
    size_t revealed = kAll;
};
