#pragma once
// How a scene builder places its plain objects and cameras.

#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace content {

// The layer of the map's trigger zones (Ignore Raycast): neither the camera boom nor the wheels
// ever stop on one.
inline constexpr int kLayerZonas = 2;

// At `posicao` under `pai` (or at scene level), turned `guinada` degrees about the vertical axis.
inline engine::GameObject& Novo(engine::World& world, std::string nome, engine::GameObject* pai = nullptr,
                                engine::Vector3 posicao = {}, float guinada = 0.0f) {
  engine::GameObject* go = world.CreateGameObject(std::move(nome), pai ? &pai->transform() : nullptr);
  go->transform().localPosition = posicao;
  if (guinada != 0.0f) go->transform().localRotation = engine::Quaternion::Euler(0, guinada, 0);
  return *go;
}

// A camera the game may look through ("MainCamera").
inline engine::Camera& NovaCamera(engine::World& world, std::string nome, engine::Vector3 posicao,
                                  engine::GameObject* pai = nullptr) {
  engine::GameObject& go = Novo(world, std::move(nome), pai, posicao);
  go.tag = "MainCamera";
  return *go.AddComponent<engine::Camera>();
}

}  // namespace content
