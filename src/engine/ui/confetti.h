#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

/// Particles for a screen: a burst of sprites from its pivot, which tumble, fall and fade.
class Confetti final : public Widget {
public:
    void Describe(Fields& fields) override;

    void Play();
    bool IsPlaying() const { return flight.IsActive(); }

    void Paint(Brush& brush) override;

private:
    struct Piece {
        Vec2 velocity;
        float flutter;
        float size;
    };

    Asset<Sprite> sprite;
    std::vector<Color> colors{kWhite};
    int count = 30;
    float pieceSize = 36;
    float speed = 900;
    float gravity = 500;
    float seconds = 1.3f;

    std::vector<Piece> pieces;
    Tween flight;
    float progress = 1;
};
