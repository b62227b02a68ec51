#include "engine/render/material.hpp"

namespace engine {

Material::Material(const Material& source, std::string copyName)
    : color(source.color), floats_(source.floats_), textures_(source.textures_) {
  name = std::move(copyName);
}

bool Material::HasProperty(std::string_view property) const {
  return floats_.find(property) != floats_.end() || textures_.find(property) != textures_.end();
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
  auto it = textures_.find(property);
  if (it != textures_.end()) {
    it->second = std::move(texture);
  } else {
    textures_.emplace(std::string(property), std::move(texture));
  }
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it != textures_.end() ? it->second : Ref<Texture>();
}

}  // namespace engine
