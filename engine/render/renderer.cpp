#include "engine/render/renderer.hpp"

namespace engine {

Renderer::~Renderer() = default;

bool Renderer::OwnsCopy(const Material* material) const {
  for (const Copy& slot : copies_)
    if (slot.copy.get() == material) return true;
  return false;
}

std::vector<Material*> Renderer::Materials() {
  if (copies_.size() < sharedMaterials.size()) copies_.resize(sharedMaterials.size());
  std::vector<Material*> out;
  out.reserve(sharedMaterials.size());
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
    Material* source = sharedMaterials[i].Get();
    if (source == nullptr || OwnsCopy(source)) {
      out.push_back(source);
      continue;
    }
    Copy& slot = copies_[i];
    if (!slot.copy || slot.source != source) {
      slot.copy = std::make_unique<Material>(*source, source->name + " (Instance)");
      slot.source = source;
    }
    out.push_back(slot.copy.get());
  }
  return out;
}

}  // namespace engine
