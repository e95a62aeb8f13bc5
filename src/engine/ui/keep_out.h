#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

/// Marks a part of a screen, such as a piece of the HUD, that the pictures in the world which keep
/// out of marked parts (`WorldCanvas` `keepOutOfMarked`) stay clear of, for as long as it shows
/// and wherever it moves: its own widget and every widget under it that shows, at the size that it
/// is laid out, whatever an animation does to its own scale.
class KeepOut final : public Component {
public:
    /// In pixels, y up; none while nothing of it shows.
    std::optional<Rect> ScreenRect() const;

private:
    void OnEnable() override;
};
