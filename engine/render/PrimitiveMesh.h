#pragma once

namespace vx {

// The meshes the renderer knows, each of unit size centred on its object's origin: Box 1 x 1 x 1;
// Cylinder and Cone 1 high along y with a base of diameter 1 (the cone's tip at +y); Sphere of diameter
// 1; Quad 1 x 1 in the x-y plane, facing -z (towards a camera that looks along +z).
enum class PrimitiveMesh { Box, Cylinder, Sphere, Cone, Quad };

} // namespace vx
