/*
 * Stores colour properties in a fixed array filled from the front and searched linearly by id, so
 * only the first _propertyCount slots mean anything. Properties are never removed.
 */
#include "engine/render/Material.h"

#include "engine/platform/Log.h"

namespace vx {

const Material::ColorProperty* Material::Find(std::int32_t propertyId) const {
  for (std::size_t i = 0; i < _propertyCount; ++i)
    if (_properties[i].id == propertyId) return &_properties[i];
  return nullptr;
}

Material::ColorProperty* Material::Find(std::int32_t propertyId) {
  // Reuses the const search; the cast only takes back the const added on this line.
  return const_cast<ColorProperty*>(static_cast<const Material&>(*this).Find(propertyId));
}

Material::ColorProperty* Material::Add(std::int32_t propertyId) {
  if (_propertyCount == kMaxColorProperties) {
    Log::Error("material '" + _name + "': more than " + std::to_string(kMaxColorProperties) +
               " colour properties; the new one is dropped");
    return nullptr;
  }
  ColorProperty& p = _properties[_propertyCount++];
  p.id = propertyId;
  p.name.clear();
  p.value = glm::vec4(0.0f);
  return &p;
}

glm::vec4 Material::GetColor(std::int32_t propertyId) const {
  const ColorProperty* p = Find(propertyId);
  return p != nullptr ? p->value : glm::vec4(0.0f);
}

void Material::SetColor(std::int32_t propertyId, const glm::vec4& value) {
  ColorProperty* p = Find(propertyId);
  if (p == nullptr) p = Add(propertyId);
  // Still null when the array was full, and the value is then dropped.
  if (p != nullptr) p->value = value;
}

void Material::SetColor(std::string_view name, const glm::vec4& value) {
  const std::int32_t id = PropertyId(name);
  SetColor(id, value);
  // The name goes in after the slot exists. It also fills in a property first set by id alone, and
  // is skipped when Add found no room.
  if (ColorProperty* p = Find(id)) p->name = name;
}

} // namespace vx
