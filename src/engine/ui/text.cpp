/*
 * Draws wrapped text, with an outline and shadow if asked, and keeps its rectangle in step with
 * it. A change of text, term or language goes through Show, which rebuilds the layout and drops
 * wrappedFor; wrapping then waits until a size or a painting asks for it. A change in what shows
 * goes through Refit, which just repaints a Shrink text but lays out a Grow text anew, since its
 * rectangle follows its characters.
 */
#include "engine/ui/text.h"

#include "engine/ui/brush.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kShrinkStep = 0.95f;
// Tested after a size has been tried, so the last try may lie a little below it: from 40 the steps
// end at about 7.75.
constexpr float kSmallestFontSize = 8;
/// From the top of a line down, in ems; it centres the capitals.
constexpr float kBaseline = 0.975f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text);
    fields.Add("term", term, NameKind::Term);
    fields.Add("fontSize", fontSize);
    fields.Add("align", align);
    fields.Add("fit", fit);
    fields.Add("maxWidth", maxWidth);
    fields.Add("outline", outline);
    fields.Add("shadow", shadow);
    fields.Add("outlineColor", outlineColor);

    if (!term.empty()) text = Translations::Of(term);
    layout = TextLayout(text, UI::Get().GetFont());
}

void Text::OnEnable() {
    Listen(Translations::OnLanguageChanged, &Text::Translate);
    // The language may have changed since Describe looked the term up. This comes before
    // Graphic::OnEnable so that the current text is what gets fitted.
    Translate();
    Graphic::OnEnable();
}

void Text::SetText(std::string_view newText) {
    term.clear();
    Show(newText);
}

void Text::SetTerm(std::string_view newTerm) {
    term = newTerm;
    Show(Translations::Of(term));
}

void Text::Translate() {
    if (!term.empty()) Show(Translations::Of(term));
}

void Text::Show(std::string_view newText) {
    if (text == newText) return Reveal(kAll);
    text = newText;
    layout = TextLayout(text, UI::Get().GetFont());
    // The room may be the same as before, and Wrap would then skip the new layout, whose
    // characters have no places yet.
    wrappedFor.reset();
    revealed = kAll;
    Refit();
}

Tween Text::Typewrite(Owner owner, std::string_view newText, float seconds) {
    SetText(newText);
    Reveal(0);
    // Wrap places all characters whatever the value of revealed, so lines stay put while typing.
    // Halfway through 12 characters, 6 show.
    const auto type = [this](float t) { Reveal(RoundToInt(t * layout.Characters().size())); };
    return Tween::Fraction(owner, seconds, type).WithEase(Ease::Linear).WithTarget(this);
}

void Text::Reveal(size_t count) {
    if (std::exchange(revealed, count) != count) Refit();
}

int Text::VisibleCount() const {
    return static_cast<int>(std::min(revealed, layout.Characters().size()));
}

void Text::Refit() {
    if (fit == TextFit::Shrink) return MarkPaintStale();
    LayOut();
    MarkLayoutStale();
}

void Text::Fit() {
    if (fit == TextFit::Grow) Resize(ShownSize());
}

void Text::Wrap() {
    const Vec2 room = fit == TextFit::Grow ? Vec2(maxWidth, kInfinity) : Size();
    if (std::exchange(wrappedFor, room) == room) return;

    // The layout measures in ems, so the room is divided by the letter size: 400 units are 10 ems
    // at size 40, and about 10.5 at the next size, 38. Grow stops after the first try, at
    // fontSize.
    for (shownFontSize = fontSize;; shownFontSize *= kShrinkStep) {
        const bool fits =
            layout.Wrap(room.x / shownFontSize) && layout.Size().y * shownFontSize <= room.y;
        if (fits || fit == TextFit::Grow || shownFontSize <= kSmallestFontSize) return;
    }
}

float Text::ShownFontSize() {
    Wrap();
    return shownFontSize;
}

Vec2 Text::ShownSize() {
    Wrap();
    return layout.Size(revealed) * shownFontSize;
}

void Text::Paint(Brush& brush) {
    const float em = ShownFontSize();
    const Vec2 fraction = FractionOf(align);
    // A rectangle that grows is only as large as what shows, so that is what must be aligned.
    const std::vector<float> widths = layout.LineWidths(fit == TextFit::Grow ? revealed : kAll);
    // Two lines at size 40 are 100 high, so centred text starts 50 above the middle, and text at
    // the top is not shifted at all.
    const Vec2 topCenter = LocalRect().At(fraction) +
                           Vec2(0, (1 - fraction.y) * widths.size() * TextLayout::kLineHeight * em);

    const auto paintPass = [&](float thickness, float drop, bool isOutline) {
        for (size_t i = 0; i < layout.Characters().size(); ++i) {
            const TextLayout::Character& character = layout.Characters()[i];
            if (character.code <= ' ') continue;
            const Glyph& glyph =
                UI::Get().GetFont().Render(character.code, em * brush.PixelsPerUnit(), thickness);
            // Those still to be typed are rendered too, so that the atlas changes only once.
            if (i >= revealed) continue;
            // Blanks and hidden characters must have been skipped by now, as their line may lie
            // beyond the end of widths.
            const Vec2 pen =
                topCenter + em * Vec2(character.x - widths[character.line] * fraction.x,
                                      -character.line * TextLayout::kLineHeight - kBaseline - drop);
            const Color color = isOutline ? outlineColor : character.color.value_or(GetColor());
            // The widget's own alpha is a factor in each pass, so fading it fades the outline and
            // shadow too.
            brush.Draw(glyph.patch, {pen + glyph.area.min * em, pen + glyph.area.max * em},
                       color.WithAlpha(GetColor().a * (isOutline ? outlineColor.a : 1)));
        }
    };
    // Later passes cover earlier ones, so the letters themselves come last.
    if (shadow > 0) paintPass(outline, shadow, true);
    if (outline > 0) paintPass(outline, 0, true);
    paintPass(0, 0, false);
}
