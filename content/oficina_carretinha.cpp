/*
 * Builds the trailer garage in one pass: a hidden panel of sliders, buttons, carousels and colour
 * pickers, the controller object they call, and a trigger zone on the map that opens and closes
 * the panel. Montar makes the controller first and the zone last, since the later steps copy Refs
 * to what the earlier ones made. A control's event then runs through its binding to the controller
 * or to the current trailer. Entering the zone shows the panel and loads the trailer's values into
 * it; leaving it tells the controller and hides the panel.
 */
#include "content/oficina_carretinha.hpp"

#include <array>
#include <string>

#include "content/carrossel.hpp"
#include "content/objetos_cena.hpp"
#include "content/seletor_cor.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/car/texturas_som.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/frontend/eventos_cenas.hpp"
#include "game/frontend/oficina_carretinha.hpp"
#include "game/save/save_controller.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Slider;
using engine::Vector3;
using game::OficinaCarretinha;
using game::Vexo_Carrocinha;

// Width, height and depth of the trigger. Around the zone's position of (-20, 0, 60) it covers x
// from -30 to -10 and z from 50 to 70.
constexpr Vector3 kTamanhoZona{20, 4, 20};
constexpr int kOrdemOficina = 5;  // over the play HUD

// The panel's own controls down the middle of the screen, between the carousel columns.
Caixa Linha(int linha, float largura = 340) {
  // Row 0 sits 110 below the panel's top edge and each further row 70 lower, which leaves a gap of
  // 20 between controls 50 high; row 2, the rim size, is at -250.
  return {.ancora = {0.5f, 1.0f}, .posicao = {0, -(110.0f + 70.0f * static_cast<float>(linha))}, .tamanho = {largura, 50}};
}
// Four columns 180 apart, symmetric about the middle: x is -270, -90, 90 and 270. The first button
// row takes the place slider row 4 would have, at y -390, and the second is at -490, so slider
// rows 0 to 3 stay clear of the buttons.
Caixa Botao(int coluna, int linha) {
  return {.ancora = {0.5f, 1.0f},
          .posicao = {-270.0f + 180.0f * static_cast<float>(coluna), -(110.0f + 70.0f * 4 + 100.0f * static_cast<float>(linha))},
          .tamanho = {160, 80}};
}

// Keeps the Refs that one build step leaves for the next. It lives just as long as the Montar
// call, so the bindings copy Refs and must not capture this.
class MontadorOficinaCarretinha {
 public:
  explicit MontadorOficinaCarretinha(engine::World& world) : world_(world) {}

  void Montar() {
    GameObject& canvas = NovoCanvas(world_, "CanvasOficinaCarretinha", kOrdemOficina);
    GameObject& painel = NovoPainel(world_, canvas, std::string(kPainelOficinaCarretinha));
    Regra(painel, "the trailer stands in the trailer garage zone");
    // Beside the panel, not on it: the controller must be found while the panel is hidden too.
    oficina_ = Novo(world_, "OficinaCarretinha").AddComponent<OficinaCarretinha>();
    NovoTexto(world_, painel, "Titulo", {.ancora = {0.5f, 1.0f}, .posicao = {0, -50}, .tamanho = {600, 60}},
              "Oficina da carretinha", 48);
    // Has to come after oficina_ is set and before the pickers and the zone: each binding copies
    // the Ref as it is at that moment, and one copied while still empty would leave its control
    // doing nothing.
    Sliders(painel);
    Botoes(painel);
    MontarCarrosseisOficinaCarretinha(world_, NovoPainel(world_, painel, "Carrosseis"));
    // The rim picker shows the rims' metal and gloss on the panel's sliders when it opens.
    MontarSeletoresCarretinha(world_, NovoPainel(world_, painel, "Seletores"), {metal_.Get(), brilho_.Get()});
    Zona(painel);
    painel.SetActive(false);
  }

 private:
  Slider& SliderLigado(GameObject& painel, const char* nome, const char* rotulo, int linha,
                       void (OficinaCarretinha::*operacao)(const Slider&)) {
    // Runs from 0 to 1 and starts at 0; the zone's enter binding puts the trailer's value in.
    Slider& slider = NovoSlider(world_, painel, nome, Linha(linha), 0, 1, 0);
    const Ref<Slider> este = &slider;
    // The operation takes the slider, not the number, so the event's float is dropped and the
    // slider is reached through a Ref. If the controller or the slider is gone, the change is
    // ignored.
    slider.onValueChanged.AddBinding(rotulo, [oficina = oficina_, este, operacao](float) {
      OficinaCarretinha* o = oficina.Get();
      const Slider* s = este.Get();
      if (o && s) (o->*operacao)(*s);
    });
    return slider;
  }

  void Sliders(GameObject& painel) {
    metal_ = &SliderLigado(painel, "SlideMetalRodaCarretinha", "OficinaCarretinha.MudarMetalicRoda", 0,
                           &OficinaCarretinha::MudarMetalicRoda);
    brilho_ = &SliderLigado(painel, "SlideBrilhoRodaCarretinha", "OficinaCarretinha.MudarSmoothnes", 1,
                            &OficinaCarretinha::MudarSmoothnes);
    // Bound by hand because TamanhoAroCarretinha takes no slider and so does not fit SliderLigado;
    // the controller is handed this one through aroTamanhoCarro instead.
    Slider& aro = NovoSlider(world_, painel, "SlideTamanhoAroCarretinha", Linha(2), 0, 1, 0);
    aro.onValueChanged.AddBinding("OficinaCarretinha.TamanhoAroCarretinha",
                                  [oficina = oficina_](float) {
                                    if (OficinaCarretinha* o = oficina.Get()) o->TamanhoAroCarretinha();
                                  });
    oficina_->aroTamanhoCarro = &aro;
    aro_ = &aro;
  }

  void Botoes(GameObject& painel) {
    const Ref<OficinaCarretinha> oficina = oficina_;
    kit_ = &NovoToggle(world_, painel, "ToggleLedSomCarretinha", Botao(0, 0), "Kit LED");
    kit_->onValueChanged.AddBinding("OficinaCarretinha.InstalarLedSom", Em(oficina, &OficinaCarretinha::InstalarLedSom));
    kit_->onValueChanged.AddBinding("OficinaCarretinha.VerificarLed", [oficina](bool) {
      if (OficinaCarretinha* o = oficina.Get()) o->VerificarLed();
    });

    // The trailer's lights, on and off; shown only with the kit stored.
    engine::Button& luz = NovoBotao(world_, painel, "bntLedSomCarretinha", Botao(1, 0), "Led");
    // The trailer is looked up at each click, so the button acts on the current one and does
    // nothing when there is none. The new state is the opposite of the trailer's own flag: with
    // ledSomCarroLigado true, the click passes false.
    luz.onClick.AddBinding("Vexo_Carrocinha.LedSomCarretinha", [] {
      if (Vexo_Carrocinha* t = Vexo_Carrocinha::Instance()) t->LedSomCarretinha(!t->ledSomCarroLigado);
    });
    engine::Button& ciclo = NovoBotao(world_, painel, "bntLedRGBCarretinha", Botao(2, 0), "Led RGB");
    ciclo.onClick.AddBinding("Vexo_Carrocinha.LedRGBOnOff", [] {
      if (Vexo_Carrocinha* t = Vexo_Carrocinha::Instance()) t->LedRGBOnOff();
    });
    oficina_->bntLedSom = &luz.gameObject();

    // Each texture button moves its part of the sound box on to the next texture; only those the
    // shown model has are shown.
    struct Textura {
      const char* nome;
      const char* legenda;
      game::TexturasSom::Parte parte;
      Ref<GameObject> OficinaCarretinha::*campo;
      int Vexo_Carrocinha::*indice;
    };
    // In each row, campo is the controller field that receives the button and indice the trailer
    // field with that part's current texture number; the two must name the same part as parte.
    const std::array<Textura, 4> texturas = {{
        {"bntCorCaixaCarretinha", "Caixa", game::TexturasSom::kCaixa, &OficinaCarretinha::bntCorCaixa,
         &Vexo_Carrocinha::numTexturaCorCaixa},
        {"bntCorCornetaCarretinha", "Corneta", game::TexturasSom::kCorneta, &OficinaCarretinha::bntCorCorneta,
         &Vexo_Carrocinha::numTexturaCorCorneta},
        {"bntCorTwisterCarretinha", "Twister", game::TexturasSom::kTwister, &OficinaCarretinha::bntCorTwister,
         &Vexo_Carrocinha::numTexturaCorTwister},
        {"bntCorAltoFalanteCarretinha", "Alto-falante", game::TexturasSom::kAltoFalante, &OficinaCarretinha::bntCorAltoFalante,
         &Vexo_Carrocinha::numTexturaAltoFalante},
    }};
    for (int i = 0; i < static_cast<int>(texturas.size()); ++i) {
      const Textura& t = texturas[static_cast<std::size_t>(i)];
      engine::Button& botao = NovoBotao(world_, painel, t.nome, Botao(i, 1), t.legenda);
      // parte and indice are copied because t refers into an array that is gone once Botoes
      // returns.
      botao.onClick.AddBinding("Vexo_Carrocinha.MudarTexturaSomCarretinha", [parte = t.parte, indice = t.indice] {
        Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
        const game::TexturasSom* lista = game::TexturasSom::Instance();
        // A missing trailer or texture list gives -1, so the one test below covers both as well as
        // a negative answer from ProximaTextura.
        const int proxima = carretinha && lista ? lista->ProximaTextura(parte, carretinha->*indice) : -1;
        if (proxima < 0) return;
        carretinha->MudarTexturaSomCarretinha(proxima, game::TexturasSom::kNomesPartes[static_cast<std::size_t>(parte)]);
      });
      oficina_.Get()->*t.campo = &botao.gameObject();
    }
  }

  void Zona(GameObject& painel) {
    GameObject& zona = Novo(world_, std::string(kZonaOficinaCarretinha), nullptr, kPosicaoOficinaCarretinha);
    zona.layer = kLayerZonas;
    auto* colisor = zona.AddComponent<engine::BoxCollider>();
    colisor->size = kTamanhoZona;
    // Raised by half the height, 2 of 4, so that the box stands on the zone's position instead of
    // reaching 2 below it.
    colisor->center = Vector3(0, kTamanhoZona.y / 2, 0);
    colisor->isTrigger = true;

    auto* eventos = zona.AddComponent<game::EventosCenas>();
    eventos->oficinaCarretinha = true;
    // Local copies, because a lambda can reach a member just through this, and the builder is gone
    // by the time the events fire.
    const Ref<OficinaCarretinha> oficina = oficina_;
    const Ref<GameObject> painelRef = &painel;
    const Ref<engine::Toggle> kit = kit_;
    const Ref<Slider> metal = metal_, brilho = brilho_, aro = aro_;
    eventos->EnterEvent.AddBinding("GameObject.SetActive", [painelRef] {
      if (GameObject* p = painelRef.Get()) p->SetActive(true);
    });
    eventos->EnterEvent.AddBinding("OficinaCarretinha.EntrarOficina", [oficina] {
      if (OficinaCarretinha* o = oficina.Get()) o->EntrarOficina();
    });
    // The controls open on what is stored for the trailer, without storing or applying anything.
    eventos->EnterEvent.AddBinding("Slider.SetValueWithoutNotify", [kit, metal, brilho, aro] {
      const Vexo_Carrocinha* t = Vexo_Carrocinha::Instance();
      const game::SaveController* save = game::SaveController::Instance();
      // Without a trailer or a save the controls keep what they last showed.
      if (!t || !save) return;
      const int id = t->idCarretinha;
      // The kit and the rim size are read from the save under this trailer's id, the metal and
      // gloss from the trailer's live fields.
      if (engine::Toggle* k = kit.Get()) k->SetIsOnWithoutNotify(save->GetPecaCarretinhaBoll(id, save->pecaCarretinha.ledSom));
      if (Slider* s = metal.Get()) s->SetValueWithoutNotify(t->corRoda_Metallic);
      if (Slider* s = brilho.Get()) s->SetValueWithoutNotify(t->corRoda_Glossiness);
      if (Slider* s = aro.Get()) s->SetValueWithoutNotify(save->GetPecaCarretinhaFloat(id, save->pecaCarretinha.tamanhoAro));
    });
    eventos->EnterEvent.AddBinding("OficinaCarretinha.AtivarModificadoresSom", [oficina] {
      if (OficinaCarretinha* o = oficina.Get()) o->AtivarModificadoresSom();
    });
    eventos->EnterEvent.AddBinding("OficinaCarretinha.VerificarLed", [oficina] {
      if (OficinaCarretinha* o = oficina.Get()) o->VerificarLed();
    });
    eventos->ExitEvent.AddBinding("OficinaCarretinha.SairOficina", [oficina] {
      if (OficinaCarretinha* o = oficina.Get()) o->SairOficina();
    });
    eventos->ExitEvent.AddBinding("GameObject.SetActive", [painelRef] {
      if (GameObject* p = painelRef.Get()) p->SetActive(false);
    });
  }

  engine::World& world_;
  Ref<OficinaCarretinha> oficina_;
  Ref<engine::Toggle> kit_;
  Ref<Slider> metal_, brilho_, aro_;
};

}  // namespace

void MontarOficinaCarretinha(engine::World& world) { MontadorOficinaCarretinha(world).Montar(); }

}  // namespace content
