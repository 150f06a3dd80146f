#pragma once
// MeshRenderer: draws one primitive mesh with a material at its object's world placement.
// Template fields:
//   "mesh": "box" | "cylinder" | "sphere" | "cone" | "quad"         (default "box")
//   "material": "Materials/Robot" (shared) or { material fields }   (an own material; see MaterialLibrary.h)
//   "color": [r, g, b(, a)]                                          (shorthand for an own material)
//   "visible": true
// Without a material it draws with an own white one.

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace vx {

class MeshRenderer final : public Component {
public:
  MeshRenderer();

  void Configure(ConfigReader& reader) override;
  void OnEnabled() override;
  void OnDisabled() override;

  PrimitiveMesh Mesh() const { return _mesh; }
  void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  // The material drawn with; shared with every renderer of the same asset until OwnMaterial is called.
  Material& GetMaterial() const { return *_material; }
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its material (made on the first call), to change without touching others.
  Material& OwnMaterial();

  glm::mat4 WorldMatrix() const;

private:
  PrimitiveMesh _mesh = PrimitiveMesh::Box;
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = true;
  bool _visible = true;
};

} // namespace vx
