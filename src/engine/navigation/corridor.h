#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <span>

#include "engine/navigation/navigation.h"
#include "engine/navigation/tiled_mesh.h"

namespace navigation {

/// A place on the mesh, and the way from there to a goal.
class Corridor {
public:
    struct Corner {
        Vec3 position;
        int link = TiledMesh::kNoLink;  ///< The one that starts here.
    };

    Corridor(TiledMesh& mesh, NavAreaMask areas);

    Vec3 Position() const { return position; }
    /// Jumps to the nearest ground, if there is any nearby, and makes the path stale.
    bool Place(Vec3 near);
    /// Moves toward `target` as far as the walls allow; answers whether it got there.
    bool Slide(Vec3 target);
    /// To be called after the mesh has changed. Answers false when no ground is left nearby.
    bool Repair();

    PathStatus Plan(Vec3 goal);
    void ForgetPath();
    /// The corners can still be followed for a moment, but need a new plan.
    bool IsStale() const { return stale; }
    /// Keeps the corners up with the walker, and cuts those that have come into plain sight.
    void Straighten(float seconds);

    /// Those still ahead; the last is the end of the path.
    std::span<const Corner> Corners() const { return corners; }
    /// Level, and of length 1 or 0.
    Vec3 Heading() const;
    float RemainingDistance() const;
    std::optional<LinkCrossing> LinkWithin(float reach) const;

private:
    static constexpr int kMaxPolygons = 256;
    using Polygons = std::array<dtPolyRef, kMaxPolygons>;

    int FindPolygons(const MeshPoint& goal, Polygons& found) const;
    void FindCorners();
    void CutFirstCorner();

    TiledMesh& mesh;
    NavAreaMask areas;
    dtQueryFilter filter;
    dtPathCorridor polygons;
    Vec3 position = kZero;
    std::vector<Corner> corners;
    float beyondFirstCorner = 0;
    dtPolyRef cornersFoundOn = 0;
    float secondsSinceCut = 0;
    bool stale = false;
};

}  // namespace navigation
