#include "game/frontend/selecionar_qualidade.hpp"

#include "game/save/save_controller.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
SelecionarQualidade::~SelecionarQualidade() = default;

void SelecionarQualidade::Start() {
  const SaveController* save = SaveController::Instance();
  if (!save) return;
  qualidade.qualidadeSelecionado = save->GetQualidade();
  resolucao.resolucaoSelecionado = save->GetResolucao();
  opcoes::MarcarEscolha(opcoes::Toggles(qualidade), qualidade.qualidadeSelecionado);
  opcoes::MarcarEscolha(opcoes::Toggles(resolucao), resolucao.resolucaoSelecionado);
  opcoes::AplicarQualidade(qualidade.qualidadeSelecionado);
  opcoes::AplicarResolucao(resolucao.resolucaoSelecionado);
}

void SelecionarQualidade::SetQualidade() {
  const int escolha = opcoes::PrimeiraLigada(opcoes::Toggles(qualidade));
  if (escolha < 0) return;
  qualidade.qualidadeSelecionado = escolha;
  if (SaveController* save = SaveController::Instance()) save->SetQualidade(escolha);
  opcoes::AplicarQualidade(escolha);
}

void SelecionarQualidade::SetResolucao() {
  const int escolha = opcoes::PrimeiraLigada(opcoes::Toggles(resolucao));
  if (escolha < 0) return;
  resolucao.resolucaoSelecionado = escolha;
  if (SaveController* save = SaveController::Instance()) save->SetResolucao(escolha);
  opcoes::AplicarResolucao(escolha);
}

}  // namespace game
