#pragma once
// SelecionarQualidade: the reduced options screen with the quality and resolution choices only.
// It plays no part in the far clip: it sits where no play camera is.

#include "engine/core/component.hpp"
#include "game/frontend/opceos_controller.hpp"

namespace game {

class SelecionarQualidade final : public engine::Component {
 public:
  ~SelecionarQualidade() override;

  ResolucaoGame resolucao;
  QualidadeGame qualidade;

  // Shows and applies the stored quality and resolution.
  void Start() override;
  // Each applies and stores the choice of the toggle on.
  void SetQualidade();
  void SetResolucao();
};

}  // namespace game
