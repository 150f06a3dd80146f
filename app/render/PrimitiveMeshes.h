#pragma once
// PrimitiveMeshes: the five primitive meshes, at each detail (MeshGeometry.h), in one vertex buffer and one
// index buffer on the GPU, made once. Position at attribute 0, normal at attribute 1.

#include <array>
#include <cstdint>

#include "app/render/GlObject.h"
#include "app/render/MeshGeometry.h"
#include "engine/render/PrimitiveMesh.h"

namespace voltrix::app {

class PrimitiveMeshes {
public:
  struct Range {
    GLsizei indexCount = 0;
    std::uintptr_t firstIndexByte = 0; // offset into the index buffer
  };

  PrimitiveMeshes();

  void Bind() const { glBindVertexArray(_vertexArray.Name()); }
  const Range& Of(vx::PrimitiveMesh mesh, MeshDetail detail) const {
    return _ranges[static_cast<std::size_t>(mesh)][static_cast<std::size_t>(detail)];
  }

private:
  GlVertexArray _vertexArray;
  GlBuffer _vertices;
  GlBuffer _indices;
  std::array<std::array<Range, std::size(kAllDetails)>, std::size(kAllPrimitives)> _ranges{};
};

} // namespace voltrix::app
