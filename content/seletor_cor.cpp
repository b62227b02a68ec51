/*
 * Builds colour picker panels and the buttons that open them, for the car and for the Carretinha,
 * and a scene that shows the car's set. NovoSeletorCor makes one hidden panel for one target: a
 * ColorPicker sits on the panel, the controls below it point back to that picker, and each
 * control's rectangle is filed in a group of the picker's Setup. The two Montar functions first
 * build all the panels of a set, then give each panel a button that closes its siblings before
 * showing it, because every button needs references to all the panels. Object names come from
 * PrefixoCor, so the panels of different targets can share a parent without clashing.
 */
#include "content/seletor_cor.hpp"

#include <string>
#include <utility>
#include <vector>

#include "content/cars.hpp"
#include "content/test_scenes.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/box_slider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/car/intensidade_cor_vidros.hpp"
#include "game/frontend/color_image.hpp"
#include "game/frontend/color_label.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/color_presets.hpp"
#include "game/frontend/color_slider.hpp"
#include "game/frontend/color_slider_image.hpp"
#include "game/frontend/hex_color_field.hpp"
#include "game/frontend/sv_box_slider.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/vehicle_spawner.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using game::ColorChannel;

// The panel's controls are placed from its centre, within kTamanhoSeletor.
constexpr float kLarguraSlider = 340;
constexpr float kAlturaSlider = 30;
// With centred rectangles, 40 leaves a gap of 10 between sliders 30 high. Four rows fit from y 185
// down to 65; the last ends at 50, just above the saturation-value box, whose top is at -40 + 85 =
// 45. A larger step or a fifth row would run into the box.
constexpr float kPassoSlider = 40;
constexpr int kFonte = 26;
// Together with the add button this makes ten places 50 apart, centred from x -225 to 225. The
// outermost edge is at 247, inside the row's half width of 270; an eleventh place would end at
// 297, outside it.
constexpr int kBotoesPreset = 9;
constexpr float kTamanhoPreset = 44;

// The anchor is the parent's middle, so a position of zero is the parent's centre and positive y
// goes up.
Caixa NoCentro(Vector2 posicao, Vector2 tamanho) { return {{0.5f, 0.5f}, posicao, tamanho}; }

GameObject& Objeto(engine::World& world, GameObject& pai, std::string nome, const Caixa& caixa) {
  GameObject* go = world.CreateGameObject(std::move(nome), &pai.transform());
  auto* rt = go->AddComponent<engine::RectTransform>();
  // Both anchors sit on one point, so sizeDelta is the object's actual size and does not stretch
  // with the parent.
  rt->anchorMin = rt->anchorMax = caixa.ancora;
  rt->anchoredPosition = caixa.posicao;
  rt->sizeDelta = caixa.tamanho;
  return *go;
}

engine::RectTransform* RectDe(GameObject& go) { return go.GetComponent<engine::RectTransform>(); }

// The colours players reach for first; fewer than the buttons, so the add button shows.
std::vector<engine::Color> PresetsPadrao() {
  return {engine::Color::White(),        engine::Color::Black(), engine::Color::Red(),  engine::Color(1, 0.5f, 0, 1),
          engine::Color(1, 0.85f, 0, 1), engine::Color::Green(), engine::Color::Blue(), engine::Color(0.5f, 0, 1, 1)};
}

// Only the label uses maximo. The slider of every channel runs from 0 to 1, so a full hue is 1 on
// the slider and 360 on its label.
struct Canal {
  ColorChannel tipo;
  const char* sufixo;  // of the slider's object name
  const char* rotulo;  // the label's prefix
  float maximo;        // the label's range, from 0
};

// One channel: its slider (with ColorSlider), the gradient behind it and its value label, both
// children of the slider so that they show and hide with it and let presses through to it.
GameObject& NovoCanal(engine::World& world, GameObject& painel, game::ColorPicker& picker, const std::string& prefixo,
                      const Canal& canal, float y) {
  engine::Slider& slider = NovoSlider(world, painel, prefixo + canal.sufixo, NoCentro({70, y}, {kLarguraSlider, kAlturaSlider}), 0, 1, 0);
  GameObject& go = slider.gameObject();
  go.AddComponent<engine::Image>()->color = engine::Color::Clear();  // the slider's own hit area
  // The slider, its gradient and its label are separate components tied together only by the
  // picker and the channel type. All three must get the same pair, or a row would show one channel
  // and change another.
  auto* cs = go.AddComponent<game::ColorSlider>();
  cs->pelwick = &picker;
  cs->type = canal.tipo;

  GameObject& fundo = NovoPainel(world, go, "Gradiente");
  auto* raw = fundo.AddComponent<engine::RawImage>();
  raw->raycastTarget = false;
  auto* gradiente = fundo.AddComponent<game::ColorSliderImage>();
  gradiente->picker = &picker;
  gradiente->type = canal.tipo;
  gradiente->direction = engine::UiDirection::LeftToRight;

  // Anchored to the slider's left edge and centred 65 units outside it: with a width of 120 it
  // ends 5 units short of the slider, so it never covers the track.
  engine::Text& texto = NovoTexto(world, go, prefixo + canal.sufixo + "Valor", {{0, 0.5f}, {-65, 0}, {120, kAlturaSlider}}, "",
                                  kFonte);
  auto* rotulo = texto.gameObject().AddComponent<game::ColorLabel>();
  rotulo->picker = &picker;
  rotulo->type = canal.tipo;
  rotulo->prefix = canal.rotulo;
  rotulo->maxValue = canal.maximo;
  return go;
}

// The groups hold rectangles, not objects, so whatever is passed in needs a RectTransform. One
// call adds one element, and a group such as the RGB sliders is filled by several calls.
void Grupo(game::UiElements& grupo, GameObject& go) { grupo.Elements.emplace_back(RectDe(go)); }

}  // namespace

// The prefix starts the name of nearly every object of a picker: Pintura gives "PainelCorCarro",
// "CorCarroR", "CorCarroPreset0" and the opening button "AbrirCorCarro". Each target needs a
// prefix of its own, or two panels would hold objects of the same name.
std::string_view PrefixoCor(AlvoCor alvo) {
  switch (alvo) {
    case AlvoCor::Pintura: return "CorCarro";
    case AlvoCor::Roda: return "CorRoda";
    case AlvoCor::Vidro: return "CorVidro";
    case AlvoCor::Neon: return "CorNeon";
    case AlvoCor::Led: return "CorLed";
    case AlvoCor::Farol: return "CorFarol";
    case AlvoCor::RodaCarretinha: return "CorRodaCarretinha";
    case AlvoCor::LedCarretinha: return "CorLedCarretinha";
  }
  // Reached only by a value outside the listed targets. A new target without a case would land
  // here and share this name with any other such target.
  return "Cor";
}

// Builds the panel from top to bottom and returns its picker, with the panel still hidden. From
// `lugar` only the anchor and position are used; the size is kTamanhoSeletor, because the controls
// have fixed places measured for it.
game::ColorPicker& NovoSeletorCor(engine::World& world, GameObject& pai, AlvoCor alvo, const SlidersAcabamento& acabamento,
                                  const Caixa& lugar) {
  const std::string prefixo(PrefixoCor(alvo));
  GameObject& painel = Objeto(world, pai, "Painel" + prefixo, {lugar.ancora, lugar.posicao, kTamanhoSeletor});
  // The panel's background takes the presses that miss its controls, so nothing behind it is hit.
  painel.AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.1f, 0.1f, 0.9f);
  // Hidden from the start, so the panel is first shown only after all its controls and groups are
  // in place.
  painel.SetActive(false);

  auto* picker = painel.AddComponent<game::ColorPicker>();
  // Splits the targets in two families: exactly one of carro and carretinha is true. Of the eight
  // colour flags below also exactly one is true, so RodaCarretinha sets carretinha and
  // corRodaCarretinha but leaves corRoda false.
  const bool daCarretinha = alvo == AlvoCor::RodaCarretinha || alvo == AlvoCor::LedCarretinha;
  picker->carro = !daCarretinha;
  picker->carretinha = daCarretinha;
  picker->corRodaCarretinha = alvo == AlvoCor::RodaCarretinha;
  picker->corLedSomCarretinha = alvo == AlvoCor::LedCarretinha;
  picker->corCarro = alvo == AlvoCor::Pintura;
  picker->corRoda = alvo == AlvoCor::Roda;
  picker->corVidro = alvo == AlvoCor::Vidro;
  picker->corNeon = alvo == AlvoCor::Neon;
  picker->corLedSom = alvo == AlvoCor::Led;
  picker->corFarolCarro = alvo == AlvoCor::Farol;
  // Only the paint and the rims come with finish sliders; the other targets pass an empty pair.
  picker->metalico = acabamento.metalico;
  picker->brilho = acabamento.brilho;
  // A reference, not a copy: everything filed through it below lands in the picker itself.
  game::ColorPickerSetup& setup = picker->Setup;
  // Car colours are opaque (the glass takes its tint from its own slider): no alpha slider.
  setup.ShowAlpha = false;
  // The same id and the same default colours go to every picker, whatever its target.
  setup.PresetColorsId = std::string(kPresetsOficina);
  setup.DefaultPresetColors = PresetsPadrao();

  // The header: the preview and the hex field.
  GameObject& cabecalho = Objeto(world, painel, prefixo + "Cabecalho", NoCentro({0, 245}, {540, 60}));
  Grupo(setup.ColorHeader, cabecalho);
  engine::Image& previa = NovaImagem(world, cabecalho, prefixo + "Previa", {{0, 0.5f}, {50, 0}, {80, 50}});
  previa.raycastTarget = false;
  previa.gameObject().AddComponent<game::ColorImage>()->picker = picker;
  Grupo(setup.ColorPreview, previa.gameObject());
  GameObject& hex = Objeto(world, cabecalho, prefixo + "Hex", {{0.5f, 0.5f}, {0, 0}, {220, 50}});
  hex.AddComponent<engine::Image>();
  auto* campo = hex.AddComponent<engine::InputField>();
  engine::Text& textoHex = NovoTexto(world, hex, "Text", NoCentro({}, {220, 50}), "", kFonte);
  campo->textComponent = &textoHex;
  hex.AddComponent<game::HexColorField>()->pelwick = picker;
  Grupo(setup.ColorCode, hex);
  engine::Button& troca = NovoBotao(world, cabecalho, prefixo + "RGBHSV", {{1, 0.5f}, {-60, 0}, {110, 50}}, "RGB");
  // The binding holds a Ref to the picker and not the raw pointer.
  troca.onClick.AddBinding("ColorPicker.ToggleColorSliders", Em(Ref<game::ColorPicker>(picker), &game::ColorPicker::ToggleColorSliders));
  // The toggle's own label, which starts as "RGB". It is kept in the setup so that the picker can
  // reach the text.
  setup.SliderToggleButtonText = troca.gameObject().GetComponentInChildren<engine::Text>();
  Grupo(setup.ColorToggleElement, troca.gameObject());

  // The channel sliders: red, green, blue or hue, saturation, value in the same places.
  const Canal rgb[] = {{ColorChannel::R, "R", "R: ", 255}, {ColorChannel::G, "G", "G: ", 255}, {ColorChannel::B, "B", "B: ", 255}};
  const Canal hsv[] = {{ColorChannel::Hue, "H", "H: ", 360},
                       {ColorChannel::Saturation, "S", "S: ", 100},
                       {ColorChannel::Value, "V", "V: ", 100}};
  // Both sets use the same three rows, at y 185, 145 and 105, and so cover each other exactly.
  // They go in separate groups so that one set can be hidden while the other shows.
  for (int i = 0; i < 3; ++i) {
    const float y = 185 - kPassoSlider * static_cast<float>(i);
    Grupo(setup.RgbSliders, NovoCanal(world, painel, *picker, prefixo, rgb[i], y));
    Grupo(setup.HsvSliders, NovoCanal(world, painel, *picker, prefixo, hsv[i], y));
  }
  // Built and grouped like the others although ShowAlpha is off; it takes the fourth row, at y 65.
  Grupo(setup.AlphaSlidiers,
        NovoCanal(world, painel, *picker, prefixo, {ColorChannel::A, "A", "A: ", 255}, 185 - kPassoSlider * 3));

  // The saturation-value box, its handle a child of the box.
  GameObject& caixa = Objeto(world, painel, prefixo + "SV", NoCentro({0, -40}, {260, 170}));
  caixa.AddComponent<engine::RawImage>();
  auto* box = caixa.AddComponent<engine::BoxSlider>();
  GameObject& alca = Objeto(world, caixa, prefixo + "SVAlca", NoCentro({}, {28, 28}));
  alca.AddComponent<engine::Image>()->color = engine::Color::White();
  box->SetHandleRect(RectDe(alca));
  caixa.AddComponent<game::SVBoxSlider>()->picker = picker;
  Grupo(setup.ColorBox, caixa);

  // Presets: a row of buttons and the add button after them.
  GameObject& linha = Objeto(world, painel, prefixo + "Presets", NoCentro({0, -160}, {540, 50}));
  auto* presets = linha.AddComponent<game::ColorPresets>();
  presets->picker = picker;
  const Ref<game::ColorPresets> presetsRef(presets);
  for (int i = 0; i < kBotoesPreset; ++i) {
    const float x = -225 + (kTamanhoPreset + 6) * static_cast<float>(i);
    engine::Button& b = NovoBotao(world, linha, prefixo + "Preset" + std::to_string(i),
                                  {{0.5f, 0.5f}, {x, 0}, {kTamanhoPreset, kTamanhoPreset}}, "");
    const Ref<engine::Image> imagem(b.gameObject().GetComponent<engine::Image>());
    // PresetSelect needs the image of the button that was pressed, which the click does not carry.
    // Each lambda therefore keeps its own button's image, and does nothing if either reference is
    // empty.
    b.onClick.AddBinding("ColorPresets.PresetSelect", [presetsRef, imagem] {
      if (presetsRef && imagem) presetsRef->PresetSelect(*imagem);
    });
    presets->presets.emplace_back(&b.gameObject());
  }
  engine::Button& novo = NovoBotao(world, linha, prefixo + "NovoPreset",
                                   {{0.5f, 0.5f}, {-225 + (kTamanhoPreset + 6) * kBotoesPreset, 0}, {kTamanhoPreset, kTamanhoPreset}}, "+");
  novo.onClick.AddBinding("ColorPresets.CreatePresetButton", Em(presetsRef, &game::ColorPresets::CreatePresetButton));
  presets->createPresetImage = novo.gameObject().GetComponent<engine::Image>();

  // Only the glass panel has this row, at y -210 between the presets and the close button; for the
  // other targets alfaVidro is left as it was.
  if (alvo == AlvoCor::Vidro) {
    // The tint: the picker's glass colour keeps it, and moving it tints and stores the glass.
    engine::Slider& tint = NovoSlider(world, painel, "IntensidadeCorVidros", NoCentro({70, -210}, {kLarguraSlider, kAlturaSlider}), 0, 1, 0);
    // Visible grey, unlike the clear image of the channel sliders, because no gradient is drawn
    // behind this one.
    tint.gameObject().AddComponent<engine::Image>()->color = engine::Color(0.6f, 0.6f, 0.6f, 1);
    NovoTexto(world, tint.gameObject(), "IntensidadeCorVidrosRotulo", {{0, 0.5f}, {-65, 0}, {120, kAlturaSlider}}, "Intensidade", kFonte);
    auto* intensidade = tint.gameObject().AddComponent<game::IntensidadeCorVidros>();
    intensidade->slider = &tint;
    // AtualizarValor takes no argument, so the value sent by the event is dropped; the component
    // has its own reference to the slider, set just above.
    tint.onValueChanged.AddBinding("IntensidadeCorVidros.AtualizarValor",
                                   [i = Ref<game::IntensidadeCorVidros>(intensidade)](float) {
                                     if (i) i->AtualizarValor();
                                   });
    picker->alfaVidro = &tint;
  }

  // Closing only deactivates the panel. The picker and its controls stay, and the opening button
  // shows the same objects again.
  engine::Button& fechar = NovoBotao(world, painel, prefixo + "Fechar", NoCentro({210, -255}, {120, 50}), "Fechar");
  fechar.onClick.SetBindingTarget(
      fechar.onClick.AddBinding("GameObject.SetActive", false, Em(Ref<GameObject>(&painel), &GameObject::SetActive)),
      painel.name);
  return *picker;
}

namespace {

// A row of buttons along the bottom of `pai`, one a panel; each opens its panel and closes the
// others first, so a picker never opens under another one.
template <std::size_t N>
void BotoesAbrir(engine::World& world, GameObject& pai, const std::array<AlvoCor, N>& alvos,
                 const std::array<Ref<GameObject>, N>& paineis, const char* const (&legendas)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string nome = "Abrir" + std::string(PrefixoCor(alvos[i]));
    engine::Button& abrir =
        NovoBotao(world, pai, nome, {{0.5f, 0}, {-350 + 140 * static_cast<float>(i), 60}, {130, 60}}, legendas[i]);
    for (std::size_t j = 0; j < N; ++j) {
      if (j == i) continue;
      // The panel's name is read through this reference while the button is being wired, so every
      // entry of `paineis` must be set before the call.
      const Ref<GameObject> outro = paineis[j];
      abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", false, Em(outro, &GameObject::SetActive)),
                                     outro->name);
    }
    // Bound after the loop above, so for two panels the first button hides panel 1 and then shows
    // panel 0.
    const Ref<GameObject> painel = paineis[i];
    abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", true, Em(painel, &GameObject::SetActive)),
                                   painel->name);
  }
}

}  // namespace

SeletoresCarretinha MontarSeletoresCarretinha(engine::World& world, GameObject& pai, const SlidersAcabamento& rodas) {
  SeletoresCarretinha seletores;
  constexpr std::array<AlvoCor, 2> kAlvos = {AlvoCor::RodaCarretinha, AlvoCor::LedCarretinha};
  for (std::size_t i = 0; i < kAlvos.size(); ++i) {
    // Index 0 is RodaCarretinha, the one target here that has finish sliders. The targets,
    // pickers, panels and labels all share this index, so reordering kAlvos means changing this
    // test and the labels too.
    game::ColorPicker& picker = NovoSeletorCor(world, pai, kAlvos[i], i == 0 ? rodas : SlidersAcabamento{});
    seletores.pickers[i] = &picker;
    seletores.paineis[i] = &picker.gameObject();
  }
  const char* legendas[] = {"Rodas", "Led"};
  BotoesAbrir(world, pai, kAlvos, seletores.paineis, legendas);
  return seletores;
}

// Differs from the Carretinha set in its layout: the caller gives the place shared by all the
// panels and one place for each button, and gets the button objects back as well.
SeletoresOficina MontarSeletoresOficina(engine::World& world, GameObject& pai, const SlidersAcabamento& pintura,
                                        const SlidersAcabamento& rodas, const LugaresSeletores& lugares) {
  SeletoresOficina seletores;
  for (std::size_t i = 0; i < kAlvosCor.size(); ++i) {
    const AlvoCor alvo = kAlvosCor[i];
    const SlidersAcabamento acabamento = alvo == AlvoCor::Pintura ? pintura : (alvo == AlvoCor::Roda ? rodas : SlidersAcabamento{});
    game::ColorPicker& picker = NovoSeletorCor(world, pai, alvo, acabamento, lugares.painel);
    seletores.pickers[i] = &picker;
    seletores.paineis[i] = &picker.gameObject();
  }
  // Matched to kAlvosCor by position alone. A target added or moved there needs the same change
  // here and in the places of `lugares.abrir`.
  const char* legendas[] = {"Pintura", "Rodas", "Vidros", "Neon", "Led", "Farol"};
  // A second loop, because each button closes all the other panels and the last of them exists
  // only once the first loop has ended.
  for (std::size_t i = 0; i < kAlvosCor.size(); ++i) {
    const std::string nome = "Abrir" + std::string(PrefixoCor(kAlvosCor[i]));
    engine::Button& abrir = NovoBotao(world, pai, nome, lugares.abrir[i], legendas[i]);
    seletores.abrir[i] = &abrir.gameObject();
    // The others close first, so a picker never opens under another one.
    for (std::size_t j = 0; j < kAlvosCor.size(); ++j) {
      if (j == i) continue;
      const Ref<GameObject> outro = seletores.paineis[j];
      abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", false, Em(outro, &GameObject::SetActive)),
                                     outro->name);
    }
    const Ref<GameObject> painel = seletores.paineis[i];
    abrir.onClick.SetBindingTarget(abrir.onClick.AddBinding("GameObject.SetActive", true, Em(painel, &GameObject::SetActive)),
                                   painel->name);
  }
  return seletores;
}

void BuildSeletoresScene(engine::Scene& scene) {
  engine::World& world = engine::World::Current();
  BuildCarScene(scene);
  game::SaveController* save = game::SaveController::Instance();
  const int escolhido = save ? save->GetCarroEscolhido() : 0;
  const auto& carros = CarTemplates();
  // Falls back to the first car when the saved choice is negative or past the end: with five cars,
  // 4 is kept while 5 and -1 both give 0. The list must hold at least one car.
  const std::size_t indice = escolhido >= 0 && static_cast<std::size_t>(escolhido) < carros.size() ? static_cast<std::size_t>(escolhido) : 0;
  platform::VehicleSpawner::Spawn(carros[indice], {0, 0, 10}, {}, {.registerAsPlayerVehicle = true});

  GameObject& canvas = NovoCanvas(world, "CanvasSeletores", 0);
  // The pickers and their buttons hang from this panel, while the finish sliders below hang from
  // the canvas itself, so hiding this panel would leave the sliders showing.
  GameObject& seletores = NovoPainel(world, canvas, "Seletores");
  // The garage owns these; here they only show what the paint and rim pickers load.
  SlidersAcabamento pintura{&NovoSlider(world, canvas, "MetalicoCarro", {{1, 1}, {-240, -60}, {360, 32}}, 0, 1, 0),
                            &NovoSlider(world, canvas, "BrilhoCarro", {{1, 1}, {-240, -110}, {360, 32}}, 0, 1, 0)};
  // Continues the column at the top right corner, each slider 50 below the last: the paint's at
  // -60 and -110, the rims' at -160 and -210.
  SlidersAcabamento rodas{&NovoSlider(world, canvas, "MetalicoRoda", {{1, 1}, {-240, -160}, {360, 32}}, 0, 1, 0),
                          &NovoSlider(world, canvas, "BrilhoRoda", {{1, 1}, {-240, -210}, {360, 32}}, 0, 1, 0)};
  MontarSeletoresOficina(world, seletores, pintura, rodas);
}

}  // namespace content
