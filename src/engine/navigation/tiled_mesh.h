#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <deque>
#include <map>

#include "engine/navigation/ground.h"
#include "engine/navigation/nav_mesh_link.h"

namespace navigation {

struct MeshPoint {
    dtPolyRef polygon;
    Vec3 position;
};

/// The polygons made from baked ground, holes and links, remade a tile at a time as those change.
/// Remaking a tile invalidates the references to its polygons.
class TiledMesh {
public:
    static constexpr int kNoLink = -1;

    struct Hole {
        Vec3 base;
        float radius;
        float height;
    };

    explicit TiledMesh(std::shared_ptr<const Ground> ground);

    static dtQueryFilter Filter(NavAreaMask areas);
    dtNavMeshQuery& Query() { return query; }
    std::optional<MeshPoint> Nearest(Vec3 position, float maxDistance, NavAreaMask areas) const;
    /// At the height of the baked ground, which a polygon follows only at its corners.
    Vec3 OnGround(dtPolyRef polygon, Vec3 position) const;

    void AddHole(Owner obstacle, Hole hole);
    void RemoveHole(Owner obstacle);

    /// Answers false for a link that cannot be joined to the mesh.
    bool AddLink(NavMeshLink& link);
    void RemoveLink(const NavMeshLink& link);
    /// The number of the link that the polygon stands for.
    int LinkOf(dtPolyRef polygon) const;
    /// Entered at the end that is nearer to `from`.
    std::optional<LinkCrossing> Crossing(int link, Vec3 from) const;

    /// Remakes this frame's share of the tiles that are out of date.
    void RebuildSome();
    void RebuildAround(Vec3 position);
    /// Starts at 1, and grows when a tile is remade.
    int Revision() const { return revision; }

private:
    struct Link {
        LinkCrossing ends;
        NavArea area;
    };

    void MarkOutdated(Vec3 center, float radius);
    void Rebuild(int tile);
    void AddPolygons(const Ground::Floor& floor, int tile, int level);

    std::shared_ptr<const Ground> ground;
    dtNavMesh polygons;
    dtNavMeshQuery query;
    std::map<Lifetime, Hole> holes;
    std::map<int, Link> links;
    int linksAdded = 0;
    std::deque<int> outdated;
    int revision = 1;
};

}  // namespace navigation
