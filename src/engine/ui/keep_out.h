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

/// Marks a box in the world, such as the hero's body, that the same pictures stay clear of where
/// the main camera sees it, so that a bubble does not hide him. Not while any of it lies behind
/// the camera's near plane: pulled in against him, the camera sees on past him, and a box that
/// filled the view would push a bubble off the screen.
class WorldKeepOut final : public Component {
public:
    void Describe(Fields& fields) override;
    /// In pixels, y up; none while it is not wholly in front of the main camera.
    std::optional<Rect> ScreenRect() const;

private:
    void OnEnable() override;

    /// Metres, in its object's frame.
    Vec3 size{1};
    Vec3 center{0};
    /// With all of the view above it, up to the top of the screen: over the hero's head, a bubble
    /// whose tail pointed down at him was read as his own.
    bool withTheViewAbove = false;
};
