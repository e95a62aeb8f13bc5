/*
 * Play gives each piece its random values once and starts a tween of `progress`; Paint then works
 * out every position from the elapsed time, so nothing is stepped from frame to frame. Nothing is
 * drawn before the first Play or once the flight has ended.
 */
#include "engine/ui/confetti.h"

#include "engine/base/random.h"
#include "engine/ui/brush.h"

void Confetti::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Require("sprite", sprite);
    fields.Add("colors", colors);
    fields.Add("count", count);
    fields.Add("pieceSize", pieceSize);
    fields.Add("speed", speed);
    fields.Add("gravity", gravity);
    fields.Add("seconds", seconds);
}

void Confetti::Play() {
    pieces.clear();
    for (int i = 0; i < count; ++i) {
        pieces.push_back({Random::InsideUnitCircle() * speed, Random::Range(4.0f, 14.0f),
                          Random::Range(0.6f, 1.2f) * pieceSize});
    }
    // A flight still under way would go on writing `progress` beside the new one.
    flight.Kill();
    flight = Tween::Fraction(this, seconds, [this](float t) { SetLook(progress, t); })
                 .WithEase(Ease::Linear)
                 .OnRealTime();
}

void Confetti::Paint(Brush& brush) {
    if (progress >= 1) return;
    constexpr float kDrag = 3;
    const float time = progress * seconds;
    // Alpha is 1 at progress 0.7, 0.5 at 0.85 and 0 at the end.
    const float alpha = InverseLerp(1, 0.7f, progress);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const Vec2 center =
            piece.velocity * BlendFactor(kDrag, time) / kDrag - Vec2(0, gravity * time * time / 2);
        // Only the width follows the cosine, so a piece seems to turn about its upright axis.
        const Vec2 half = Vec2(std::abs(std::cos(piece.flutter * time)), 1) * piece.size * 0.5f;
        const Color color = colors.empty() ? kWhite : colors[i % colors.size()];
        brush.Draw(sprite->GetPatch(), {center - half, center + half}, color.WithAlpha(alpha));
    }
}
