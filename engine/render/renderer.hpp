#pragma once
// What a renderer would draw an object with: its shared materials and, once asked for, its own
// copies of them. Game code changes the copies, so one car's paint never leaks into another's.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Renderer : public Component {
 public:
  ~Renderer() override;

  // Owned by whoever registered them (a template's holder, a registry).
  std::vector<Ref<Material>> sharedMaterials;

  // This renderer's own copies, slot by slot, made on first access and named "<asset> (Instance)".
  // A slot keeps its copy until its shared material is replaced; an empty shared slot gives null.
  // A copy of this renderer's that was put back into sharedMaterials is used as it is.
  // The copies die with the renderer. The pointers are valid for the length of the call.
  std::vector<Material*> Materials();

 private:
  struct Copy {
    Ref<Material> source;
    std::unique_ptr<Material> copy;
  };
  bool OwnsCopy(const Material* material) const;

  std::vector<Copy> copies_;
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {
 public:
  std::string sharedMesh;  // the mesh's asset name
};

}  // namespace engine
