/*
 * Takes pictures of the running game as a Shot describes them: stills, strips of frames, albums of
 * what one character does, and scenes played out move by move. Take, TakeAlbum and Play bring the
 * game to where the shot begins, let it run, and end in Capture. Take may go on in the scene of
 * the shot before, which untouchedScene keeps track of, while the other two restart the game and
 * clear it. Cameras set up for a picture are switched off after it, so that they do not serve the
 * next one.
 */
#include "playtest/shot.h"

#include <cxxabi.h>

#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/platform/files.h"
#include "engine/render/environment.h"
#include "game/animals/farm/animal_brain.h"
#include "game/animals/farm/animal_brain_config.h"
#include "game/core/data_manager.h"
#include "game/core/quest_events.h"
#include "game/core/tutorial_flags.h"
#include "game/core/ui_manager.h"
#include "game/monetization/ui_rating.h"
#include "game/monetization/ui_show_ads.h"
#include "game/npc/equipment_slot.h"
#include "game/npc/npc_brain.h"
#include "game/people/visitors/visitor_spawner.h"
#include "game/quests/quest_manager.h"
#include "support/hero.h"
#include "support/walker.h"

namespace {

std::vector<std::string> Expand(const std::vector<std::string>& patterns) {
    std::vector<std::string> paths;
    for (const std::string& pattern : patterns) {
        if (!pattern.ends_with("/*")) {
            paths.push_back(pattern);
            continue;
        }
        const std::string folder = pattern.substr(0, pattern.size() - 2);
        for (const std::string& name : Files::ListAssets("models/" + folder, ".glb")) {
            paths.push_back(folder + "/" + name + ".glb");
        }
    }
    return paths;
}

/// Scales `object` to fit a box one metre wide, which stands at `foot`.
void Fit(Object& object, Vec3 foot) {
    Bounds bounds;
    for (const Renderer* renderer : object.FindAllInChildren<Renderer>()) {
        bounds.Add(renderer->WorldBounds());
    }
    // With nothing to measure there is no scale to work out, so it is only placed half a metre up.
    if (bounds.IsEmpty()) return object.SetPosition(foot + kUp * 0.5f);
    const Vec3 size = bounds.Size();
    // The longest side becomes 1: a box of 2 by 4 by 1 gets the scale 0.25 and ends as 0.5 by 1 by
    // 0.25.
    const float scale = 1 / std::max({size.x, size.y, size.z});
    // The middle of the underside, which is to come down on `foot`.
    const Vec3 base(bounds.Center().x, bounds.min.y, bounds.Center().z);
    object.SetLocalScale(object.LocalScale() * scale);
    // The origin need not lie at the base, and its offset shrinks with the object: 2 above the
    // base at a scale of 0.25 puts it 0.5 above `foot`.
    object.SetPosition(foot + (object.Position() - base) * scale);
}

void LayLawn() {
    constexpr Pixel kGrass{140, 200, 90};
    constexpr float kHalf = 200;
    // Static, because the renderer is given its address and goes on using it after this call.
    static const Mesh kLawn{.vertices = {{{-kHalf, 0, -kHalf}, kUp, kGrass},
                                         {{-kHalf, 0, kHalf}, kUp, kGrass},
                                         {{kHalf, 0, kHalf}, kUp, kGrass},
                                         {{kHalf, 0, -kHalf}, kUp, kGrass}},
                            .indices = {0, 1, 2, 0, 2, 3},
                            .parts = {{.count = 6}},
                            .bounds = {{-kHalf, 0, -kHalf}, {kHalf, 0, kHalf}}};
    Scene::Create("Lawn").Add<MeshRenderer>().SetMesh(&kLawn);
}

/// Without its namespaces.
std::string TypeName(const auto& object) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    // Without a readable name the raw one has to do. Either is copied here, before the buffer is
    // freed, and freeing null does nothing.
    std::string name = status == 0 ? readable : typeid(object).name();
    std::free(readable);
    // a::b::C gives C. Without a colon npos + 1 wraps round to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

/// Each text in an authored file, by its hash, to name the animation states that it mentions.
void CollectNames(const Data& data, std::map<uint32_t, std::string>& names) {
    // If two texts share a hash, the first one stays.
    if (data.IsScalar()) names.emplace(NameHash(data.AsText()).value, data.AsText());
    if (data.IsList()) {
        for (const Data& item : data.AsList()) CollectNames(item, names);
    }
    if (data.IsMap()) {
        for (const Data& entry : data.AsMap()) CollectNames(entry, names);
    }
}

/// The brains of the people and farm animals, in the order of the scene; with `className`, only
/// those whose class has it in its name.
std::vector<Component*> Brains(std::string_view className = {}) {
    std::vector<Component*> brains;
    for (Component* brain : Scene::FindAll<Component>()) {
        if (!dynamic_cast<NPCBrain*>(brain) && !dynamic_cast<AnimalBrain*>(brain)) continue;
        // An empty className is found in every name, so it lets all brains through.
        if (TypeName(*brain).find(className) != std::string::npos) brains.push_back(brain);
    }
    return brains;
}

/// Null while it is down or has nothing to do.
const INPCState* StateOf(const Component& brain) {
    if (const auto* person = dynamic_cast<const NPCBrain*>(&brain)) {
        return person->Fsm().ActiveState();
    }
    const auto* animal = dynamic_cast<const AnimalBrain*>(&brain);
    return animal ? animal->State() : nullptr;
}

/// What the album's subject is seen doing, and how to name it.
class Subject {
public:
    // `which` counts within the brains of that class name, from 0. Out of range it leaves the
    // subject without a brain, so Brain() has to be tested before use.
    Subject(std::string_view className, int which) {
        const std::vector<Component*> brains = Brains(className);
        if (which < 0 || which >= std::ssize(brains)) return;
        brain = brains[which];
        const auto* person = dynamic_cast<NPCBrain*>(brain.Get());
        animator = person ? &person->Body().Animator() : brain->Find<Animator>();
        // The animator tells only the hash of its state, so the texts come from the data file of
        // its graph.
        if (animator) CollectNames(Data::Load("data/" + animator->Graph().Path() + ".yaml"), names);
    }

    Component* Brain() const { return brain.Get(); }

    /// Its state and the animation that it plays; empty while it is down or has nothing to do.
    std::string Doing() const {
        const INPCState* state = brain ? StateOf(*brain) : nullptr;
        if (!state) return "";
        const auto name = names.find(animator ? animator->CurrentState().value : 0);
        // A state A that plays b gives A_b. If the hash belongs to no known text, it is just A.
        return TypeName(*state) + (name != names.end() ? "_" + name->second : "");
    }

private:
    // May become null during the watching, which is why the loop in TakeAlbum tests it each time.
    Ref<Component> brain;
    Ref<const Animator> animator;
    std::map<uint32_t, std::string> names;
};

/// How far a camera can go along `ray`, up to `length`, before something solid other than a part
/// of `subject` is in its way.
float ClearReach(const Ray& ray, float length, const Object& subject) {
    constexpr float kLens = 0.15f;  // Clear of the near plane.
    static const LayerMask kSolid =
        LayerMask::Named({"Default", "Ground", "Climbable", "Bars", "Animal", "Player", "NPC"});
    RayHit buffer[32];
    for (const RayHit& hit :
         Physics::SphereCastAll(buffer, ray, kLens, length, kSolid, Triggers::Ignore)) {
        // What it stands in, or its own legs and head, hide nothing.
        if (hit.distance > 0 && !hit.collider->GetObject().IsUnder(subject)) {
            // Stops a lens short of the obstacle: a hit at 1 metre leaves 0.85. One closer than
            // 0.15 gives 0 rather than a step backwards.
            return std::max(hit.distance - kLens, 0.0f);
        }
    }
    return length;
}

/// From ahead of it and well to one side, to see what it faces as well as its face. Whatever stands
/// in the way there at the camera's height, a wall, a cage, an elephant or a passer-by, sends the
/// camera round to another side, or else nearer.
Camera& LookFromBeside(const Component& subject, const Shot& shot) {
    // Ahead and to the side, in shares of the distance: the way wanted, the other side, nearer
    // the front, and from a little behind.
    constexpr Vec2 kWays[] = {{0.45f, 0.9f},  {0.45f, -0.9f}, {0.9f, 0.45f},
                              {0.9f, -0.45f}, {-0.2f, 1},     {-0.2f, -1}};
    // Flattened, so that a subject that leans or looks down does not tilt the camera's way.
    const Vec3 ahead = Flat(subject.Forward());
    const Vec3 side = Cross(kUp, ahead);
    // The point aimed at rises with the distance: at a distance of 4 it is 1 metre above the
    // subject's position.
    const Vec3 chest = subject.Position() + kUp * (shot.distance * 0.25f);
    // Level with the camera, over what only hides the feet: a fence, a trough, a counter.
    const Vec3 above = chest + kUp * 0.6f;
    // Where the camera stays if no way gives it any room.
    Vec3 eye = above;
    for (const Vec2 way : kWays) {
        const Vec3 offset = (ahead * way.x + side * way.y) * shot.distance;
        const Ray sight{above, Normalized(offset)};
        const float reach = ClearReach(sight, Length(offset), subject.GetObject());
        // Keeps the longest reach so far. Only a longer one replaces it, so of equal ways the
        // earlier stays.
        if (reach > Distance(eye, above)) eye = sight.At(reach);
        // The first way that is clear all along ends the search, so the camera comes nearer only
        // when all six are blocked.
        if (reach >= Length(offset)) break;
    }
    return LookFrom(eye, chest, shot.fieldOfView);
}

/// The nearest to `from` of the people and farm animals whose brain's class has `className` in
/// its name; with `standing`, of the people on their feet.
Component* Nearest(std::string_view className, Vec3 from, bool standing) {
    Component* nearest = nullptr;
    float best = kInfinity;
    for (Component* brain : Brains(className)) {
        const auto* person = dynamic_cast<const NPCBrain*>(brain);
        // With `standing` farm animals are left out as well, so what is returned is an NPCBrain or
        // null. Play relies on that for its cast.
        if (standing && (!person || person->IsKnockedOut())) continue;
        const float distance = Distance(brain->Position(), from);
        if (distance < best) {
            best = distance;
            nearest = brain;
        }
    }
    return nearest;
}

/// Whether a person or a farm animal is in a state of that class, by its own name.
bool SomebodyIs(std::string_view stateName) {
    for (const Component* brain : Brains()) {
        const INPCState* state = StateOf(*brain);
        if (!state) continue;
        // "A|B" is either.
        const std::string name = TypeName(*state);
        // Takes the names off the front one at a time: for "A|B" it compares A, drops "A|" and
        // compares B. Whole names have to match here, unlike in Brains. An empty text matches
        // nobody.
        for (std::string_view rest = stateName; !rest.empty();) {
            const size_t bar = std::min(rest.find('|'), rest.size());
            if (name == rest.substr(0, bar)) return true;
            // After the last name there is no bar, and bar + 1 would be one past the end.
            rest.remove_prefix(std::min(bar + 1, rest.size()));
        }
    }
    return false;
}

/// Punches him until he is down; false if he is not down within `patience` seconds.
bool Fell(Walker& walker, NPCBrain& target, double patience) {
    constexpr float kReach = 1.0f;
    constexpr double kBetweenPunches = 0.6;
    // Held by a Ref, as the victim may be gone before he is down; the loop then ends and the
    // answer is false.
    const Ref<NPCBrain> victim = target;
    const double start = Time::Now();
    while (victim && !victim->IsKnockedOut() && Time::Now() - start < patience) {
        // The chase gets only what is left of the patience: 15 seconds into 40 it may take 25
        // more.
        if (!walker.Chase(victim, kReach, patience - (Time::Now() - start))) break;
        walker.Punch(victim->Position());
        walker.Wait(kBetweenPunches);
    }
    return victim && victim->IsKnockedOut();
}

}  // namespace

void Shot::Move::Describe(Fields& fields) {
    fields.Add("go", go);
    fields.Add("strike", strike);
    fields.Add("wait", wait);
    fields.Add("until", until);
    fields.Add("picture", picture);
    fields.Add("of", of);
}

// Only the path is required, since a prop without one could not be made.
void Shot::Prop::Describe(Fields& fields) {
    fields.Require("path", path);
    fields.Add("position", position);
    fields.Add("yaw", yaw);
}

void Shot::Step::Describe(Fields& fields) {
    fields.Add("look", look);
    fields.Add("keys", keys);
    fields.Add("seconds", seconds);
    fields.Add("tap", tap);
}

// A new member of Shot has to be added here too before a shot's text can set it.
void Shot::Describe(Fields& fields) {
    fields.Add("scene", scene);
    fields.Add("stage", stage);
    fields.Add("yaw", yaw);
    fields.Add("quest", quest);
    fields.Add("completed", completed);
    fields.Add("newPlayer", newPlayer);
    fields.Add("language", language);
    fields.Add("place", place);
    fields.Add("wear", wear);
    fields.Add("visitorAt", visitorAt);
    fields.Add("awake", awake);
    fields.Add("walkTo", walkTo);
    fields.Add("bystander", bystander);
    fields.Add("hero", hero);
    fields.Add("hold", hold);
    fields.Add("look", look);
    fields.Add("keys", keys);
    fields.Add("tap", tap);
    fields.Add("then", then);
    fields.Add("popup", popup);
    fields.Add("show", show);
    fields.Add("click", click);
    fields.Add("seconds", seconds);
    fields.Add("frames", frames);
    fields.Add("every", every);
    fields.Add("moves", moves);
    fields.Add("album", album);
    fields.Add("which", which);
    fields.Add("distance", distance);
    fields.Add("from", from);
    fields.Add("at", at);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("size", size);
}

// Each call leaves another Tripod in the scene, and the caller has to switch it off after the
// picture. `from` and `at` must differ, or there is no direction to look in.
Camera& LookFrom(Vec3 from, Vec3 at, float fieldOfView) {
    Object& tripod = Scene::Create("Tripod");
    tripod.SetPose(from, LookRotation(at - from));
    Camera& camera = tripod.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

// The shot is a copy, because BuildStage fills in its camera when it has none.
std::unique_ptr<Texture> Photographer::Take(Shot shot) {
    // The running scene is used again only if this shot merely looks, and the last one merely
    // looked at the same scene.
    if (!shot.OnlyLooks() || shot.scene != untouchedScene) Start(shot);
    untouchedScene = shot.OnlyLooks() ? shot.scene : "";
    Display::SetSize(shot.size);

    if (!shot.stage.empty()) BuildStage(shot);
    for (const Shot::Prop& prop : shot.place) {
        Make(prop.path).SetPose(prop.position, FromEuler({0, prop.yaw, 0}));
    }
    // Quilo first, so that a visitor who arrives sees what he holds.
    if (shot.hero) DirectHero(shot);
    if (shot.HasVisitor()) DressVisitor(shot);
    if (shot.popup == Shot::Popup::Offer) UIManager::Ins().OpenUI<UIShowAds>();
    if (shot.popup == Shot::Popup::Rating) UIManager::Ins().OpenUI<UIRating>();
    for (const std::string& path : shot.show) game.Get(path).SetActive(true);
    // Comes after BuildStage, which may only just have set `from`. Without it the camera stays
    // null, and the picture shows the game's own view.
    const Ref<Camera> camera =
        shot.from ? &LookFrom(*shot.from, shot.at, shot.fieldOfView) : nullptr;
    game.Run(shot.seconds);
    for (const std::string& path : shot.click) {
        game.Click(game.Get<Component>(path));
        // The wait is repeated after each click: two clicks with 1 second make 3 seconds in all,
        // counting the run before them.
        game.Run(shot.seconds);
    }
    std::unique_ptr<Texture> picture;
    if (shot.then.empty()) {
        // In a plain strip the taps come before the first frame, whereas Storyboard shows one
        // frame without them.
        for (const Key key : shot.tap) game.TapKey(key);
        picture = Capture(shot.frames, camera.Get(), [&](int) { game.Run(shot.every); });
    } else {
        picture = Storyboard(shot, camera.Get());
    }
    if (camera) camera->GetObject().SetActive(false);
    return picture;
}

// Looks at one character every quarter of a second and takes one picture of each new thing that it
// does, once it has kept at it on the spot for long enough. The name of what it does names the
// picture. If there is no such character, the list is empty.
std::vector<std::pair<std::string, std::unique_ptr<Texture>>> Photographer::TakeAlbum(
    const Shot& shot) {
    constexpr double kLook = 0.25;
    constexpr float kSettled = 0.05f;  ///< Metres moved in a look, below which it is at work.
    constexpr double kAtWork = 1;      ///< Seconds of that before the picture.
    constexpr double kSettling = 1;    ///< For the park's people to be lent out and start.

    Start(shot);
    // What it leaves is no longer the scene as it was loaded.
    untouchedScene.clear();
    Display::SetSize(shot.size);
    game.Run(kSettling);
    const Subject subject(shot.album, shot.which);
    std::vector<std::pair<std::string, std::unique_ptr<Texture>>> pictures;
    if (!subject.Brain()) return pictures;

    std::set<std::string> taken;
    std::string doing;
    double settledFor = 0;
    Vec3 was = subject.Brain()->Position();
    for (double time = 0; time < shot.seconds && subject.Brain(); time += kLook) {
        game.Run(kLook);
        const Vec3 is = subject.Brain()->Position();
        const std::string now = subject.Doing();
        // The look that first sees a new doing counts as 0, and the next four bring 0.25, 0.5,
        // 0.75 and 1, which is when the picture is taken. A change, or a move of 5 cm or more
        // between looks, starts it over.
        settledFor = now == doing && Distance(is, was) < kSettled ? settledFor + kLook : 0;
        doing = now;
        was = is;
        if (doing.empty() || taken.contains(doing) || settledFor < kAtWork) continue;

        Camera& camera = LookFromBeside(*subject.Brain(), shot);
        pictures.emplace_back(doing, Capture(&camera));
        camera.GetObject().SetActive(false);
        // Marked only once it is pictured, so a doing that was broken off too early gets another
        // chance later.
        taken.insert(doing);
    }
    return pictures;
}

// Plays the moves in order, each with its walk, its strike, its wait and its picture. The first
// part that fails puts a reason into `missed` and ends the play. The pictures taken until then are
// still returned, with a last one of the place where it stopped.
std::vector<std::pair<std::string, std::unique_ptr<Texture>>> Photographer::Play(const Shot& shot) {
    constexpr float kWithin = 0.6f;
    constexpr double kPatience = 40;
    Start(shot);
    untouchedScene.clear();
    missed.clear();
    Display::SetSize(shot.size);
    if (shot.hero) DirectHero(shot);
    game.Run(shot.seconds);
    std::vector<std::pair<std::string, std::unique_ptr<Texture>>> pictures;
    Walker walker(game);
    const Hero hero(game);
    for (const Shot::Move& move : shot.moves) {
        const std::string beat = move.picture.empty() ? "the move before the end" : move.picture;
        if (move.go && !walker.WalkTo(*move.go, kWithin, kPatience)) {
            missed.push_back(
                fmt::format("did not get to ({}, {}) for {}", move.go->x, move.go->z, beat));
            break;
        }
        Ref<Component> struck;
        if (!move.strike.empty()) {
            // The cast holds because Nearest is asked for people on their feet, and so gives an
            // NPCBrain or null.
            auto* victim = static_cast<NPCBrain*>(Nearest(move.strike, hero.Position(), true));
            struck = victim;
            if (!victim || !Fell(walker, *victim, kPatience)) {
                missed.push_back(fmt::format("did not fell a {} for {}", move.strike, beat));
                break;
            }
        }
        // "A" waits until somebody is in state A, and "!A" until nobody is. With "!A|B" nobody may
        // be in either.
        const bool none = move.until.starts_with('!');
        const std::string_view state = std::string_view(move.until).substr(none ? 1 : 0);
        const bool came =
            game.RunUntil([&] { return !state.empty() && SomebodyIs(state) != none; }, move.wait);
        // Without a state to wait for, the condition above never holds and the whole wait passes,
        // which is no miss. With one, the wait is the longest that it may take.
        if (!state.empty() && !came) {
            missed.push_back(fmt::format("waited in vain for {} for {}", move.until, beat));
            break;
        }
        if (move.picture.empty()) continue;
        // The one just struck is preferred if its class fits, as another of that class may stand
        // nearer to the hero.
        const bool ofStruck = struck && TypeName(*struck).find(move.of) != std::string::npos;
        const Component* subject = move.of.empty() ? nullptr
                                   : ofStruck      ? struck.Get()
                                                   : Nearest(move.of, hero.Position(), false);
        if (!move.of.empty() && !subject) {
            missed.push_back(fmt::format("saw no {} for {}", move.of, beat));
            break;
        }
        const Ref<Camera> camera = subject ? &LookFromBeside(*subject, shot) : nullptr;
        pictures.emplace_back(move.picture, Capture(camera.Get()));
        if (camera) camera->GetObject().SetActive(false);
    }
    // What stopped him.
    if (!missed.empty()) pictures.emplace_back("missed", Capture(nullptr));
    return pictures;
}

// The first frame shows the start, the second follows the taps, and each further one follows a
// step: three steps make five frames.
std::unique_ptr<Texture> Photographer::Storyboard(const Shot& shot, Camera* camera) {
    const auto act = [&](int frame) {
        if (frame == 1) {
            for (const Key key : shot.tap) game.TapKey(key);
        } else {
            // Frame 2 plays step 0. The start frame never gets here, as Capture calls `before`
            // from frame 1 on.
            Act(shot.then[frame - 2]);
        }
        game.Run(shot.every);
    };
    return Capture(static_cast<int>(shot.then.size()) + 2, camera, act);
}

// Puts the frames side by side in one texture. The size is read once, so `before` must not change
// the display's size.
std::unique_ptr<Texture> Photographer::Capture(int frames, Camera* camera,
                                               const std::function<void(int)>& before) {
    if (frames <= 1) return Capture(camera);

    const Vec2 size = Display::Size();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    auto strip = std::make_unique<Texture>(width * frames, height);
    std::span<Pixel> into = strip->EditPixels();
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) before(frame);
        const std::unique_ptr<Texture> picture = Capture(camera);
        for (int y = 0; y < height; ++y) {
            // A row of the strip holds that row of every frame. With 3 frames 100 wide, row 2 of
            // frame 1 goes to (2 * 3 + 1) * 100 = 700.
            std::ranges::copy(picture->Pixels().subspan(y * width, width),
                              into.begin() + (y * frames + frame) * width);
        }
    }
    return strip;
}

std::unique_ptr<Texture> Photographer::Capture(Camera* camera) {
    // Without a camera of its own the picture keeps the screens, as a player sees them.
    if (!camera) return Graphics::Screenshot();
    // The subscription is tied to this scope, which lasts through the screenshot below; later
    // pictures get their screens back.
    const Scope hidingScreens;
    Graphics::Get().collectingDrawLists.Subscribe(hidingScreens, [](std::vector<DrawList>& lists) {
        std::erase_if(lists, [](const DrawList& list) { return !list.toWorld; });
    });
    return Graphics::Screenshot();
}

NPCBody& Photographer::Admit(Vec3 at, bool awake) {
    Object& arrival = Scene::Create("Arrival");
    arrival.SetPose(Flat(at), AngleAxis(180, kUp));
    NPCBody& body = VisitorSpawner::Ins().SpawnAt(arrival)->Body();
    // The game runs on before the equipment is taken and the brain is set, so that both act on a
    // visitor who has already arrived.
    game.Step(2);
    body.ReturnAllEquipmentToPool();
    body.Brain()->SetEnabled(awake);
    return body;
}

void Photographer::DressVisitor(const Shot& shot) {
    // The bystander's brain is always off, whatever the shot says about being awake.
    if (shot.bystander) Admit(*shot.bystander, false);
    NPCBody& body = Admit(shot.visitorAt.value_or(shot.at), shot.awake);
    for (const std::string& path : shot.wear) {
        ItemBase& item = *Make(path).Find<ItemBase>();
        for (FittedSlot* slot : body.GetObject().FindAllInChildren<FittedSlot>()) {
            // The first slot that accepts the item keeps it. What no slot accepts is forced into
            // the hand below.
            if (slot->TryEquip(item)) break;
        }
        if (!item.IsEquipped()) body.GetEquipmentSlot(EquipmentSlotType::Hand)->ForceEquip(item);
    }
    if (shot.walkTo) {
        constexpr float kPace = 2;
        body.SetDestination(*shot.walkTo, kPace);
        body.SetSpeed(kPace);
    }
}

// The shot must have a hero: x, y and z are the place and w is his heading.
void Photographer::DirectHero(const Shot& shot) {
    Hero hero(game);
    hero.PlaceAt(Vec3(*shot.hero), shot.hero->w);
    if (!shot.hold.empty()) hero.Hold(shot.hold);
    Look(shot.look);
    // A photo stays blank until the run has drawn something.
    if (!shot.keys.empty()) Graphics::Screenshot();
    // Unlike the keys in Act, these are not let go here, so he is still holding them when the
    // picture is taken.
    for (const Key key : shot.keys) game.SetKey(key, true);
}

// The keys are held for the length of the step and released before the taps.
void Photographer::Act(const Shot::Step& step) {
    Look(step.look);
    for (const Key key : step.keys) game.SetKey(key, true);
    game.Run(step.seconds);
    for (const Key key : step.keys) game.SetKey(key, false);
    for (const Key key : step.tap) game.TapKey(key);
}

void Photographer::Look(Vec2 drag) {
    // Without a drag no finger touches down at all, as a touch could itself do something.
    if (drag == Vec2(0, 0)) return;
    // Where the finger lands, in shares of the display: on 1000 by 500 that is (650, 275).
    const Vec2 pad = Vec2(Display::Size()) * Vec2(0.65f, 0.55f);
    game.Drag(pad, pad + drag);
}

void Photographer::Start(const Shot& shot) {
    game.Restart();
    // Removed before anything is launched, or the progress left by an earlier shot would be read
    // in again.
    Storage::Saves().Remove({DataManager::CURRENT_QUEST_INDEX, DataManager::CLAIMED_QUESTS,
                             TutorialFlags::KEY_QUEST1_DONE, TutorialFlags::KEY_QUEST2_DONE});
    Translations::SetLanguage(shot.language.empty() ? Translations::Languages().front()
                                                    : shot.language);
    Graphics::SetQuality(quality);
    Display::SetSize(shot.size);
    // A stage needs no scene; BuildStage fills the empty one.
    if (!shot.stage.empty()) return;
    // The quest, its completion and the new player count only in the game scene.
    if (shot.scene != kGameScene) return Scene::Load(shot.scene);
    if (shot.newPlayer) return game.Launch();
    game.LaunchAtQuest(shot.quest.value_or(0));
    // Each call is to finish one step, so the loop depends on the quest moving on every time.
    while (shot.completed && !QuestManager::Ins().CurrentQuest()->IsCompleted()) {
        QuestEvents::OnStepComplete();
    }
}

// A template goes before a model of the same path. The .glb ending is cut off if there is one, and
// a path without it stays whole.
Object& Photographer::Make(const std::string& path) {
    if (Files::HasAsset("templates/" + path + ".yaml")) {
        return Assets::Load<Template>(path)->Instantiate();
    }
    return game.Spawn("model: " + path.substr(0, path.rfind(".glb")));
}

// Stands the models in a grid on a lawn, and sets up a camera that takes in all of it unless the
// shot brings its own.
void Photographer::BuildStage(Shot& shot) {
    constexpr Vec2 kSpacing{1.25f, 2.1f};
    constexpr float kLens = 20;
    const std::vector<std::string> paths = Expand(shot.stage);
    const int count = static_cast<int>(paths.size());
    // Gives a grid wider than it is deep: 20 objects make sqrt(9) = 3 rows, and (20 + 2) / 3 = 7
    // columns, rounded up so that the last row may be short.
    const int rows = std::max(1, RoundToInt(std::sqrt(count * 0.45f)));
    const int columns = (count + rows - 1) / rows;

    LayLawn();
    // What stands on the stage may call out, as it would in the park.
    game.Spawn(
        "components: { AudioManager: { audioDatabase: audio/database, "
        "audioMixer: audio/mixer } }");
    for (int i = 0; i < count; ++i) {
        // Centres the grid on the origin, with the first row farthest back. With 7 columns and 3
        // rows, object 0 gets (-3, 1) and object 19 gets (2, -1).
        const Vec2 cell = Vec2(i % columns, -(i / columns)) - Vec2(columns - 1, 1 - rows) / 2.0f;
        Object& object = Make(paths[i]);
        // Turned before Fit, which measures the bounds in the world, and those change with the
        // turn.
        object.SetRotation(FromEuler({0, 180 - shot.yaw, 0}) * object.Rotation());
        Fit(object, {cell.x * kSpacing.x, 0, cell.y * kSpacing.y});
    }
    if (shot.from) return;

    const float pitch = rows > 1 ? 32 : 14;
    const float height = (rows - 1) * kSpacing.y * std::sin(Radians(pitch)) + 1.45f;
    const float width = (columns + 0.6f) * kSpacing.x * (1 + 0.03f * rows);
    // The tighter of the two decides. The width is turned into the height that it takes up: 8
    // metres across a picture of 1600 by 800 count as 4.
    const float half = std::max(height * (1 + 0.02f * rows), width * shot.size.y / shot.size.x) / 2;
    shot.fieldOfView = kLens;
    shot.at = kUp * 0.42f;
    // Steps back until half the view covers `half`: the tangent of 10 degrees is about 0.176, so a
    // half of 2 metres needs about 11.3.
    shot.from = shot.at - FromEuler({pitch, 0, 0}) * kForward * half / std::tan(Radians(kLens / 2));
    // From so far off, the fog would grey the colours.
    Environment& air = Scene::Create("Air").Add<Environment>();
    // Both ends move out by the camera's distance, so the fog begins as far behind the stage as it
    // otherwise would from the lens.
    air.fogStart += Length(*shot.from);
    air.fogEnd += Length(*shot.from);
}
