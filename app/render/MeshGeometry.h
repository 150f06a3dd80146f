#pragma once
// MeshGeometry: the vertices and triangles of the render model's primitive meshes, built on the CPU once
// at start. Each is of unit size around its origin, as engine/render/PrimitiveMesh.h describes.
// Winding: for every triangle (a, b, c), cross(b - a, c - a) points out of the mesh (towards the side the
// face is seen from). Through the camera's left-handed view that is clockwise on the screen.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/PrimitiveMesh.h"

namespace voltrix::app {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal; // unit length
};

struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices; // three per triangle
};

// How finely round meshes are cut: in full, coarsely for those that show only a few dozen pixels across, and
// more coarsely still for those of a dozen or so (a box and a quad are the same at every detail).
enum class MeshDetail { Full, Coarse, Tiny };
inline constexpr MeshDetail kAllDetails[] = {MeshDetail::Full, MeshDetail::Coarse, MeshDetail::Tiny};
// Whether the mesh has a coarser cut at all.
inline constexpr bool IsRound(vx::PrimitiveMesh mesh) {
  return mesh == vx::PrimitiveMesh::Cylinder || mesh == vx::PrimitiveMesh::Sphere || mesh == vx::PrimitiveMesh::Cone;
}

MeshGeometry BuildPrimitive(vx::PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Full);

inline constexpr vx::PrimitiveMesh kAllPrimitives[] = {vx::PrimitiveMesh::Box, vx::PrimitiveMesh::Cylinder,
                                                       vx::PrimitiveMesh::Sphere, vx::PrimitiveMesh::Cone,
                                                       vx::PrimitiveMesh::Quad};

} // namespace voltrix::app
