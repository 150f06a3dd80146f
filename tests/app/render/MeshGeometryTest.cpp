/*
 * Checks the geometry of the built-in shapes by building each one and measuring its triangles and
 * vertices. The parameterised tests run once per shape and loop over the levels of detail inside,
 * so a failure names the shape through the test and the detail through the scoped trace. A further
 * test pins the side the quad faces.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <ostream>

#include "app/render/MeshGeometry.h"

namespace voltrix::app {
namespace {

struct Case {
  vx::PrimitiveMesh mesh;
  const char* name;
  glm::vec3 min; // the expected bounds
  glm::vec3 max;
};
// GoogleTest finds this by argument-dependent lookup and prints the shape's name instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
const char* NameOf(MeshDetail detail) {
  return detail == MeshDetail::Full ? "full" : detail == MeshDetail::Coarse ? "coarse" : "tiny";
}

class Primitives : public ::testing::TestWithParam<Case> {};

// The face culling of the renderer relies on it: a face whose winding disagrees with its normals vanishes
// when seen from outside. At every detail.
TEST_P(Primitives, FacesWindOutwardsAlongTheirNormals) {
  for (const MeshDetail detail : kAllDetails) {
    SCOPED_TRACE(NameOf(detail));
    const MeshGeometry g = BuildPrimitive(GetParam().mesh, detail);
    ASSERT_FALSE(g.indices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
      ASSERT_LT(g.indices[i + 2], g.vertices.size());
      const MeshVertex& a = g.vertices[g.indices[i]];
      const MeshVertex& b = g.vertices[g.indices[i + 1]];
      const MeshVertex& c = g.vertices[g.indices[i + 2]];
      // The cross product points to the side from which a, b, c run counter-clockwise in a
      // right-handed view, and its length is twice the triangle's area. One value therefore serves
      // both checks: near zero means a collapsed triangle, and a positive dot product with each
      // corner's normal means winding and shading agree.
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
      for (const MeshVertex* v : {&a, &b, &c})
        ASSERT_GT(glm::dot(face, v->normal), 0.0f) << "triangle " << i / 3 << " winds against its normals";
    }
  }
}

TEST_P(Primitives, HaveUnitSizeAroundTheOrigin) {
  for (const MeshDetail detail : kAllDetails) {
    SCOPED_TRACE(NameOf(detail));
    const MeshGeometry g = BuildPrimitive(GetParam().mesh, detail);
    // Starting from inverted extremes lets the first vertex replace both bounds; a mesh without
    // vertices would keep them and fail the comparison below.
    glm::vec3 min(1e9f), max(-1e9f);
    for (const MeshVertex& v : g.vertices) {
      min = glm::min(min, v.position);
      max = glm::max(max, v.position);
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(glm::all(glm::epsilonEqual(min, GetParam().min, 1e-5f))) << min.x << " " << min.y << " " << min.z;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(max, GetParam().max, 1e-5f))) << max.x << " " << max.y << " " << max.z;
  }
}

const glm::vec3 kHalf(0.5f);
// Each solid fills the cube from -0.5 to 0.5, so an object's scale is its size; the quad is flat,
// with no depth at z 0.
INSTANTIATE_TEST_SUITE_P(
    All, Primitives,
    ::testing::Values(Case{vx::PrimitiveMesh::Box, "Box", -kHalf, kHalf},
                      Case{vx::PrimitiveMesh::Cylinder, "Cylinder", -kHalf, kHalf},
                      Case{vx::PrimitiveMesh::Sphere, "Sphere", -kHalf, kHalf},
                      Case{vx::PrimitiveMesh::Cone, "Cone", -kHalf, kHalf},
                      Case{vx::PrimitiveMesh::Quad, "Quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}),
    [](const ::testing::TestParamInfo<Case>& test) { return test.param.name; });

TEST(Primitives, QuadFacesTheCamera) {
  for (const MeshVertex& v : BuildPrimitive(vx::PrimitiveMesh::Quad).vertices)
    EXPECT_EQ(v.normal, glm::vec3(0.0f, 0.0f, -1.0f));
}

} // namespace
} // namespace voltrix::app
