#pragma once

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"

class CharacterMotor;

namespace physics {

/// Runs Bullet's solver over what is awake. Nothing here walks the colliders or the bodies that are
/// not: objects say when they are moved, and searches start from whatever is moving.
class World : public System<World> {
public:
    World();

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// After a change of shape, layer, role or body. Its contacts start afresh.
    void Refile(Proxy& proxy);
    /// After a change of what it may touch.
    void Reconsider(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    void MarkStale(Body& body);
    void PlaceOnBody(Proxy& proxy);

    /// Does nothing to a body that is not dynamic.
    void Wake(Body& body);
    void PutToSleep(Body& body);
    int AwakeCount() const { return static_cast<int>(awake.size()); }

    LayerMask CollisionMask(Layer layer) const { return collisionMasks[layer.index]; }
    /// The index, with `layers` brought up to date.
    const ColliderIndex& Index(LayerMask layers);

    void Step(float seconds);
    /// Sends what the last step queued.
    void Report();
    void Show(float fraction);

    std::vector<Ref<CharacterMotor>> motors;

private:
    struct TriggerReport {
        Ref<Collider> a, b;
        bool enters;
    };
    struct ContactReport {
        Ref<Collider> a, b;
        bool begins;
        Vec3 point, normal, impulse, velocity;  ///< As `a` sees them.
    };

    void Unfile(Proxy& proxy);
    void Place(Proxy& proxy, const Solid& solid);
    void Sync(Proxy& proxy);
    void MarkMoved(Proxy& proxy);
    bool MayMeet(const Proxy& a, const Proxy& b) const;
    bool MayTouch(const Proxy& a, const Proxy& b) const;

    void FollowKinematics(float seconds);
    void WakeAroundMoved();
    void Substep(float seconds);
    void FindContacts(Proxy& proxy, float seconds);
    Contact& ContactBetween(Proxy& dynamic, Proxy& other);
    void Drop(Contact& contact);
    void GatherJoints(Body& body, float seconds);
    void Rouse(Body& body);
    void Admit(Body* body);
    void NoteTouch(Contact& contact, bool touching);
    float FreeShareOfMove(Body& body, float seconds);
    void SleepRestingIslands(float seconds);
    bool IsIslandAtRest(Body& first);

    void FindOverlaps(Proxy& proxy);
    static void Send(const TriggerReport& report);
    static void Send(const ContactReport& report);

    LayerMask collisionMasks[Layer::kMaxCount];
    LayerMask collidingLayers;
    ColliderIndex index;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverSettings;
    btRigidBody ground;  ///< Stands in for the body of every collider that has none.
    int64_t step = 0;
    int64_t substep = 0;
    int64_t islandCount = 0;

    std::vector<Body*> awake;
    std::vector<Ref<Proxy>> staleProxies[Layer::kMaxCount];
    std::vector<Ref<Body>> staleDynamics;
    std::vector<Ref<Body>> staleKinematics;
    std::vector<Ref<Body>> following;  ///< Kinematic bodies that have a velocity.
    std::vector<Ref<Proxy>> moved;
    std::vector<TriggerReport> triggerReports;
    std::vector<ContactReport> contactReports;

    // Kept for their capacity.
    std::vector<Contact*> contacts;
    std::vector<Joint*> joints;
    std::vector<btCollisionObject*> solverBodies;
    std::vector<btPersistentManifold*> solverManifolds;
    std::vector<btTypedConstraint*> solverJoints;
    int admittedCount = 0;
    std::vector<Body*> island;
    std::vector<Proxy*> found;
};

}  // namespace physics
