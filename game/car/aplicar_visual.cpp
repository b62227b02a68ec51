/*
 * Turns stored or chosen customisation values into changes on scene objects, through free
 * functions that keep no state between calls. Indices are checked against the highest model of a
 * holder, models are switched by child position, and materials are found by name and then painted.
 * Missing objects mostly travel through as null, so callers can chain lookups without testing each
 * step.
 */
#include "game/car/aplicar_visual.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

namespace game {
namespace {
constexpr std::string_view kSufixoInstancia = " (Instance)";
}  // namespace

// Compared piecewise so that the lookups build no string.
bool EhInstanciaDe(const engine::Material& material, std::string_view asset) {
  // The exact length stops the prefix and suffix from overlapping and rejects a copy of a copy: a
  // 4-letter asset needs a 15-character name.
  const std::string_view nome = material.name;
  return nome.size() == asset.size() + kSufixoInstancia.size() && nome.starts_with(asset) &&
         nome.ends_with(kSufixoInstancia);
}

std::optional<std::size_t> IndiceMaterial(engine::Renderer& renderer, std::string_view asset) {
  const std::vector<engine::Material*> materiais = renderer.Materials();
  // Empty slots are skipped but still counted, so the result is the material's real slot in the
  // renderer.
  for (std::size_t i = 0; i < materiais.size(); ++i)
    if (materiais[i] && EhInstanciaDe(*materiais[i], asset)) return i;
  return std::nullopt;
}

engine::Material* MaterialPorNome(engine::Renderer& renderer, std::string_view asset) {
  for (engine::Material* material : renderer.Materials())
    if (material && EhInstanciaDe(*material, asset)) return material;
  return nullptr;
}

int MaiorModelo(const engine::GameObject* holder, int extras) {
  if (!holder) return -1;
  // Six children with one extra give 6 - 1 - 1 = 4, so the models are 0..4.
  const int maior = holder->transform().ChildCount() - extras - 1;
  return maior < 0 ? -1 : maior;
}

engine::GameObject* Filho(const engine::GameObject* objeto, int indice) {
  if (!objeto) return nullptr;
  engine::Transform* filho = objeto->transform().GetChild(indice);
  return filho ? &filho->gameObject() : nullptr;
}

engine::GameObject* MostrarModelo(engine::GameObject* holder, int maiorIndice, int escolhido) {
  if (!holder) return nullptr;
  // Hiding comes first because the chosen child is normally inside this range and must end up
  // active.
  for (int i = 0; i <= maiorIndice; ++i)
    if (engine::GameObject* modelo = Filho(holder, i)) modelo->SetActive(false);
  engine::GameObject* mostrado = Filho(holder, escolhido);
  if (mostrado) mostrado->SetActive(true);
  return mostrado;
}

void Pintar(engine::Material& material, const engine::Color& cor, float brilho, float metal) {
  material.color = cor;
  material.SetFloat("_Glossiness", brilho);
  material.SetFloat("_Metallic", metal);
}

void PintarLed(engine::MeshRenderer* fita, engine::Light* luz, const engine::Color& cor) {
  if (fita) {
    const std::vector<engine::Material*> materiais = fita->Materials();
    if (!materiais.empty() && materiais.front()) materiais.front()->color = cor;
  }
  if (luz) luz->color = cor;
}

PecasCaixaSom PecasDoModeloSom(const engine::GameObject* holder, int modelo) {
  // Filho accepts null and returns null, so one missing level leaves just the parts below it
  // unbound.
  const engine::GameObject* escolhido = Filho(holder, modelo != 0 ? modelo : 1);
  const engine::GameObject* caixa = Filho(escolhido, 0);
  const engine::GameObject* fita = Filho(escolhido, 1);
  const engine::GameObject* luz = Filho(fita, 0);
  return {.caixa = caixa ? caixa->GetComponent<engine::SkinnedMeshRenderer>() : nullptr,
          .fita = fita ? fita->GetComponent<engine::MeshRenderer>() : nullptr,
          .luz = luz ? luz->GetComponent<engine::Light>() : nullptr};
}

// The period is taken out in double first, so that hours of play do not eat the float's precision.
engine::Color CorDoCiclo(const engine::Gradient& gradiente, double tempo, double duracao) {
  // The negated comparison also catches a NaN duration, which `duracao <= 0.0` would let through.
  if (!(duracao > 0.0) || !std::isfinite(duracao)) return gradiente.Evaluate(0.0f);
  // A full there-and-back cycle is 2 units: at 7 s with a duration of 2 s, 3.5 wraps to 1.5 and
  // ping-pongs to 0.5.
  const double fase = std::fmod(tempo / duracao, 2.0);
  return gradiente.Evaluate(engine::Mathf::PingPong(static_cast<float>(fase), 1.0f));
}

IndiceGuardado ChecarIndice(int lido, int maior, int padrao, std::string_view quem, std::string_view oque) {
  if (lido >= 0 && lido <= maior) return {lido, true};
  // With 0..4 available, a stored 7 and default 2 give 2; a default of 9 gives 0. When maior is -1
  // nothing is in range and the value is 0, still marked invalid.
  const int valor = (padrao >= 0 && padrao <= maior) ? padrao : 0;
  engine::Log::Warning(std::string(quem) + ": " + std::string(oque) + " " + std::to_string(lido) +
                       " guardado fora de 0.." + std::to_string(maior) + ", usando " + std::to_string(valor));
  return {valor, false};
}

}  // namespace game
