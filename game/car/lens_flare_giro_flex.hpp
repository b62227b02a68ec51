#pragma once
// LensFlareGiroFlex: the police light's two flares, dimmed with the distance to the camera and
// kept faint in the top-down view.

#include "engine/core/component.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lens_flare.hpp"

namespace game {

class LensFlareGiroFlex final : public engine::Component {
 public:
  void Update() override;

  engine::Ref<engine::LensFlare> lensFlare01;
  engine::Ref<engine::LensFlare> lensFlare02;

 private:
  void Brilho(float brilho);

  engine::Ref<engine::Camera> cameraAtiva;  // cached; looked for again once gone
  float distancia = 0.0f;                   // to the camera when last measured, m
};

}  // namespace game
