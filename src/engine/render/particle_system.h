#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

/// Where the particles of one system struck one object in this frame. Sent to the components on the
/// system's object.
struct ParticleCollision {
    Object& other;
    std::span<const Vec3> points;  ///< At least one.
};

/// Authored as one number, or as `[min, max]` to draw from.
struct Spread {
    float min = 0;
    float max = min;
};
void Read(const Field& field, Spread& value);

/// Sprites thrown out from its object, on game time. Playing, stopping and clearing also reach the
/// systems under it. It draws on a chance of its own, so an effect never changes the game's draws.
class ParticleSystem final : public Component {
public:
    enum class Shape {
        Cone,    ///< From a disc of `radius`, along z and up to `angle` away from it.
        Sphere,  ///< From within `radius`, outwards.
        Ring,    ///< From a circle of `radius` round z, outwards.
        Box,     ///< From within `boxSize`, along z.
    };
    enum class Facing {
        Camera,
        Velocity,  ///< Drawn out along its motion, by `stretch` seconds of it.
        Ground,    ///< Lies flat.
    };
    enum class Space { World, Local };
    struct Burst {
        void Describe(Fields& fields);
        float time = 0;
        int count = 0;
    };

    void Describe(Fields& fields) override;
    /// Emits once other after-frame hooks have posed the bones that it may hang from.
    int Order() const override { return 50; }

    /// From the start, keeping the particles in flight. Nothing while it is inactive.
    void Play();
    /// Ends the emission; what is in flight lives on.
    void Stop();
    void Clear();
    /// Emitting, or with particles in flight, here or below.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    float Duration() const { return duration; }
    /// The longest that a particle lives.
    float LongestLifetime() const { return lifetime.max; }

    Bounds WorldBounds() const;
    /// Appends its sprites, in the world, for a camera there, turned that way.
    void Draw(DrawList& list, Vec3 eye, Quat cameraRotation) const;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };
    struct Strike {
        Ref<Object> object;
        std::vector<Vec3> points;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    std::vector<Ref<ParticleSystem>> Family() const;
    void Restart();
    void Emit(float seconds, std::vector<Strike>& strikes);
    /// Null when there is no room for another.
    Particle* Spawn();
    Ray DrawLaunch() const;
    void Move(Particle& particle, float seconds, std::vector<Strike>& strikes) const;
    bool Collide(Particle& particle, Vec3 step, std::vector<Strike>& strikes) const;
    Mat4 ToWorld() const { return space == Space::Local ? GetObject().Matrix() : Mat4(1); }

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;
    float rate = 0;  ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 200;

    Shape shape = Shape::Cone;
    float radius = 0;
    float angle = 25;
    Vec3 boxSize = kOne;
    Space space = Space::World;

    Spread lifetime{1};
    Spread speed{1};
    Spread size{0.2f};  ///< The sprite's width.
    Spread rotation;
    Spread spin;                       ///< Degrees a second.
    float gravity = 0;                 ///< In the earth's; negative rises.
    float drag = 0;                    ///< A rate per second.
    std::vector<Color> colors;         ///< Each particle takes one.
    std::vector<Color> colorOverLife;  ///< Evenly spaced factors, as is `sizeOverLife`.
    std::vector<float> sizeOverLife;

    Asset<Texture> sprite;
    bool additive = false;
    Facing facing = Facing::Camera;
    float stretch = 0.05f;

    LayerMask collidesWith;
    float bounce = 0;  ///< The share of its speed that a particle keeps; at 0 it ends there.

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has earned.
};
