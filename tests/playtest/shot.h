#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "game/game.h"
#include "support/harness.h"

class NPCBody;

/// How to set up one picture. The files under `tests/playtest/tour/` map names to these.
struct Shot {
    /// A template or, if there is none at that path, a model.
    struct Prop {
        void Describe(Fields& fields);

        std::string path;
        Vec3 position = kZero;
        float yaw = 0;
    };

    /// What the player does next, after the taps.
    struct Step {
        void Describe(Fields& fields);

        Vec2 look{0, 0};        ///< As `look`.
        std::vector<Key> keys;  ///< Held down for `seconds`.
        float seconds = 0.5f;
        std::vector<Key> tap;  ///< Then pressed once each.
    };

    enum class Popup { Offer, Rating };

    /// One beat of a scene that Quilo plays through the stick and the keys, as a player would.
    /// Its parts come in this order: a walk, strikes, a wait and a picture. People and animals
    /// are named by a part of their brain's class, as in `album`.
    struct Move {
        void Describe(Fields& fields);

        std::optional<Vec3> go;  ///< Walks there.
        /// Runs at the nearest one who is on his feet and punches him until he is down.
        std::string strike;
        float wait = 0;  ///< Seconds with his hands off; with `until`, the longest wait.
        /// Waits until somebody's state is of this class; with a leading "!", until nobody's is.
        std::string until;
        std::string picture;  ///< Takes one by this name...
        std::string of;  ///< ...from beside the nearest of these, else through the game's eyes.
    };

    void Describe(Fields& fields);
    /// Whether it leaves the scene as it found it, for the next shot to use.
    bool OnlyLooks() const {
        return stage.empty() && place.empty() && !HasVisitor() && show.empty() && click.empty() &&
               tap.empty() && language.empty() && !popup && !quest && !completed && !newPlayer &&
               !hero;
    }

    bool HasVisitor() const { return !wear.empty() || awake || walkTo || visitorAt || bystander; }

    std::string scene = kGameScene;
    /// Instead of the scene: these templates or models side by side on a lawn, each scaled to the
    /// same size. "items/*" is the whole folder.
    std::vector<std::string> stage;
    float yaw = 20;  ///< How far those on the stage are turned from facing the camera.

    std::optional<int> quest;  ///< The index of the running quest; else the first.
    bool completed = false;    ///< All its steps are done.
    bool newPlayer = false;    ///< There is no save, and so the tutorial runs.
    std::string language;      ///< By its own name.
    std::vector<Prop> place;
    /// Items for a new visitor to wear, who stands under `at` and faces -z.
    std::vector<std::string> wear;
    std::optional<Vec3> visitorAt;  ///< Where that visitor stands, if not under `at`.
    bool awake = false;             ///< That visitor keeps his brain, and so acts for himself.
    std::optional<Vec3> walkTo;     ///< Where that visitor walks, at a visitor's pace.
    std::optional<Vec3> bystander;  ///< Where a second one stands still, bare and facing -z.
    std::optional<Vec4> hero;       ///< Where Quilo stands, and his yaw. The next three need it.
    std::string hold;               ///< An item in his hand; "items/*" is a shot of each.
    /// Dragged across the look pad, in pixels with y up, as a player turns the camera and tilts
    /// Quilo's gaze with it.
    Vec2 look{0, 0};
    std::vector<Key> keys;  ///< Held down from then on.
    std::vector<Key> tap;   ///< Pressed once each, after the clicks.
    /// Instead of a strip of `frames`: a picture before the taps, one after them and one after
    /// each of these, `every` seconds after each.
    std::vector<Step> then;
    std::optional<Popup> popup;      ///< Opened without waiting for its turn.
    std::vector<std::string> show;   ///< Paths of objects to activate.
    std::vector<std::string> click;  ///< Paths of widgets to tap in turn, `seconds` apart.
    float seconds = 0.5f;            ///< How long the game runs before the picture.
    /// More than one makes a strip of pictures side by side, `every` seconds apart.
    int frames = 1;
    float every = 0.25f;

    /// Instead of one picture, one at each of these that asks for one.
    std::vector<Move> moves;

    /// Instead of one picture, one of each thing that a brain of this class (an NPC's or
    /// a farm animal's) is seen doing within `seconds`, from `distance` in front of it.
    std::string album;
    int which = 0;  ///< Counting those of the class in the order of the scene.
    float distance = 3.5f;

    /// With `from`, a camera of its own looks at `at` and the screens are left out.
    std::optional<Vec3> from;
    Vec3 at = kZero;
    float fieldOfView = 55;
    Vec2 size{1280, 720};
};

/// Takes shots, starting the game afresh whenever one needs it.
class Photographer {
public:
    Photographer(Harness& game, Quality quality) : game(game), quality(quality) {}

    std::unique_ptr<Texture> Take(Shot shot);
    /// A picture of each thing that the album's subject does, by what it is doing.
    std::vector<std::pair<std::string, std::unique_ptr<Texture>>> TakeAlbum(const Shot& shot);
    /// The pictures of the shot's moves, by name. A move that does not come off says so in
    /// `missed` and ends the play.
    std::vector<std::pair<std::string, std::unique_ptr<Texture>>> Play(const Shot& shot);

    std::vector<std::string> missed;

private:
    void Start(const Shot& shot);
    /// One picture through the camera, or the screen if there is none; or a strip of them,
    /// each after `before` has been called with its number.
    std::unique_ptr<Texture> Capture(int frames, Camera* camera,
                                     const std::function<void(int)>& before);
    /// A strip of one picture before the taps, one after them and one after each step.
    std::unique_ptr<Texture> Storyboard(const Shot& shot, Camera* camera);
    std::unique_ptr<Texture> Capture(Camera* camera);
    void DressVisitor(const Shot& shot);
    /// Arriving there and facing -z, with nothing on and a brain only if `awake`.
    NPCBody& Admit(Vec3 at, bool awake);
    void Act(const Shot::Step& step);
    void Look(Vec2 drag);
    void DirectHero(const Shot& shot);
    Object& Make(const std::string& path);
    /// Also aims `shot` at it, unless that has a pose.
    void BuildStage(Shot& shot);

    Harness& game;
    Quality quality;
    std::string untouchedScene;
};

/// A main camera at `from`, until its object is deactivated.
Camera& LookFrom(Vec3 from, Vec3 at, float fieldOfView);
