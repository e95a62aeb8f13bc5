#pragma once

#include <memory>

#include "engine/physics/rigid_body.h"

class btTypedConstraint;

/// Ties the body on or above its object to `connectedBody`, from which it no longer takes contacts.
/// It acts while it is enabled and connected, and either body is dynamic.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;
    void Describe(Fields& fields) override;

    RigidBody* ConnectedBody() const { return connectedBody; }
    /// Takes the way the two stand now as the joint's rest. Null lets go.
    void Connect(RigidBody* other);
    /// In its own object's space.
    void SetAnchor(Vec3 point);
    /// In the connected object's space. Until it is set, it is wherever the anchor was at rest.
    void SetConnectedAnchor(Vec3 point);

protected:
    /// Where the joint sits, in the world, as one of its bodies carries it.
    struct End {
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    physics::Body& Own() const { return ownBody->Simulated(); }
    physics::Body& Other() const { return connectedBody->Simulated(); }
    End OwnEnd() const;
    End OtherEnd() const;

    std::unique_ptr<btTypedConstraint> constraint;

private:
    friend class physics::Body;
    friend class physics::World;

    /// Makes or updates `constraint` for a substep of `seconds`.
    virtual void Prepare(float seconds) = 0;
    /// After the bodies have moved.
    virtual void Correct() {}
    void TakeRest();
    void Link();
    void Unlink();

    Ref<RigidBody> connectedBody;
    Vec3 anchor = kZero;

    Ref<RigidBody> ownBody;
    End ownRest{};    ///< In the space of the own body's object, in metres.
    End otherRest{};  ///< Likewise of the connected body's.
    bool linked = false;
};

/// Lets the connected body turn about one axis. Anchors that are far apart draw together at a run,
/// not at once.
class HingeJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

private:
    void Prepare(float seconds) override;

    Vec3 axis = kRight;
};

/// A ball joint from a limb to the one that it hangs from. The limits are degrees about the limb's
/// own axes, from its pose at creation; keep those about y within 80 either way.
class CharacterJoint final : public Joint {
public:
    void Describe(Fields& fields) override;
    /// With projection, a limb that is torn from its socket is put back.
    bool HasProjection() const { return projection; }
    void SetProjection(bool on) { projection = on; }

private:
    void Prepare(float seconds) override;
    void Correct() override;

    Vec3 minAngles{-30};
    Vec3 maxAngles{30};
    float friction = 0;  ///< Newton metres.
    bool projection = true;
};
