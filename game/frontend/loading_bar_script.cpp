#include "game/frontend/loading_bar_script.hpp"

#include <cmath>
#include <utility>

#include "engine/core/async_operation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/admob_ads.hpp"

namespace game {
namespace {

// Scenes finish loading at 0.9; activating them brings the last tenth.
constexpr float kProgressoCarregado = 0.9f;

float Barra(const engine::AsyncOperation& operacao) {
  return engine::Mathf::Clamp01(operacao.progress() / kProgressoCarregado);
}

}  // namespace

std::string LoadingBarScript::TextoProgresso(float progresso) {
  // nearbyint rounds in the current mode, to nearest with halves to even by default.
  return std::to_string(static_cast<long>(std::nearbyint(progresso * 100.0f))) + "%";
}

void LoadingBarScript::Start() {
  if (engine::Slider* barra = sliderBar.Get()) barra->gameObject().SetActive(false);
}

void LoadingBarScript::MudarCena() {
  if (operacao_ && !operacao_->isDone()) return;
  if (AdmobAds* ads = AdmobAds::Instance()) {
    ads->HideBanner();
    ads->ShowInterestitial();
  }
  if (engine::GameObject* painel = panelLoading.Get()) painel->SetActive(true);
  if (engine::Slider* barra = sliderBar.Get()) barra->gameObject().SetActive(true);
  if (engine::Text* texto = loadingText.Get()) texto->text = "CARREGANDO...";
  StartRoutine(CarregarCenaAsync(LoadingSceneName));
}

float LoadingBarScript::Progresso() const {
  if (!operacao_ || operacao_->failed()) return -1.0f;
  return Barra(*operacao_);
}

engine::Routine LoadingBarScript::CarregarCenaAsync(std::string cena) {
  operacao_ = engine::World::Current().LoadSceneAsync(cena);
  // The full bar stays on screen for one frame before the new scene takes its place.
  operacao_->allowSceneActivation = false;
  bool cheiaMostrada = false;
  while (!operacao_->isDone()) {
    const float p = Barra(*operacao_);
    if (engine::Slider* barra = sliderBar.Get()) barra->SetValue(p);
    if (engine::Text* texto = loadingText.Get()) texto->text = TextoProgresso(p);
    if (p >= 1.0f) {
      if (cheiaMostrada) operacao_->allowSceneActivation = true;
      cheiaMostrada = true;
    }
    co_await engine::NextFrame();
  }
  // A scene that cannot be loaded: say so rather than leave the bar standing forever.
  if (operacao_->failed())
    if (engine::Text* texto = loadingText.Get()) texto->text = "ERRO AO CARREGAR " + cena;
}

}  // namespace game
