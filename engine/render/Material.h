#pragma once
// Material: how a mesh is coloured. A main colour and a few named colour properties ("_ColorDim", the
// tint of the robot's shaded side) that the renderer hands to its shader by name.
// Renderers share a material through std::shared_ptr: a change shows on every renderer that uses it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/NameId.h"

namespace vx {

class Material {
public:
  static constexpr std::size_t kMaxColorProperties = 8;

  struct ColorProperty {
    std::int32_t id;
    std::string name; // empty when the property was first set by id alone
    glm::vec4 value;
  };

  // The id of a colour property's name; compute once.
  static constexpr std::int32_t PropertyId(std::string_view name) { return NameId(name); }

  Material() = default;
  explicit Material(std::string name) : _name(std::move(name)) {}

  // The asset path of a shared material ("Materials/Robot"), or a description of an own one.
  const std::string& Name() const { return _name; }
  // Which shading the renderer applies ("lit" unless the asset says otherwise, e.g. "unlit").
  const std::string& Shader() const { return _shader; }
  void SetShader(std::string shader) { _shader = std::move(shader); }

  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }

  bool HasColor(std::int32_t propertyId) const { return Find(propertyId) != nullptr; }
  // A property that was never set reads as transparent black.
  glm::vec4 GetColor(std::int32_t propertyId) const;
  // Adds the property when it is new; beyond kMaxColorProperties the value is dropped with an error.
  void SetColor(std::int32_t propertyId, const glm::vec4& value);
  // Declares a property by name (asset loading), so the renderer can bind it by name.
  void SetColor(std::string_view name, const glm::vec4& value);

  std::span<const ColorProperty> ColorProperties() const { return {_properties.data(), _propertyCount}; }

private:
  const ColorProperty* Find(std::int32_t propertyId) const;
  ColorProperty* Find(std::int32_t propertyId);
  ColorProperty* Add(std::int32_t propertyId);

  std::string _name;
  std::string _shader = "lit";
  glm::vec4 _color{1.0f};
  std::array<ColorProperty, kMaxColorProperties> _properties{};
  std::size_t _propertyCount = 0;
};

} // namespace vx
