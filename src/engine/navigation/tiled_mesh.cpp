/*
 * Builds Detour polygons from the baked ground, tile by tile, and answers queries on them. The
 * ground stays as it was baked; holes and links mark the tiles they touch in `outdated`, and a
 * rebuild discards a tile's polygons and makes them anew from its cells with the present holes and
 * links. RebuildSome works off the backlog a share at a time, while RebuildAround does at once the
 * tiles that someone needs now. Each rebuild raises `revision`, by which agents notice that their
 * corridors may no longer hold.
 */
#include "engine/navigation/tiled_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace navigation {

namespace {

constexpr int kMaxPolygonsInTile = 512;
constexpr int kMaxSearchNodes = 4096;
/// How far, in cells, an edge may stray from the ground's outline.
constexpr float kOutlineError = 1.2f;
constexpr float kLinkEndRadius = 0.3f;
/// Covers the hole that one person leaves.
constexpr float kRebuildAroundRadius = 0.2f;
constexpr size_t kMinRebuildsPerFrame = 2;

/// Detour's working copies of one floor, on the way from cells to polygons.
struct PolygonBuilder {
    explicit PolygonBuilder(const Ground::Floor& floor) : cells(floor) {
        header.width = header.height = Ground::kTileCells;
    }
    ~PolygonBuilder() {
        dtFreeTileCacheContourSet(&allocator, outlines);
        dtFreeTileCachePolyMesh(&allocator, mesh);
    }

    bool Build(int stepCells) {
        return dtStatusSucceed(dtBuildTileCacheRegions(&allocator, layer, stepCells)) &&
               dtStatusSucceed(dtBuildTileCacheContours(&allocator, layer, stepCells, kOutlineError,
                                                        *outlines)) &&
               dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *outlines, *mesh));
    }

    // A copy, because carving writes into the cells and the next rebuild needs them as they were
    // baked.
    Ground::Floor cells;
    Ground::Cells regions;
    dtTileCacheLayerHeader header{};
    // Points into the members above, so they must be declared first, and a copied builder would
    // still work on the cells of the first.
    dtTileCacheLayer layer{
        &header,       0, cells.heights.data(), cells.areas.data(), cells.connections.data(),
        regions.data()};
    dtTileCacheAlloc allocator;
    dtTileCacheContourSet* outlines = dtAllocTileCacheContourSet(&allocator);
    dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&allocator);
};

/// Links, in the parallel arrays that Detour takes.
struct LinkTable {
    void Add(int number, const LinkCrossing& link, NavArea area) {
        ends.insert(ends.end(), {link.start, link.end});
        radii.push_back(kLinkEndRadius);
        flags.push_back(NavAreaMask::Of(area).bits);
        areas.push_back(Ground::CellArea(area));
        directions.push_back(DT_OFFMESH_CON_BIDIR);
        numbers.push_back(number);
    }

    // Lends its arrays to `tile`, so the table must neither grow nor die before Detour has read
    // them. Each link's two ends are read as six floats in a row.
    void Fill(dtNavMeshCreateParams& tile) const {
        if (numbers.empty()) return;
        tile.offMeshConVerts = &ends[0].x;
        tile.offMeshConRad = radii.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConUserID = numbers.data();
        tile.offMeshConCount = static_cast<int>(numbers.size());
    }

    std::vector<Vec3> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    std::vector<unsigned> numbers;
};

}  // namespace

TiledMesh::TiledMesh(std::shared_ptr<const Ground> baked) : ground(std::move(baked)) {
    int floorCount = 1;
    for (const Ground::Tile& tile : ground->tiles) floorCount += static_cast<int>(tile.size());
    const dtNavMeshParams layout{{ground->origin.x, ground->origin.y, ground->origin.z},
                                 Ground::kTileSize,
                                 Ground::kTileSize,
                                 floorCount,
                                 kMaxPolygonsInTile};
    // Detour packs tile and polygon numbers into one reference. In a 32-bit one, 512 polygons take
    // 9 bits and at least 10 tell reused tiles apart, which leaves 13 for tiles, or 8192 of them.
    if (dtStatusFailed(polygons.init(&layout))) {
        throw std::length_error("The navigation mesh has too many tiles");
    }
    query.init(&polygons, kMaxSearchNodes);
    for (int tile = 0; tile < std::ssize(ground->tiles); ++tile) Rebuild(tile);
}

dtQueryFilter TiledMesh::Filter(NavAreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas.bits);
    return filter;
}

std::optional<MeshPoint> TiledMesh::Nearest(Vec3 position, float maxDistance,
                                            NavAreaMask areas) const {
    if (!IsFinite(position)) return std::nullopt;
    const dtQueryFilter filter = Filter(areas);
    // The box reaches a step further up and down, since polygons only approximate the ground's
    // height. The true distance is judged below, once OnGround has corrected that height.
    const Vec3 extents = Vec3(maxDistance) + kUp * ground->walker.stepHeight;
    MeshPoint nearest{};
    query.findNearestPoly(&position.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
    if (nearest.polygon == 0) return std::nullopt;
    nearest.position = OnGround(nearest.polygon, nearest.position);
    if (Distance(nearest.position, position) > maxDistance) return std::nullopt;
    return nearest;
}

Vec3 TiledMesh::OnGround(dtPolyRef polygon, Vec3 position) const {
    // The polygon must belong to the mesh as it is now: a slot whose tile has been removed has no
    // header.
    const dtMeshHeader& header = *polygons.getTile(polygons.decodePolyIdTile(polygon))->header;
    const Ground::Floor& floor = ground->tiles[header.y * ground->columns + header.x][header.layer];
    // One layer may hold a roof beside the ground round it: at the foot of the wall, the cell that
    // is read may be the roof's, and that height is not the polygon's.
    const std::optional<float> height = floor.HeightAt(position);
    if (height && std::abs(*height - position.y) <= ground->walker.stepHeight) position.y = *height;
    return position;
}

void TiledMesh::AddHole(Owner obstacle, Hole hole) {
    hole.radius += ground->walker.radius;
    // Reaches the ground also where that falls away a little.
    hole.base.y -= ground->walker.stepHeight;
    // The height grows by as much as the base sinks, so the top stays. With the default sizes, an
    // obstacle at height 0 is carved from -0.3 to 1.8 m, with a radius of 0.6 m.
    hole.height += ground->walker.stepHeight;
    holes[obstacle] = hole;
    MarkOutdated(hole.base, hole.radius);
}

void TiledMesh::RemoveHole(Owner obstacle) {
    if (const auto removed = holes.extract(obstacle)) {
        MarkOutdated(removed.mapped().base, removed.mapped().radius);
    }
}

bool TiledMesh::AddLink(NavMeshLink& link) {
    const std::optional<Vec3> start = ground->NearestCell(link.StartPoint(), Ground::kSeedReach);
    const std::optional<Vec3> end = ground->NearestCell(link.EndPoint(), Ground::kSeedReach);
    // Detour joins a tile only to those next to it.
    if (!start || !end || Length(Flat(*end - *start)) >= Ground::kTileSize) return false;
    // Numbers are not used again, so a polygon that still carries a removed link's number finds
    // nothing in `links`, not some other link.
    links[linksAdded++] = {{*start, *end, link}, link.Area()};
    for (Vec3 point : {*start, *end}) {
        MarkOutdated(point, 0);
        RebuildAround(point);
    }
    return true;
}

void TiledMesh::RemoveLink(const NavMeshLink& link) {
    const auto found = std::ranges::find(
        links, &link, [](const auto& entry) { return entry.second.ends.link.Get(); });
    if (found == links.end()) return;
    // Detour keeps a connection in the tile where it starts, so rebuilding that one is enough to
    // remove it.
    MarkOutdated(found->second.ends.start, 0);
    links.erase(found);
}

int TiledMesh::LinkOf(dtPolyRef polygon) const {
    const dtOffMeshConnection* connection = polygons.getOffMeshConnectionByRef(polygon);
    return connection ? static_cast<int>(connection->userId) : kNoLink;
}

std::optional<LinkCrossing> TiledMesh::Crossing(int link, Vec3 from) const {
    const auto found = links.find(link);
    if (found == links.end()) return std::nullopt;
    LinkCrossing crossing = found->second.ends;
    // Links run both ways; the end nearer to `from` is where the crossing begins.
    if (Distance(from, crossing.end) < Distance(from, crossing.start)) {
        std::swap(crossing.start, crossing.end);
    }
    return crossing;
}

void TiledMesh::MarkOutdated(Vec3 center, float radius) {
    for (int tile : ground->TilesNear(center, radius + Ground::kCellSize)) {
        // A tile waits only once, so several holes in it cost one rebuild.
        if (std::ranges::find(outdated, tile) == outdated.end()) outdated.push_back(tile);
    }
}

void TiledMesh::RebuildSome() {
    // Halving a backlog each frame clears even a whole crowd's holes in a few frames.
    size_t share = std::max(kMinRebuildsPerFrame, (outdated.size() + 1) / 2);
    // The share is fixed beforehand, as the queue shrinks in the loop. A backlog of 20 goes down
    // by 10, 5, 3 and 2, and is gone in four frames.
    for (; share > 0 && !outdated.empty(); --share) {
        Rebuild(outdated.front());
        outdated.pop_front();
    }
}

void TiledMesh::RebuildAround(Vec3 position) {
    if (outdated.empty()) return;
    for (int tile : ground->TilesNear(position, kRebuildAroundRadius)) {
        // Erasing both tells whether the tile was outdated and keeps RebuildSome from doing it
        // again.
        if (std::erase(outdated, tile) > 0) Rebuild(tile);
    }
}

void TiledMesh::Rebuild(int tile) {
    const Ground::Tile& floors = ground->tiles[tile];
    for (int level = 0; level < std::ssize(floors); ++level) {
        const dtTileRef old =
            polygons.getTileRefAt(tile % ground->columns, tile / ground->columns, level);
        // Detour refuses a tile where one already stands, so the old one goes first. It also frees
        // that tile's data, which AddPolygons handed over to it.
        if (old != 0) polygons.removeTile(old, nullptr, nullptr);
        AddPolygons(floors[level], tile, level);
    }
    ++revision;
}

void TiledMesh::AddPolygons(const Ground::Floor& floor, int tile, int level) {
    PolygonBuilder builder(floor);
    // Every hole is tried on every floor, and Detour passes over those beside it. Carving has to
    // precede Build, which makes polygons from the cells that are left.
    for (const auto& [obstacle, hole] : holes) {
        dtMarkCylinderArea(builder.layer, &floor.bounds.min.x, Ground::kCellSize,
                           Ground::kCellHeight, &hole.base.x, hole.radius, hole.height,
                           DT_TILECACHE_NULL_AREA);
    }
    if (!builder.Build(ground->StepCells()) || builder.mesh->npolys > kMaxPolygonsInTile) {
        Log::Error("The ground round ({}, {}) is too intricate to navigate",
                   floor.bounds.Center().x, floor.bounds.Center().z);
        // The old polygons are gone by now, so this floor cannot be walked on until a later
        // rebuild succeeds.
        return;
    }
    const dtTileCachePolyMesh& mesh = *builder.mesh;
    for (int i = 0; i < mesh.npolys; ++i) {
        // Detour's filter tests flags, while the tile cache builder fills in areas alone; without
        // this no polygon would pass Filter.
        mesh.flags[i] = NavAreaMask::Of(Ground::AreaOfCell(mesh.areas[i])).bits;
    }

    const auto& [low, high] = floor.bounds;
    dtNavMeshCreateParams description{.verts = mesh.verts,
                                      .vertCount = mesh.nverts,
                                      .polys = mesh.polys,
                                      .polyFlags = mesh.flags,
                                      .polyAreas = mesh.areas,
                                      .polyCount = mesh.npolys,
                                      .nvp = DT_VERTS_PER_POLYGON,
                                      .tileX = tile % ground->columns,
                                      .tileY = tile / ground->columns,
                                      .tileLayer = level,
                                      .bmin = {low.x, low.y, low.z},
                                      .bmax = {high.x, high.y, high.z},
                                      .walkableHeight = ground->walker.height,
                                      .walkableRadius = ground->walker.radius,
                                      .walkableClimb = ground->walker.stepHeight,
                                      .cs = Ground::kCellSize,
                                      .ch = Ground::kCellHeight};
    LinkTable table;
    // Each tile is offered every link, and Detour stores those that start within its bounds.
    for (const auto& [number, link] : links) table.Add(number, link.ends, link.area);
    table.Fill(description);

    unsigned char* data = nullptr;
    int size = 0;
    // Fails when holes have left no polygon.
    if (!dtCreateNavMeshData(&description, &data, &size)) return;
    // Once added, the data belongs to Detour through the flag; after a failure it is still ours to
    // free.
    if (dtStatusFailed(polygons.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

}  // namespace navigation
