#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

class Object;

/// A minigame that a button sets up afresh.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

/// Told by a zone relay which side of its zone things are on.
class IZoneStateReceiver {
public:
    virtual ~IZoneStateReceiver() = default;
    virtual void OnZoneOutside() = 0;
    virtual void OnZoneInside() = 0;
};

/// Something that the guidance arrow can point at.
class IArrowTarget {
public:
    virtual ~IArrowTarget() = default;
    /// The guidance picks the nearest target that has the tag it seeks.
    virtual std::span<const std::string> ArrowTargetTags() const = 0;
    /// A target without one is skipped.
    virtual Object* ArrowTargetTransform() const = 0;
    /// In world space.
    virtual Vec3 ArrowOffset() const = 0;
    virtual void Highlight(bool state, bool isGuiding) = 0;
    virtual float ArrowScale() const { return 1; }
    /// Whether he is already where the target leads, so that an arrow over it would only send him
    /// back the way he came.
    virtual bool IsReached() const { return false; }
};

/// An arrow target that somebody may be wearing.
class IStealableTarget : public IArrowTarget {
public:
    /// While an NPC's slot holds it.
    virtual bool IsEquipped() const = 0;
};

/// Something that stays locked until a quest is reached.
class ILockable {
public:
    virtual ~ILockable() = default;
    virtual int RequiredQuestIndex() const = 0;
    virtual Object* BubblePivot() const = 0;
    virtual bool ShowBubble() const = 0;
    virtual bool CanUnlock() const = 0;
    virtual bool IsDissolving() const = 0;
};
