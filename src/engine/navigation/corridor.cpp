/*
 * Holds a walker's place on the navigation mesh, the chain of polygons to its goal, and the corner
 * points drawn through that chain. Plan finds the polygons and derives the corners; Slide moves
 * the place and trims the chain to match; Straighten then refreshes the corners. Place must have
 * succeeded before Slide, since Detour needs at least one polygon to move along. When the mesh
 * changes or the walker jumps, the corners are kept but marked stale until the next Plan or
 * ForgetPath.
 */
#include "engine/navigation/corridor.h"

#include <glm/gtc/type_ptr.hpp>

namespace navigation {

namespace {

constexpr float kSnapDistance = 2;
/// Nearly every goal is found by the first, cheap search.
constexpr float kGoalSearchDistances[] = {1, 4, 16, 64, 1000};
constexpr float kTouching = 0.01f;
constexpr float kMaxSlideRise = 1;
constexpr int kMaxCorners = 96;
constexpr float kNearCorner = 0.5f;
constexpr float kSecondsBetweenCuts = 0.3f;

}  // namespace

Corridor::Corridor(TiledMesh& mesh, NavAreaMask areas)
    : mesh(mesh), areas(areas), filter(TiledMesh::Filter(areas)) {
    // Merging may lengthen a path a little.
    polygons.init(kMaxPolygons * 2);
}

// On failure nothing changes. On success the chain shrinks to one polygon, so corners left from an
// earlier plan no longer match it and turn stale.
bool Corridor::Place(Vec3 near) {
    const std::optional<MeshPoint> ground = mesh.Nearest(near, kSnapDistance, areas);
    if (!ground) return false;
    position = ground->position;
    polygons.reset(ground->polygon, &position.x);
    stale = !corners.empty();
    return true;
}

bool Corridor::Slide(Vec3 target) {
    // False here means that no move took place; below it means that the walker moved but fell
    // short.
    if (!IsFinite(target) || !polygons.movePosition(&target.x, &mesh.Query(), &filter))
        return false;
    position = mesh.OnGround(polygons.getFirstPoly(), glm::make_vec3(polygons.getPos()));
    // Height is judged apart and loosely: a target straight overhead by 2 metres is on another
    // floor and does not count as reached.
    return Length(Flat(target - position)) < kTouching &&
           std::abs(target.y - position.y) < kMaxSlideRise;
}

// Losing the polygon underfoot calls for new ground within the snap distance. Losing one further
// along only makes the path stale, and the answer is still true because the walker stands on valid
// ground.
bool Corridor::Repair() {
    if (!mesh.Query().isValidPolyRef(polygons.getFirstPoly(), &filter)) return Place(position);
    if (!corners.empty() && !polygons.isValid(polygons.getPathCount(), &mesh.Query(), &filter)) {
        stale = true;
    }
    return true;
}

PathStatus Corridor::Plan(Vec3 goal) {
    // The searches below start from the first polygon, so it has to be valid by now.
    if (!Repair()) return PathStatus::Invalid;
    std::optional<MeshPoint> end;
    for (float distance : kGoalSearchDistances) {
        // Once a distance has found ground, the wider ones are skipped.
        if (!end) end = mesh.Nearest(goal, distance, areas);
    }
    // With no ground near the goal at all, the path leads to where the walker already stands.
    if (!end) end = {polygons.getFirstPoly(), position};

    Polygons found;
    const int count = FindPolygons(*end, found);
    if (count == 0) return PathStatus::Invalid;
    const bool complete = found[count - 1] == end->polygon;
    Vec3 target = end->position;
    if (!complete) {
        // The goal lies outside the last polygon of a partial path, so the path ends at the point
        // of that polygon closest to it.
        mesh.Query().closestPointOnPoly(found[count - 1], &end->position.x, &target.x, nullptr);
    }
    polygons.setCorridor(&target.x, found.data(), count);
    stale = false;
    FindCorners();
    CutFirstCorner();
    return complete ? PathStatus::Complete : PathStatus::Partial;
}

int Corridor::FindPolygons(const MeshPoint& goal, Polygons& found) const {
    const dtPolyRef start = polygons.getFirstPoly();
    int count = 0;
    float hitAt = 0;
    Vec3 normal;
    mesh.Query().raycast(start, &position.x, &goal.position.x, &filter, &hitAt, &normal.x,
                         found.data(), &count, kMaxPolygons);
    // The ray is a cheap try before the full search. It ignores height and may end on a floor
    // above or below the goal, so what counts is that its last polygon is the goal's.
    if (count > 0 && found[count - 1] == goal.polygon) return count;

    mesh.Query().findPath(start, goal.polygon, &position.x, &goal.position.x, &filter, found.data(),
                          &count, kMaxPolygons);
    // A partial path must not end in the middle of a link.
    if (count > 1 && mesh.LinkOf(found[count - 1]) != TiledMesh::kNoLink) --count;
    return count;
}

void Corridor::ForgetPath() {
    polygons.reset(polygons.getFirstPoly(), &position.x);
    corners.clear();
    stale = false;
}

void Corridor::Straighten(float seconds) {
    // Stale corners must stay as they are: after Place the chain is a single polygon, and corners
    // found from it would lose the rest of the way.
    if (stale || corners.empty()) return;
    secondsSinceCut += seconds;
    if (secondsSinceCut >= kSecondsBetweenCuts) {
        FindCorners();
        CutFirstCorner();
    } else if (polygons.getFirstPoly() != cornersFoundOn ||
               Distance(position, corners[0].position) < kNearCorner) {
        FindCorners();
    }
}

void Corridor::FindCorners() {
    std::array<Vec3, kMaxCorners> points;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> entered;
    int count = 0;
    mesh.Query().findStraightPath(polygons.getPos(), polygons.getTarget(), polygons.getPath(),
                                  polygons.getPathCount(), &points[0].x, flags.data(),
                                  entered.data(), &count, kMaxCorners);
    if (count == 0) return;

    corners.clear();
    beyondFirstCorner = 0;
    cornersFoundOn = polygons.getFirstPoly();
    for (int i = 0; i < count; ++i) {
        const bool startsLink = (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
        const bool underfoot = i == 0 || Length(Flat(points[i] - position)) < kTouching;
        // Drops the start point and others underfoot until a first corner is kept. A link's start
        // stays, since the walker must take the link from there, and so does the last point, so
        // that a path is never left without corners.
        if (corners.empty() && underfoot && !startsLink && i < count - 1) continue;
        // Leaves out the leg from the walker to the first corner, which changes with each step;
        // RemainingDistance adds it afresh. With 2 metres to the first corner and 5 between it and
        // the end, that makes 7.
        if (!corners.empty()) beyondFirstCorner += Distance(corners.back().position, points[i]);
        corners.push_back({points[i], startsLink ? mesh.LinkOf(entered[i]) : TiledMesh::kNoLink});
    }
}

/// The search goes from edge to edge of large polygons, and so may bend where nothing is in the
/// way.
void Corridor::CutFirstCorner() {
    secondsSinceCut = 0;
    // The start of a link has to be walked to and cannot be cut, and a lone corner has nothing
    // after it to aim for.
    if (corners.size() < 2 || corners[0].link != TiledMesh::kNoLink) return;
    const Vec3 next = corners[1].position;
    polygons.optimizePathVisibility(&next.x, Length(Flat(next - position)) - kTouching,
                                    &mesh.Query(), &filter);
    // The shortcut may have replaced polygons at the front of the chain, so the corners are drawn
    // again.
    FindCorners();
}

Vec3 Corridor::Heading() const {
    return corners.empty() ? kZero : Normalized(Flat(corners[0].position - position));
}

float Corridor::RemainingDistance() const {
    return corners.empty() ? 0 : Length(Flat(corners[0].position - position)) + beyondFirstCorner;
}

std::optional<LinkCrossing> Corridor::LinkWithin(float reach) const {
    // A link is reported only once it is the first corner, after those before it have been passed.
    // It needs a second corner as well, and a fresh path.
    if (stale || corners.size() < 2 || corners[0].link == TiledMesh::kNoLink ||
        Length(Flat(corners[0].position - position)) > reach) {
        return std::nullopt;
    }
    return mesh.Crossing(corners[0].link, corners[0].position);
}

}  // namespace navigation
