#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/render/draw_list.h"

class Camera;
class Environment;
class Outline;
class Painter;
class ParticleSystem;
class Renderer;
class Vignette;

/// The components of one type that are enabled, in the order in which they were.
template <class T>
class Roster {
public:
    /// Until it is next disabled.
    void Add(T& component) {
        if (entries.size() == entries.capacity()) Prune();
        entries.emplace_back(component.WhileEnabled(), &component);
    }
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (const auto& [enabled, component] : entries) {
            if (enabled.IsAlive()) all.push_back(component);
        }
        return all;
    }
    T* Latest() {
        while (!entries.empty() && !entries.back().first.IsAlive()) entries.pop_back();
        return entries.empty() ? nullptr : entries.back().second;
    }

private:
    void Prune() {
        std::erase_if(entries, [](const auto& entry) { return !entry.first.IsAlive(); });
        entries.reserve(entries.size() * 2);
    }

    std::vector<std::pair<Lifetime, T*>> entries;
};

/// Everything that there is to draw.
struct Stage {
    Roster<Renderer> scenery;
    uint32_t sceneryVersion = 0;  ///< Changes whenever `scenery` does.
    Roster<Renderer> renderers;   ///< Those that are not scenery.
    Roster<ParticleSystem> particleSystems;
    Roster<Outline> outlines;
    Roster<Camera> screenCameras;
    Roster<Camera> textureCameras;
    Roster<Environment> environments;
    Roster<Vignette> vignettes;
};

enum class Quality {
    Automatic,  ///< Fine on real hardware, fast on a software renderer.
    Fast,
    Fine,  ///< Multisampled, with softer shadows and more small things in the distance.
};

struct FrameStatistics {
    int drawCalls = 0;  ///< Of all passes.
    int triangles = 0;  ///< In the main camera's view, whichever way they face.
};

/// Draws the scene when asked to. Until then it needs no window and no graphics driver, and
/// drawing changes nothing that the game can observe but the pixels of a picture it takes.
class Graphics : public System<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Draws the frame into the window; off screen, at the Display's size, if there is none.
    static void Draw();
    /// Draws the frame and reads it back.
    static std::unique_ptr<Texture> Screenshot();
    /// What `camera` sees. Blank in a run that has never drawn.
    static std::unique_ptr<Texture> Photograph(const Camera& camera);
    /// Compiles every shader now, so that none holds up a later frame. Nothing without a window.
    static void WarmUpShaders();
    static void SetQuality(Quality quality);
    /// The quality that frames are drawn at, which is never Automatic once drawing has begun.
    static Quality DrawnQuality();
    /// Of the last frame drawn.
    static FrameStatistics Statistics();

    /// Raised for each frame drawn. Handlers append their lists; on the screen, later ones cover
    /// earlier ones.
    Event<std::vector<DrawList>&> collectingDrawLists;
    Stage stage;

private:
    Painter& GetPainter();
    void DrawFrame(bool offScreen);

    Quality quality = Quality::Automatic;
    std::unique_ptr<Painter> painter;
};
