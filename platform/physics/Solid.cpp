/*
 * Describes boxes, capsules and meshes in world space and answers geometric questions about them.
 * The factories store the shape together with bounds that enclose it at its rotation, which
 * callers use for cheap tests. Ray entry and containment carry their input into the solid's own
 * frame, where boxes and capsules are aligned with the axes, and work there; the outline is built
 * there and carried out to the world. Meshes leave rays and corners to their triangle tree.
 */
#include "platform/physics/Solid.h"

#include "platform/physics/internal/TriangleTree.h"

namespace {

constexpr float kShapeTolerance = 1e-3f;  // metres
constexpr int kPrismSides = 8;
constexpr float kNever = std::numeric_limits<float>::infinity();

// The functions below work in the solid's own frame.

std::optional<SurfacePoint> EnterBox(const Ray& ray, Vec3 halfSize) {
  // Cuts the ray against the three pairs of parallel faces: it is inside from the last entry to
  // the first exit. For a half size of 1, a ray from x = -3 along +X enters at 2 and exits at 4.
  // Starting inside, or past the box, leaves the entry negative and finds nothing.
  SurfacePoint entry{-1};
  float exit = kNever;
  for (int axis = 0; axis < 3; ++axis) {
    const float pace = ray.direction[axis];
    // A ray parallel to these faces never crosses them, so it must already lie between them; this
    // also avoids dividing by 0.
    if (pace == 0) {
      if (std::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float farSide = std::copysign(halfSize[axis], pace);
    exit = std::min(exit, (farSide - ray.origin[axis]) / pace);
    const float distance = (-farSide - ray.origin[axis]) / pace;
    if (distance > entry.distance) {
      entry = {distance, Vec3{0}};
      entry.normal[axis] = pace > 0 ? -1 : 1;
    }
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

// When a point that starts at `start` and moves by `pace` first comes within `radius` of the origin.
float ComeWithin(float radius, Vec3 start, Vec3 pace) {
  // Takes the moment of closest approach and steps back to where the distance equals the radius.
  // From (-3, 0, 0) at pace (1, 0, 0) with radius 1, the closest moment is 3 and the answer 2. The
  // result counts in multiples of `pace`, so a flattened direction shorter than 1 still yields
  // distances along the full ray.
  const float paceSquared = glm::dot(pace, pace);
  if (paceSquared < 1e-12f) return kNever;
  const float nearestAt = -glm::dot(start, pace) / paceSquared;
  const Vec3 nearest = start + pace * nearestAt;
  const float depthSquared = radius * radius - glm::dot(nearest, nearest);
  if (depthSquared < 0) return kNever;
  const float at = nearestAt - std::sqrt(depthSquared / paceSquared);
  return at >= 0 ? at : kNever;
}

// The vector from the nearest point of the spine to `point`: its length tells how deep the point
// lies, its direction is the surface normal.
Vec3 FromSpine(Vec3 point, float halfSpine) {
  return point - kUp * std::clamp(point.y, -halfSpine, halfSpine);
}

std::optional<SurfacePoint> EnterCapsule(const Ray& ray, float radius, float halfSpine) {
  // Has to come first. A ray that starts in the middle of a long capsule lies outside the spheres
  // of the caps and would otherwise report entering one of them from within.
  if (glm::length(FromSpine(ray.origin, halfSpine)) < radius) return std::nullopt;
  float distance = ComeWithin(radius, Flattened(ray.origin), Flattened(ray.direction));
  // The side is tested as an endless cylinder; a hit beyond the spine's ends is left to the caps.
  if (distance != kNever && std::abs(ray.At(distance).y) > halfSpine) distance = kNever;
  for (const float capHeight : {-halfSpine, halfSpine}) {
    distance = std::min(distance, ComeWithin(radius, ray.origin - kUp * capHeight, ray.direction));
  }
  if (distance == kNever) return std::nullopt;
  return SurfacePoint{distance, Normalized(FromSpine(ray.At(distance), halfSpine))};
}

// An upright prism over a convex ring that runs clockwise as seen from above.
std::vector<Vec3> Prism(const std::vector<Vec3>& ring, float halfHeight) {
  const Vec3 up = kUp * halfHeight;
  std::vector<Vec3> corners;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec3 a = ring[i];
    const Vec3 b = ring[(i + 1) % ring.size()];
    corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
    // The ends are fans of triangles around the first corner, and the two edges that touch that
    // corner would give flat ones. A box comes to 8 side and 4 end triangles.
    if (i == 0 || i + 1 == ring.size()) continue;
    corners.insert(corners.end(), {ring[0] + up, a + up, b + up, ring[0] - up, b - up, a - up});
  }
  return corners;
}

std::vector<Vec3> BoxRing(Vec3 half) {
  return {{half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}, {-half.x, 0, half.z}};
}

std::vector<Vec3> RoundRing(float radius) {
  std::vector<Vec3> ring;
  for (int side = 0; side < kPrismSides; ++side) {
    const float angle = 2 * kPi * side / kPrismSides;
    ring.emplace_back(radius * std::sin(angle), 0, radius * std::cos(angle));
  }
  return ring;
}

std::vector<Vec3> OwnOutline(const Solid& solid) {
  if (solid.kind == Solid::Kind::Mesh) return solid.triangles->Corners();
  const bool isBox = solid.kind == Solid::Kind::Box;
  return Prism(isBox ? BoxRing(solid.halfSize) : RoundRing(solid.Radius()), solid.halfSize.y);
}

// Only the mesh makes use of the limit here; `Entry` applies it to whatever comes back.
std::optional<SurfacePoint> OwnEntry(const Solid& solid, const Ray& ray, float maxDistance) {
  if (solid.kind == Solid::Kind::Mesh) return solid.triangles->Entry(ray, maxDistance);
  if (solid.kind == Solid::Kind::Box) return EnterBox(ray, solid.halfSize);
  return EnterCapsule(ray, solid.Radius(), solid.HalfSpine());
}

}  // namespace

Solid Solid::Box(Vec3 centre, Quat rotation, Vec3 size) {
  // A negative size, such as a mirroring scale would give, counts as its positive.
  const Vec3 half = glm::abs(size) * 0.5f;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Adds up how far each half axis reaches along the world's axes. A cube with half size 1 turned
  // by 45 degrees about Y reaches 1.41 along X and Z, and 1 along Y.
  const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  return {Kind::Box, centre, rotation, half, nullptr, {centre - reach, centre + reach}};
}

Solid Solid::Sphere(Vec3 centre, float radius) {
  return {Kind::Capsule, centre, kNoRotation, Vec3{radius}, nullptr, {centre - radius, centre + radius}};
}

Solid Solid::Capsule(Vec3 centre, Quat rotation, float radius, float height) {
  // A height below the diameter is raised to it, which gives a sphere: radius 0.5 and height 0.6
  // end up 1 high.
  const Vec3 half{radius, std::max(radius, height / 2), radius};
  const Vec3 reach = glm::abs(rotation * Vec3{0, half.y - radius, 0}) + radius;
  return {Kind::Capsule, centre, rotation, half, nullptr, {centre - reach, centre + reach}};
}

Solid Solid::Triangles(Vec3 origin, Quat rotation, std::shared_ptr<TriangleTree> triangles) {
  // Worked out before the pointer is moved away in the next line.
  const Bounds bounds = triangles->Extent().Transformed(ComposeMatrix(origin, rotation, Vec3{1}));
  return {Kind::Mesh, origin, rotation, Vec3{0}, std::move(triangles), bounds};
}

// Place and rotation do not count. Two meshes match only if they share one tree, not if their
// triangles happen to be equal.
bool Solid::HasShapeOf(const Solid& other) const {
  return kind == other.kind && triangles == other.triangles &&
         glm::distance(halfSize, other.halfSize) < kShapeTolerance;
}

std::optional<SurfacePoint> Solid::Entry(const Ray& ray, float maxDistance) const {
  // For a unit rotation the conjugate is the inverse. Turning keeps lengths, so the distance found
  // holds in the world as it is and only the normal is turned back.
  const Quat back = glm::conjugate(rotation);
  const auto entry = OwnEntry(*this, {back * (ray.origin - centre), back * ray.direction}, maxDistance);
  if (!entry || entry->distance > maxDistance) return std::nullopt;
  return SurfacePoint{entry->distance, rotation * entry->normal};
}

bool Solid::Contains(Vec3 point) const {
  if (kind == Kind::Mesh) return false;
  const Vec3 own = glm::conjugate(rotation) * (point - centre);
  if (kind == Kind::Box) return Bounds{-halfSize, halfSize}.Contains(own);
  return glm::length(FromSpine(own, HalfSpine())) <= Radius();
}

std::vector<Vec3> Solid::Outline() const {
  std::vector<Vec3> corners = OwnOutline(*this);
  for (Vec3& corner : corners) corner = centre + rotation * corner;
  return corners;
}
