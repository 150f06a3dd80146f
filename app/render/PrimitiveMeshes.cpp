/*
 * Builds the primitives' geometry on the CPU, packs it into one vertex list and one index list,
 * and uploads both. Each mesh and detail gets a range of the shared index buffer. After one Bind,
 * that range is what tells the meshes apart in a draw.
 */
#include "app/render/PrimitiveMeshes.h"

#include <vector>

namespace voltrix::app {

PrimitiveMeshes::PrimitiveMeshes() : _vertexArray(MakeVertexArray()), _vertices(MakeBuffer()), _indices(MakeBuffer()) {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
  for (vx::PrimitiveMesh mesh : kAllPrimitives)
    for (MeshDetail detail : kAllDetails) {
      Range& range = _ranges[static_cast<std::size_t>(mesh)][static_cast<std::size_t>(detail)];
      if (detail != MeshDetail::Full && !IsRound(mesh)) {
        // Copies a range filled earlier in this loop, so kAllDetails must list Full first;
        // otherwise the copy would be empty.
        range = Of(mesh, MeshDetail::Full); // the same either way
        continue;
      }
      const MeshGeometry geometry = BuildPrimitive(mesh, detail);
      // One index space for all: each mesh's indices are moved past the vertices of those before it.
      const auto base = static_cast<std::uint16_t>(vertices.size());
      range.indexCount = static_cast<GLsizei>(geometry.indices.size());
      // Taken before this mesh's indices are appended: with 36 already stored, it starts at byte
      // 72.
      range.firstIndexByte = indices.size() * sizeof(std::uint16_t);
      vertices.insert(vertices.end(), geometry.vertices.begin(), geometry.vertices.end());
      for (std::uint16_t index : geometry.indices)
        indices.push_back(static_cast<std::uint16_t>(base + index));
    }

  glBindVertexArray(_vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound here; Bind then brings the
  // indices along.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
}

} // namespace voltrix::app
