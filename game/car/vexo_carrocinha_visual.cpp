// Vexo_Carrocinha: what the trailer shows. Wheel model and paint, rim size, sound box with its four
// textures and the LED kit, through the appliers the car uses too. Models and textures are stored
// by the operations that choose them; paint, gloss, metal, rim size and the kit by their callers.
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/texturas_som.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/save/save_controller.hpp"

namespace game {
namespace {

// The rim holder (first child of a wheel holder) ends with one child that is not a wheel model.
constexpr int kFilhosAlemDasRodas = 1;
// For a box chosen while playing: the four texture indices are stored along with the model.
constexpr std::array<bool, TexturasSom::kQtdPartes> kGravarTodas = {true, true, true, true};

// Each box part: its slot in the store and the trailer's index field, in the store's slot order.
struct ParteCaixa {
  // Points to the field holding the slot number, not to a texture index; the number itself is read
  // from the store's `coresSom`.
  int SaveController::CoresSom::*slot;
  int Vexo_Carrocinha::*indice;
};
// One loop index serves this table, TexturasSom::Parte and kNomesPartes, so all three must keep
// the same order.
constexpr std::array<ParteCaixa, TexturasSom::kQtdPartes> kPartes = {{
    {&SaveController::CoresSom::corCaixa, &Vexo_Carrocinha::numTexturaCorCaixa},
    {&SaveController::CoresSom::corCorneta, &Vexo_Carrocinha::numTexturaCorCorneta},
    {&SaveController::CoresSom::corTwister, &Vexo_Carrocinha::numTexturaCorTwister},
    {&SaveController::CoresSom::AltoFalante, &Vexo_Carrocinha::numTexturaAltoFalante},
}};

// The animator is looked up on the rim holder, the wheel holder's first child; without that child
// the result is null.
engine::Animator* AnimadorDe(const engine::Ref<engine::GameObject>& roda) {
  engine::GameObject* aros = Filho(roda.Get(), 0);
  return aros ? aros->GetComponent<engine::Animator>() : nullptr;
}

// Only logs; the caller has to leave without changing anything. With nothing to choose from
// `maior` is -1, and the text reads "0..-1".
void Recusar(const std::string& quem, std::string_view oque, int valor, int maior) {
  engine::Log::Warning(quem + ": " + std::string(oque) + " " + std::to_string(valor) + " fora de 0.." +
                       std::to_string(maior) + ", nada muda");
}

}  // namespace

// Runs once from Start. It works in two passes: first every limit and stored value is read into
// the fields, then the appliers run, because they take their input from those fields.
void Vexo_Carrocinha::CarregarVisual() {
  animatorRodaFL = AnimadorDe(FL);
  animatorRodaFR = AnimadorDe(FR);
  // Eight children under the rim holder give 6: wheel models 0 to 6, plus the one child that is no
  // wheel.
  qtdRodasCarretinha = MaiorModelo(Filho(FL.Get(), 0), kFilhosAlemDasRodas);

  const SaveController* save = Save();
  // Leaving here keeps `qtdSons` at its initial -1, so MudarSomCarretinha goes on refusing every
  // model.
  if (!save) {
    engine::Log::Warning(Quem() + ": sem SaveController, o visual fica como a cena o montou");
    return;
  }
  const int id = idCarretinha;
  const auto& peca = save->pecaCarretinha;
  const auto& cor = save->coresPecaCarretinha;
  corRoda = save->GetCorCarretinha(id, cor.roda);
  corRoda_Glossiness = save->GetSmoothnesCarretinha(id, cor.roda);
  corRoda_Metallic = save->GetMetalicCarretinha(id, cor.roda);
  const IndiceGuardado roda = ChecarIndice(save->GetPecaCarretinha(id, peca.roda), qtdRodasCarretinha, 0, Quem(), "roda");
  rodaSelecionada = roda.valor;

  qtdSons = MaiorModelo(sons.Get());
  const IndiceGuardado som = ChecarIndice(save->GetPecaCarretinha(id, peca.som), qtdSons, 0, Quem(), "som");
  somSelecionado = som.valor;

  const TexturasSom* texturas = TexturasSom::Instance();
  // Starts all false; a part is stored again only if its saved index proved usable.
  std::array<bool, TexturasSom::kQtdPartes> gravarTexturas{};
  for (int p = 0; p < TexturasSom::kQtdPartes; ++p) {
    const int slot = save->coresSom.*kPartes[static_cast<std::size_t>(p)].slot;
    // Without the texture lists the limit is -1, the same as for an empty list.
    const int maior = texturas ? texturas->MaiorIndice(static_cast<TexturasSom::Parte>(p)) : -1;
    const IndiceGuardado t =
        ChecarIndice(save->GetTexturaSomCarretinha(id, slot), maior, save->TexturaPadrao(slot), Quem(),
                     TexturasSom::kNomesPartes[static_cast<std::size_t>(p)]);
    this->*kPartes[static_cast<std::size_t>(p)].indice = t.valor;
    gravarTexturas[static_cast<std::size_t>(p)] = t.valido;
  }
  // Must be read before SelecionarSom below, which lights or darkens the kit according to this
  // flag and `corLedSom`.
  ledSomCarretinhaInstalado = save->GetPecaCarretinhaBoll(id, peca.ledSom);
  corLedSom = save->GetCorCarretinha(id, cor.ledSom);

  // The model choices go back to the store, so their keys exist from the first start on.
  SelecionarRoda(rodaSelecionada, roda.valido);
  // Comes after SelecionarRoda, which finds the wheel renderers that the paint goes on.
  AplicarCorRoda();
  TamanhoAro(save->GetPecaCarretinhaFloat(id, peca.tamanhoAro));
  SelecionarSom(somSelecionado, som.valido, gravarTexturas);
}

void Vexo_Carrocinha::MudarRodaCarretinha(int modelo) {
  if (modelo < 0 || modelo > qtdRodasCarretinha) return Recusar(Quem(), "MudarRodaCarretinha", modelo, qtdRodasCarretinha);
  SelecionarRoda(modelo, true);
}

// Does not check the range: `modelo` must already lie in 0..qtdRodasCarretinha. The wheel
// renderers are looked up anew here, so any painting has to follow this call.
void Vexo_Carrocinha::SelecionarRoda(int modelo, bool gravar) {
  SaveController* save = Save();
  if (gravar && save) save->SetPecaCarretinha(idCarretinha, save->pecaCarretinha.roda, modelo);
  rodaSelecionada = modelo;
  AplicarRodaCarretinha();
}

// Paints with the colour, gloss and metal fields as they stand, so the caller sets those first.
void Vexo_Carrocinha::MudarCorRoda() { AplicarCorRoda(); }

// The size reaches the rims through the "aro" parameter of both front-holder animators, which
// Start has switched off after five seconds.
void Vexo_Carrocinha::TamanhoAro(float valor) {
  for (const engine::Ref<engine::Animator>* a : {&animatorRodaFL, &animatorRodaFR})
    if (engine::Animator* animador = a->Get()) animador->SetFloat("aro", valor);
}

void Vexo_Carrocinha::MudarSomCarretinha(int modelo) {
  if (modelo < 0 || modelo > qtdSons) return Recusar(Quem(), "MudarSomCarretinha", modelo, qtdSons);
  SelecionarSom(modelo, true, kGravarTodas);
}

// The field is set first because AplicarSomCarretinha reads the model from it. `modelo` must
// already be in range.
void Vexo_Carrocinha::SelecionarSom(int modelo, bool gravar, const std::array<bool, 4>& gravarTexturas) {
  somSelecionado = modelo;
  SaveController* save = Save();
  if (gravar && save) save->SetPecaCarretinha(idCarretinha, save->pecaCarretinha.som, modelo);
  AplicarSomCarretinha(gravarTexturas);
}

// A part name that matches none of the four changes no index; the current textures are simply
// applied again.
void Vexo_Carrocinha::MudarTexturaSomCarretinha(int indice, std::string_view parte) {
  GravarTexturaSom(indice, parte, true);
  AplicarTexturasSom();
}

// `gravar` decides only about the store: a valid index goes into the trailer's field either way. A
// refused one leaves both the field and the store as they were.
void Vexo_Carrocinha::GravarTexturaSom(int indice, std::string_view parte, bool gravar) {
  const TexturasSom* texturas = TexturasSom::Instance();
  SaveController* save = Save();
  for (int p = 0; p < TexturasSom::kQtdPartes; ++p) {
    const std::size_t k = static_cast<std::size_t>(p);
    if (parte != TexturasSom::kNomesPartes[k]) continue;
    const auto qual = static_cast<TexturasSom::Parte>(p);
    // Without the scene's texture lists no index can be shown, so none is stored either.
    if (!texturas || !texturas->TemTextura(qual, indice)) {
      Recusar(Quem(), "MudarTexturaSomCarretinha " + std::string(parte), indice, texturas ? texturas->MaiorIndice(qual) : -1);
      continue;
    }
    if (gravar && save) save->SetTexturaSomCarretinha(idCarretinha, save->coresSom.*kPartes[k].slot, indice);
    this->*kPartes[k].indice = indice;
  }
}

// Switches the light only; whether a kit is installed is neither checked nor changed here.
void Vexo_Carrocinha::LedSomCarretinha(bool ligado) {
  ledSomCarroLigado = ligado;
  LedSomCarretinhaAplicar();
}

void Vexo_Carrocinha::LedSomCarretinhaAplicar() {
  engine::Light* luz = LedSom_PointLight.Get();
  if (ledSomCarroLigado) {
    PintarLed(ledsSomMeshRender.Get(), luz, corLedSom);
    if (luz) luz->SetEnabled(true);
  } else {
    // The light is not passed, so its colour is left alone and it is just switched off below.
    PintarLed(ledsSomMeshRender.Get(), nullptr, engine::Color::Black());
    if (luz) luz->SetEnabled(false);
    rgbLedSom = false;  // switching off ends the cycle too
  }
}

// Switching on needs no more than the flag, since Update then picks and paints a colour each
// frame. Switching off also brings back the stored colour.
void Vexo_Carrocinha::LedRGBOnOff() {
  const bool estava = rgbLedSom;
  rgbLedSom = !rgbLedSom;
  if (estava) DesativarRGBLedSom();
}

// The cycle writes its colours over `corLedSom`, so the chosen one has to come from the store;
// without a store the last cycle colour stays. Nothing is painted here.
void Vexo_Carrocinha::DesativarRGBLedSom() {
  if (const SaveController* save = Save()) corLedSom = save->GetCorCarretinha(idCarretinha, save->coresPecaCarretinha.ledSom);
}

// Sets the field without painting or storing; LedSomCarretinhaAplicar shows it. While the RGB
// cycle runs, Update overwrites it.
void Vexo_Carrocinha::ChangerColorLedsSom(const engine::Color& cor) { corLedSom = cor; }

// Affects the strip's renderer alone; the point light and the on/off state keep their values.
void Vexo_Carrocinha::AtivarMeshRenderLedSom() {
  if (engine::MeshRenderer* fita = ledsSomMeshRender.Get()) fita->SetEnabled(true);
}

void Vexo_Carrocinha::DesativarMeshRenderLedSom() {
  if (engine::MeshRenderer* fita = ledsSomMeshRender.Get()) fita->SetEnabled(false);
}

void Vexo_Carrocinha::AtivarAnimatorRodas() {
  for (const engine::Ref<engine::Animator>* a : {&animatorRodaFL, &animatorRodaFR})
    if (engine::Animator* animador = a->Get()) animador->SetEnabled(true);
}

// Start schedules this five seconds in, after CarregarVisual has set the rim size. A later
// TamanhoAro finds the animators disabled unless AtivarAnimatorRodas has run.
void Vexo_Carrocinha::DesativarAnimatorRodas() {
  for (const engine::Ref<engine::Animator>* a : {&animatorRodaFL, &animatorRodaFR})
    if (engine::Animator* animador = a->Get()) animador->SetEnabled(false);
}

void Vexo_Carrocinha::AplicarRodaCarretinha() {
  // Left first, then right: AplicarCorRoda counts on index 0 being the left wheel. Both sides use
  // the model limit taken from FL.
  const std::array<engine::GameObject*, 2> suportes = {Filho(FL.Get(), 0), Filho(FR.Get(), 0)};
  for (std::size_t i = 0; i < suportes.size(); ++i) {
    engine::GameObject* roda = MostrarModelo(suportes[i], qtdRodasCarretinha, rodaSelecionada);
    // A side without a model gets null, so no renderer of the previous wheel stays behind to be
    // painted.
    skineedMeshRendererRodas[i] = roda ? roda->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  }
}

// Only the first "CorRoda" material of the left wheel, and the right wheel's material at the same
// index: the right wheel is the left one mirrored.
void Vexo_Carrocinha::AplicarCorRoda() {
  engine::SkinnedMeshRenderer* esquerda = skineedMeshRendererRodas[0].Get();
  if (!esquerda) return;
  const std::optional<std::size_t> k = IndiceMaterial(*esquerda, "CorRoda");
  if (!k) return;
  if (engine::Material* m = esquerda->Materials()[*k]) Pintar(*m, corRoda, corRoda_Glossiness, corRoda_Metallic);
  if (engine::SkinnedMeshRenderer* direita = skineedMeshRendererRodas[1].Get()) {
    const std::vector<engine::Material*> materiais = direita->Materials();
    // The index was found on the left wheel, so it is checked against the right wheel's own
    // material count: index 2 needs at least three materials there.
    if (*k < materiais.size() && materiais[*k]) Pintar(*materiais[*k], corRoda, corRoda_Glossiness, corRoda_Metallic);
  }
}

// Shows the selected box and moves the trailer's references to that box's parts. The references
// come first, because the LED and texture steps below work through them and would otherwise act on
// the previous box.
void Vexo_Carrocinha::AplicarSomCarretinha(const std::array<bool, 4>& gravarTexturas) {
  MostrarModelo(sons.Get(), qtdSons, somSelecionado);
  const PecasCaixaSom pecas = PecasDoModeloSom(sons.Get(), somSelecionado);
  caixaDeSomCarretinha = pecas.caixa;
  ledsSomMeshRender = pecas.fita;
  LedSom_PointLight = pecas.luz;
  PintarLed(pecas.fita, nullptr, corLedSom);

  // An installed kit is lit after every model change and every start.
  ledSomCarroLigado = ledSomCarretinhaInstalado;
  if (pecas.fita) pecas.fita->SetEnabled(ledSomCarretinhaInstalado);
  // Without an installed kit this takes the switched-off branch, which also ends a running RGB
  // cycle.
  LedSomCarretinhaAplicar();
  if (pecas.luz) {
    pecas.luz->SetEnabled(ledSomCarretinhaInstalado);
    pecas.luz->color = ledSomCarretinhaInstalado ? corLedSom : engine::Color::Black();
  }

  // The new box takes the trailer's four textures, and the indices are stored again.
  for (std::size_t p = 0; p < kPartes.size(); ++p)
    GravarTexturaSom(this->*kPartes[p].indice, TexturasSom::kNomesPartes[p], gravarTexturas[p]);
  // Applied once, after all four indices have been through GravarTexturaSom, rather than once per
  // part.
  AplicarTexturasSom();
}

// Does nothing without a box or the scene's texture lists; the indices stay in the fields for a
// later call.
void Vexo_Carrocinha::AplicarTexturasSom() {
  engine::SkinnedMeshRenderer* caixa = caixaDeSomCarretinha.Get();
  const TexturasSom* texturas = TexturasSom::Instance();
  if (!caixa || !texturas) return;
  // The order is that of TexturasSom::Parte; swapping two entries would give a part another one's
  // texture.
  texturas->AplicarNaCaixa(*caixa, {numTexturaCorCaixa, numTexturaCorCorneta, numTexturaCorTwister, numTexturaAltoFalante});
}

}  // namespace game
