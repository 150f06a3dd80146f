/*
 * Holds what the renderer needs to draw one mesh and registers the component with the render model
 * while it is enabled. The material is either shared or this renderer's own, and _ownsMaterial
 * records which: Configure and SetSharedMaterial set it, and OwnMaterial copies a shared material
 * before handing it out for changes.
 */
#include "engine/render/MeshRenderer.h"

#include <cassert>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/platform/Json.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderScene.h"

namespace vx {

VX_REGISTER_COMPONENT(MeshRenderer);

MeshRenderer::MeshRenderer() : _material(std::make_shared<Material>("(own)")) {}

void MeshRenderer::Configure(ConfigReader& reader) {
  reader.Enum("mesh", _mesh,
              {{"box", PrimitiveMesh::Box},
               {"cylinder", PrimitiveMesh::Cylinder},
               {"sphere", PrimitiveMesh::Sphere},
               {"cone", PrimitiveMesh::Cone},
               {"quad", PrimitiveMesh::Quad}});
  reader.Field("visible", _visible);
  std::shared_ptr<Material> configured;
  const bool inlineMaterial = reader.Raw("material") != nullptr && reader.Raw("material")->is_object();
  ReadMaterial(reader, "material", configured);
  if (configured) {
    _material = std::move(configured);
    _ownsMaterial = inlineMaterial;
  }
  glm::vec4 color = _material->Color();
  // Allowed on the default own material and on an inline one, where it replaces that object's
  // colour. On a shared material it would recolour every other user.
  if (reader.Raw("color") != nullptr) {
    if (!_ownsMaterial) reader.Fail("color", "give either a shared \"material\" or a \"color\", not both");
    reader.Color("color", color);
    _material->SetColor(color);
  }
}

void MeshRenderer::OnEnabled() { Engine::Current().RenderModel().Add(*this); }

// The render model keeps a plain pointer, so this must undo OnEnabled's Add before the component
// goes away.
void MeshRenderer::OnDisabled() { Engine::Current().RenderModel().Remove(*this); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  assert(material != nullptr);
  _material = std::move(material);
  _ownsMaterial = false;
}

Material& MeshRenderer::OwnMaterial() {
  if (!_ownsMaterial) {
    // Later calls return this same copy. Changes made to the shared material afterwards no longer
    // reach this renderer.
    _material = std::make_shared<Material>(*_material);
    _ownsMaterial = true;
  }
  return *_material;
}

glm::mat4 MeshRenderer::WorldMatrix() const { return GetTransform().WorldMatrix(); }

} // namespace vx
