#include "app/render/MeshGeometry.h"

#include <cmath>
#include <numbers>

namespace voltrix::app {

namespace {

// How finely round meshes are cut at each detail: segments around the y axis of cylinders, cones and
// spheres, rings of spheres from pole to pole. Both are multiples of 4 and 2, so the unit box is touched.
struct Roundness {
  int segments;
  int rings;
};
constexpr Roundness kFull{32, 16};
constexpr Roundness kCoarse{12, 6};
constexpr Roundness kTiny{8, 4};
constexpr float kRadius = 0.5f;

class Builder {
public:
  std::uint16_t Vertex(glm::vec3 position, glm::vec3 normal) {
    _geometry.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<std::uint16_t>(_geometry.vertices.size() - 1);
  }
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    _geometry.indices.insert(_geometry.indices.end(), {a, b, c});
  }
  // Corners in order around the face as seen from outside, counter-clockwise by the face normal's
  // right-hand rule.
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::size_t Count() const { return _geometry.vertices.size(); }
  MeshGeometry Take() { return std::move(_geometry); }

private:
  MeshGeometry _geometry;
};

glm::vec3 Around(int segment, int segments, float radius, float y) {
  const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

MeshGeometry Box() {
  Builder b;
  // Each face: its normal and two in-plane axes u, v with cross(u, v) = normal.
  const glm::vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& [n, u, v] : faces) {
    const glm::vec3 centre = n * 0.5f;
    const auto a = b.Vertex(centre - u * 0.5f - v * 0.5f, n);
    const auto c1 = b.Vertex(centre + u * 0.5f - v * 0.5f, n);
    const auto c2 = b.Vertex(centre + u * 0.5f + v * 0.5f, n);
    const auto d = b.Vertex(centre - u * 0.5f + v * 0.5f, n);
    b.Quad(a, c1, c2, d);
  }
  return b.Take();
}

// A flat disc at height y facing up (+y) or down.
void Cap(Builder& b, int segments, float y, bool up) {
  const glm::vec3 n{0.0f, up ? 1.0f : -1.0f, 0.0f};
  const auto centre = b.Vertex({0.0f, y, 0.0f}, n);
  auto previous = b.Vertex(Around(0, segments, kRadius, y), n);
  for (int s = 1; s <= segments; ++s) {
    const auto next = b.Vertex(Around(s, segments, kRadius, y), n);
    // Angles grow from +x towards +z, which turns clockwise about +y.
    if (up)
      b.Triangle(centre, next, previous);
    else
      b.Triangle(centre, previous, next);
    previous = next;
  }
}

MeshGeometry Cylinder(int segments) {
  Builder b;
  // The side's vertices are shared by the segments either side of them (the normals are smooth around), so
  // each is lit once.
  const auto first = static_cast<std::uint16_t>(b.Count());
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 n = Around(s, segments, 1.0f, 0.0f);
    b.Vertex(Around(s, segments, kRadius, -0.5f), n);
    b.Vertex(Around(s, segments, kRadius, 0.5f), n);
  }
  for (int s = 0; s < segments; ++s) {
    const auto a = static_cast<std::uint16_t>(first + 2 * s);
    const auto c = static_cast<std::uint16_t>(first + 2 * ((s + 1) % segments));
    b.Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(c + 1), c);
  }
  Cap(b, segments, 0.5f, true);
  Cap(b, segments, -0.5f, false);
  return b.Take();
}

MeshGeometry Cone(int segments) {
  Builder b;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const float rise = kRadius;
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 n0 = Around(s, segments, 1.0f, rise);
    const glm::vec3 n1 = Around(s + 1, segments, 1.0f, rise);
    // The tip has one vertex per segment, with the normal half-way between the segment's edges.
    const glm::vec3 mid = glm::normalize(n0 + n1);
    const auto a = b.Vertex(Around(s, segments, kRadius, -0.5f), n0);
    const auto c = b.Vertex(Around(s + 1, segments, kRadius, -0.5f), n1);
    const auto tip = b.Vertex({0.0f, 0.5f, 0.0f}, mid);
    b.Triangle(a, tip, c);
  }
  Cap(b, segments, -0.5f, false);
  return b.Take();
}

MeshGeometry Sphere(Roundness roundness) {
  Builder b;
  const int rings = roundness.rings;
  const int segments = roundness.segments;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings); // 0: top
    const float y = std::cos(polar);
    const float r = std::sin(polar);
    for (int s = 0; s <= segments; ++s) {
      const glm::vec3 n = Around(s, segments, r, y);
      b.Vertex(n * kRadius, ring == 0 || ring == rings ? glm::vec3(0.0f, y, 0.0f) : n);
    }
  }
  const int row = segments + 1;
  for (int ring = 0; ring < rings; ++ring) {
    for (int s = 0; s < segments; ++s) {
      const auto top0 = static_cast<std::uint16_t>(ring * row + s);
      const auto top1 = static_cast<std::uint16_t>(top0 + 1);
      const auto bottom0 = static_cast<std::uint16_t>(top0 + row);
      const auto bottom1 = static_cast<std::uint16_t>(bottom0 + 1);
      // Degenerate slivers at the poles are skipped.
      if (ring != 0) b.Triangle(top0, top1, bottom0);
      if (ring != rings - 1) b.Triangle(top1, bottom1, bottom0);
    }
  }
  return b.Take();
}

MeshGeometry Quad() {
  Builder b;
  const glm::vec3 n{0.0f, 0.0f, -1.0f};
  const auto a = b.Vertex({-0.5f, -0.5f, 0.0f}, n);
  const auto c = b.Vertex({0.5f, -0.5f, 0.0f}, n);
  const auto d = b.Vertex({0.5f, 0.5f, 0.0f}, n);
  const auto e = b.Vertex({-0.5f, 0.5f, 0.0f}, n);
  b.Quad(a, e, d, c);
  return b.Take();
}

} // namespace

MeshGeometry BuildPrimitive(vx::PrimitiveMesh mesh, MeshDetail detail) {
  const Roundness roundness = detail == MeshDetail::Full ? kFull : detail == MeshDetail::Coarse ? kCoarse : kTiny;
  switch (mesh) {
  case vx::PrimitiveMesh::Box: return Box();
  case vx::PrimitiveMesh::Cylinder: return Cylinder(roundness.segments);
  case vx::PrimitiveMesh::Sphere: return Sphere(roundness);
  case vx::PrimitiveMesh::Cone: return Cone(roundness.segments);
  case vx::PrimitiveMesh::Quad: return Quad();
  }
  return Box();
}

} // namespace voltrix::app
