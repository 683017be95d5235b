/*
 * Builds a walkable surface from the scene's static colliders and answers path and position
 * queries on it. Build gathers the colliders as triangles, runs them through Recast's voxel
 * pipeline to a polygon mesh, and packs that into a single Detour tile with a query object. The
 * queries first snap their points to a polygon through Nearest and then work from that polygon.
 * Without a successful Build they return their fallback results, and colliders changed afterwards
 * have no effect until the next Build.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Limits both the polygons in a path and the corners returned for it.
constexpr int kMaxPathPolys = 256;
constexpr unsigned short kWalkable = 1;  // the one poly flag

/// Triangles in world space, as Recast reads them.
struct Geometry {
  std::vector<float> vertices;
  // Three indices a triangle, each counting whole vertices and not floats.
  std::vector<int> triangles;

  // Appends the box's eight corners and twelve triangles. The bits of i choose the signs of x, y
  // and z: i = 5 is binary 101, so the corner lies at +x, -y, +z. Each corner is transformed by
  // itself, so rotated and scaled boxes keep their true shape.
  void AddBox(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 half) {
    // The face table counts from 0, so its indices are shifted past the vertices of earlier boxes.
    const int first = static_cast<int>(vertices.size() / 3);
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner = centre + half * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
      const glm::vec3 p = glm::vec3(toWorld * glm::vec4(corner, 1));
      vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    // Counter-clockwise seen from outside, so Recast takes the tops as walkable.
    static constexpr int kFaces[12][3] = {{2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}, {0, 4, 6}, {0, 6, 2},
                                          {1, 3, 7}, {1, 7, 5}, {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (const auto& face : kFaces)
      triangles.insert(triangles.end(), {first + face[0], first + face[1], first + face[2]});
  }
};

// Gathers the enabled, solid colliders of active objects whose layer bit is set in the mask; layer
// 3, for example, needs bit value 8. Shapes other than boxes are replaced by the box around them,
// and collider types not tested for here add nothing.
Geometry Collect(World& world, int layerMask) {
  Geometry geometry;
  for (const auto& scene : world.Scenes())
    for (const auto& root : scene->Roots())
      root->Visit([&](SceneObject& object) {
        if (!object.IsActiveInHierarchy() || !(layerMask & (1 << object.Layer()))) return;
        for (const auto& component : object.Components()) {
          auto* collider = dynamic_cast<Collider*>(component.get());
          // A body moves its colliders: they are no ground and no obstacle, also before the body's first step.
          if (!collider || !collider->IsEnabled() || collider->IsTrigger() || object.GetComponentInParent<Rigidbody>())
            continue;
          const glm::mat4 toWorld = object.GetTransform().LocalToWorld();
          if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            geometry.AddBox(toWorld, box->Center(), box->Size() * 0.5f);
          } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
            // The radius serves as the half size on all three axes, giving the cube that encloses
            // the sphere.
            geometry.AddBox(toWorld, sphere->Center(), glm::vec3(sphere->Radius()));
          } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
            glm::vec3 half(capsule->Radius());
            // The height replaces the radius along the capsule's own axis. Radius 0.5, height 2
            // and axis 1 give half sizes (0.5, 1, 0.5).
            half[static_cast<int>(capsule->Direction())] = capsule->Height() * 0.5f;
            geometry.AddBox(toWorld, capsule->Center(), half);
          }
        }
      });
  return geometry;
}

// Makes a deleter type out of a library free function, so the buffers below are released on every
// way out of Build.
template <typename T, void (*Free)(T*)>
struct Freed {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

// The query keeps a pointer to the mesh. Members are destroyed in reverse order, so the mesh must
// stay declared before the query.
struct NavMesh::Impl {
  std::unique_ptr<dtNavMesh, Freed<dtNavMesh, dtFreeNavMesh>> mesh;
  std::unique_ptr<dtNavMeshQuery, Freed<dtNavMeshQuery, dtFreeNavMeshQuery>> query;
  dtQueryFilter filter;
  float extents[3] = {2, 4, 2};  // how far a point may lie from the mesh and still be found on it, m

  // Finds the closest walkable polygon within a box around the position. The search can succeed
  // and yet find none, so the reference is tested as well as the status. On a return of 0 onMesh
  // is left unset and must not be read.
  dtPolyRef Nearest(glm::vec3 position, const float* halfExtents, glm::vec3& onMesh) const {
    dtPolyRef poly = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(glm::value_ptr(position), halfExtents, &filter, &poly, nearest)) || !poly)
      return 0;
    onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return poly;
  }
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

bool NavMesh::IsBuilt() const { return _impl && _impl->query; }

void NavMesh::Clear() { _impl.reset(); }

// Drops the old mesh first, so a failed build leaves none rather than a stale one. The new one is
// installed only after its last step has succeeded.
bool NavMesh::Build(World& world, const NavMeshSettings& s) {
  Clear();
  _settings = s;
  Geometry geometry = Collect(world, s.layerMask);
  const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
  const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);
  if (triangleCount == 0) return false;

  rcConfig config{};
  config.cs = s.cellSize;
  config.ch = s.cellHeight;
  config.walkableSlopeAngle = s.maxSlope;
  // Recast wants these in whole cells. Height and radius round up and climb rounds down, so
  // rounding never lets the agent through where it would not fit. Height 2 with cell height 0.3
  // gives 7 cells, and climb 0.4 gives 1.
  config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  // Converts 12 world units to cells, which is 48 at a cell size of 0.25.
  config.maxEdgeLen = static_cast<int>(12 / s.cellSize);
  config.maxSimplificationError = 1.3f;
  // Areas count cells: isolated regions below 64 cells are discarded, and regions below 400 are
  // merged into neighbours where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = 6;
  // Unlike the limits above, the two detail values are in world units.
  config.detailSampleDist = 6 * s.cellSize;
  config.detailSampleMaxError = s.cellHeight;
  rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  Heightfield heightfield(rcAllocHeightfield());
  CompactHeightfield compact(rcAllocCompactHeightfield());
  ContourSet contours(rcAllocContourSet());
  PolyMesh polys(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  // Zero is Recast's unwalkable area. Marking changes only the triangles whose slope is within the
  // limit, so the rest stay unwalkable.
  std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
  // The steps run in order and stop at the first failure. Steps that return nothing are joined by
  // commas to the next one that yields a result. The filters must run before the compact field is
  // built from the spans, and erosion before the regions, so that polygons keep the agent's radius
  // away from walls and edges.
  const bool built =
      heightfield && compact && contours && polys && detail &&
      rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin, config.bmax, config.cs,
                          config.ch) &&
      (rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                               geometry.triangles.data(), triangleCount, areas.data()),
       rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(), areas.data(),
                            triangleCount, *heightfield, config.walkableClimb)) &&
      (rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield),
       rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield),
       rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield),
       rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *heightfield, *compact)) &&
      rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
      rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
      rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
      rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) &&
      rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError, *detail);
  if (!built || polys->npolys == 0) return false;
  // The query filter accepts polygons by flag and not by area, so a polygon left without a flag
  // would never be found.
  for (int i = 0; i < polys->npolys; ++i)
    if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = kWalkable;

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the agent's sizes in world units, so the settings are passed and not the cell
  // counts in config.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  // The bounding volume tree lets a query find the polygons near a point without testing the whole
  // tile.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return false;

  auto impl = std::make_unique<Impl>();
  impl->mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA an initialised mesh owns the buffer and frees it on destruction, so it
  // must not be freed here as well. If no mesh object was allocated, nothing has taken the buffer
  // over.
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    if (!impl->mesh) dtFree(data);
    return false;
  }
  impl->query.reset(dtAllocNavMeshQuery());
  // 2048 is the most search nodes a path query may use; a search that runs out ends with a partial
  // path.
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), 2048))) return false;
  impl->filter.setIncludeFlags(kWalkable);
  _impl = std::move(impl);
  return true;
}

// Nearest searches a box, whose corners lie farther off than maxDistance, so the true distance is
// checked afterwards. With a limit of 1, a point offset by (0.9, 0, 0.9) is inside the box but
// about 1.27 away, and is refused.
std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 position, float maxDistance) const {
  if (!IsBuilt()) return std::nullopt;
  const float half[3] = {maxDistance, maxDistance, maxDistance};
  glm::vec3 found;
  if (!_impl->Nearest(position, half, found)) return std::nullopt;
  if (glm::length(found - position) > maxDistance) return std::nullopt;
  return found;
}

// Works in two stages: findPath gives the chain of polygons from start to end, and
// findStraightPath pulls a line taut through it, leaving points only where it must turn. The first
// corner is the start as snapped to the mesh, not the raw argument. An empty result means no mesh,
// an endpoint too far from it, or a failed query.
std::vector<glm::vec3> NavMesh::FindPath(glm::vec3 start, glm::vec3 end) const {
  std::vector<glm::vec3> corners;
  if (!IsBuilt()) return corners;
  glm::vec3 from, to;
  const dtPolyRef startPoly = _impl->Nearest(start, _impl->extents, from);
  const dtPolyRef endPoly = _impl->Nearest(end, _impl->extents, to);
  if (!startPoly || !endPoly) return corners;
  dtPolyRef path[kMaxPathPolys];
  int pathCount = 0;
  if (dtStatusFailed(_impl->query->findPath(startPoly, endPoly, glm::value_ptr(from), glm::value_ptr(to),
                                            &_impl->filter, path, &pathCount, kMaxPathPolys)) ||
      pathCount == 0)
    return corners;
  // A partial path ends in the last polygon reached: aim at its point nearest the goal.
  if (path[pathCount - 1] != endPoly)
    _impl->query->closestPointOnPoly(path[pathCount - 1], glm::value_ptr(end), glm::value_ptr(to), nullptr);
  // Three floats a corner. The null arguments decline the optional flags and polygon references.
  float straight[kMaxPathPolys * 3];
  int straightCount = 0;
  if (dtStatusFailed(_impl->query->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), path, pathCount, straight,
                                                    nullptr, nullptr, &straightCount, kMaxPathPolys)))
    return corners;
  for (int i = 0; i < straightCount; ++i)
    corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return corners;
}

// Slides from start towards end across connected polygons, stopping at or following the mesh's
// borders. With no mesh the move is unrestricted and end comes back as given; a start too far from
// the mesh stays where it is.
glm::vec3 NavMesh::MoveAlongSurface(glm::vec3 start, glm::vec3 end) const {
  if (!IsBuilt()) return end;
  glm::vec3 from;
  const dtPolyRef startPoly = _impl->Nearest(start, _impl->extents, from);
  if (!startPoly) return start;
  float result[3];
  dtPolyRef visited[16];
  int visitedCount = 0;
  if (dtStatusFailed(_impl->query->moveAlongSurface(startPoly, glm::value_ptr(from), glm::value_ptr(end),
                                                    &_impl->filter, result, visited, &visitedCount, 16)))
    return start;
  glm::vec3 moved(result[0], result[1], result[2]);
  // The surface's own height under the new point, so the walker follows slopes and steps.
  if (visitedCount > 0) {
    // The slide does not fit its result to the surface height, so that is read from the last
    // polygon visited. If the lookup fails, the height from the slide stands.
    float height = moved.y;
    if (dtStatusSucceed(_impl->query->getPolyHeight(visited[visitedCount - 1], result, &height))) moved.y = height;
  }
  return moved;
}

// Uses a tighter box than path queries do: the agent's radius sideways, and its climb plus one
// cell up and down. Climb 0.4 with cell height 0.2 allows 0.6, which leaves room for the mesh's
// height being rounded to cells.
bool NavMesh::IsOnMesh(glm::vec3 position) const {
  if (!IsBuilt()) return false;
  const float half[3] = {_settings.agentRadius, _settings.agentClimb + _settings.cellHeight, _settings.agentRadius};
  glm::vec3 found;
  return _impl->Nearest(position, half, found) != 0;
}

}  // namespace engine
