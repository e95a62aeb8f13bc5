/*
 * Keeps the tree of objects, with their poses, active state and components. The local pose is what
 * is stored; the world pose is a cache that writes mark stale down the branch and reads rebuild
 * from the parent. Changes of active state likewise go down the branch, and the hooks run only
 * after every flag is set. A parent lists its children and the scene lists the roots, so code that
 * edits the order goes through `Siblings`.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace {

// Searches a child's whole branch before the next child, so a deep match under the first child
// wins over the second child itself.
Object* FindDescendant(const Object& ancestor, std::string_view name) {
    for (Object* child : ancestor.Children()) {
        if (Object* found = child->Name() == name ? child : FindDescendant(*child, name))
            return found;
    }
    return nullptr;
}

/// How much `matrix` stretches along each axis of `rotation`.
Vec3 ScaleAlong(Quat rotation, const Mat3& matrix) {
    // Each column of `matrix` is projected onto the matching rotated axis, which drops the
    // sideways part that shear adds.
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Dot(axes[0], matrix[0]), Dot(axes[1], matrix[1]), Dot(axes[2], matrix[2])};
}

}  // namespace

Object::~Object() {
    for (const Object* child : children) delete child;
    // The last first, as members go: later components may lean on earlier ones.
    while (!components.empty()) {
        // It leaves the list before `last` deletes it at the end of the scope, so a search made
        // from its destructor cannot find it.
        const std::unique_ptr<Component> last(components.back());
        components.pop_back();
    }
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(Layer newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) Send(&Component::OnLayerChanged);
}

void Object::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // By now the whole branch has its new flags, so a hook sees the same state whichever object it
    // asks.
    Scene::RunActivationHooks(affected);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    // A root has no parent to allow it, so it may be active unless the scene is being torn down;
    // persistent roots are exempt from that.
    const bool allowed = parent ? parent->active : persistent || !Scene::IsTearingDown();
    const bool now = allowed && activeSelf && !held;
    // Children depend on nothing above but this flag, so if it stays the same the walk can stop
    // here.
    if (std::exchange(active, now) == now) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (Object* child : children) child->SpreadActive(affected);
}

void Object::Destroy() {
    Scene::Get().marked.emplace_back(this);
}

void Object::ExpireBranch() {
    Expire();
    rental.End();
    for (Component* component : components) component->Expire();
    for (Object* child : children) child->ExpireBranch();
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Scene::Get().roots;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    // `IsUnder` is true of the object itself too. Either case would close a loop, and walks up the
    // parents such as `Root` would not end.
    if (newParent && newParent->IsUnder(*this))
        return Log::Error("'{}' cannot be put under itself", Path());
    // These are worked out through the parent, so they must be read before it changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Siblings` follows `parent`: this call gives the old list, and the one after the assignment
    // gives the new.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    // The new parent may be stale, and nothing below a stale object may count as fresh, or
    // `MarkStale` would stop too early.
    MarkStale();

    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        const Mat3 above = parent ? Mat3(parent->Matrix()) : Mat3(1);
        // What the object would measure with a local scale of 1. At world scale 6 under a parent
        // scaled by 2, this is 2 and the local scale becomes 3. An axis that the parent flattens
        // to nothing keeps its local scale, as there is nothing to divide by.
        const Vec3 inherited = ScaleAlong(rotation, above * glm::mat3_cast(localRotation));
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(inherited[axis]) > 1e-6f) localScale[axis] = scale[axis] / inherited[axis];
        }
        MarkStale();
    }
    NotifyReparented();
    RefreshActive();
}

void Object::NotifyReparented() {
    Send(&Component::OnReparented);
    // Goes by index and reads the size each time, because a hook may change the list.
    for (size_t i = 0; i < children.size(); ++i) children[i]->NotifyReparented();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts among the others, as this one is already out. With three others, 10 is
    // clamped to 3, the end, and -1 to 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    this);
    NotifyReparented();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Object* Object::FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = nullptr;
    // An empty step stays here, so "a//b" is "a/b", and a leading slash does not go to the root.
    if (step.empty() || step == ".") {
        next = this;
    } else if (step == "..") {
        next = parent;
    } else if (step.starts_with('~')) {
        next = FindDescendant(*this, step.substr(1));
    } else if (const auto child = std::ranges::find(children, step, &Object::name);
               child != children.end()) {
        next = *child;
    }
    return next && slash != std::string_view::npos ? next->FindObject(path.substr(slash + 1))
                                                   : next;
}

void Object::SetLocalPosition(Vec3 position) {
    SetLocalPose(position, localRotation);
}

void Object::SetLocalRotation(Quat rotation) {
    SetLocalPose(localPosition, rotation);
}

void Object::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkStale();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition = position;
    localRotation = rotation;
    MarkStale();
}

Vec3 Object::WorldScale() const {
    return parent ? ScaleAlong(Rotation(), Mat3(Matrix())) : localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Normalising keeps rounding errors from building up when a rotation is read, turned and
    // written back many times.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::PointToWorld(Vec3 local) const {
    return Vec3(Matrix() * Vec4(local, 1));
}

Vec3 Object::PointToLocal(Vec3 point) const {
    // The determinant goes with the cube of the scale: a uniform 1e-7 gives 1e-21 and counts as
    // nothing, while 1e-6 gives 1e-18 and is still inverted.
    const Mat3 axes(Matrix());
    // Things are scaled down to nothing as they vanish.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return kZero;
    return glm::inverse(axes) * (point - Position());
}

void Object::RefreshWorld() const {
    world.matrix = ComposeMatrix(localPosition, localRotation, localScale);
    world.rotation = localRotation;
    if (parent) {
        // This rebuilds any stale parents first, from the top down, so a fresh object never has a
        // stale one above it.
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
    }
    // Counts rebuilds, not writes: several writes with no read between them raise it once.
    ++world.version;
    world.stale = false;
}

void Object::MarkStale() {
    // Below a stale object, everything is stale already.
    if (std::exchange(world.stale, true)) return;
    moved();
    for (Object* child : children) child->MarkStale();
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    Component& added = *components.emplace_back(component.release());
    // On an inactive object the hooks wait until it is activated, when `SpreadActive` collects
    // this component with the rest.
    if (!active) return;
    added.Create();
    added.RefreshRunning();
}
