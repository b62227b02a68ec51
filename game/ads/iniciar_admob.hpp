#pragma once
// IniciarAdmob: placed in a scene to make sure the ad wrapper exists and its banner shows, and to
// offer the ad commands to the scene's buttons.

#include "engine/core/component.hpp"

namespace game {

class IniciarAdmob final : public engine::Component {
 public:
  void Start() override;

  void VideoPremiado();   // shows the rewarded video if one is ready
  void DestruirBanner();
  void MostrarBanner();   // a new banner view, loaded at once
  void MostrarVideo();    // shows the interstitial if one is ready
};

}  // namespace game
