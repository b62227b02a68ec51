#include "game/frontend/selecionar_qualidade.hpp"

#include "game/save/save_controller.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
SelecionarQualidade::~SelecionarQualidade() = default;

void SelecionarQualidade::Start() {
  if (const SaveController* save = SaveController::Instance()) opcoes::MostrarGuardadas(*save, qualidade, resolucao);
}

void SelecionarQualidade::SetQualidade() { opcoes::EscolherQualidade(qualidade); }

void SelecionarQualidade::SetResolucao() { opcoes::EscolherResolucao(resolucao); }

}  // namespace game
