#pragma once
// The car's records: plain data that a car's template fills and Carro's operations apply. Carro
// names each of them as its own (Carro::Rodas, Carro::Portas, ...); they live here so that the
// class shows its operations and this file the whole of the car's customisation state.

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/car/pontos_ik.hpp"

namespace platform {
class CarController;
class BlobShadowProjector;
class ShadowTextureRenderer;
}  // namespace platform

namespace game {

// The records' constructors give only the defaults written here. Fields marked "unused" are read
// and written by nothing; templates carry them. A qtd... field on a holder of models is the
// highest child index, not a count.
struct CarroDados {
  struct CarroConfig {
    bool playerDentroCarro = false;  // the character sits in this car
    bool carroMenu = false;          // a showroom car of the menu scene
    int idCarro = 0;                 // every stored value of the car is keyed by it
    engine::Ref<platform::CarController> vexoCarScript;  // the controller on the car's own object
    engine::Ref<engine::Animator> animatorCarro;         // doors, trunk, hood, wiper, roof, windows, effects
    engine::Ref<engine::GameObject> carroGameObject;     // the car's own object; the car camera's target
    bool portaMalaAbafaSom = false;  // a closed trunk muffles the music
    int qtdGasolinaAtual = 0;        // unused
    float portaMalaFloat = 0.0f;     // last trunk opening, 0..1
    engine::Color corCarro;
    engine::Color corVidro;          // alpha is the tint strength
    engine::Color corVidroTemp;      // unused
    engine::Vector3 vectorCorCarro;  // r, g, b of corCarro when the paint was last applied
    engine::Vector3 vectorCorVidro;  // r, g, b of corVidro when the glass was last applied
    float alfaVidro = 0.0f;
    float corCarro_Glossiness = 0.0f;
    float corCarro_Metallic = 0.0f;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRendererCarro;  // body: paint, glass, mirror
    int skineedNumMatCorCarro = 0;  // unused
    int skineedNumMatCorVidro = 0;  // unused
    bool portasAbertas = false;     // unused
    bool portaMalaAberto = false;   // the trunk counts as open from an opening of 0.1
    engine::Ref<engine::Transform> engateTransform;  // where a trailer hitches
    bool _abrirCapo = false;
    bool _ligarParabrisa = false;
    bool _abrirLona = false;
    bool _abrirTetoSolar = false;
    bool _abrirCapota = false;
    engine::Ref<engine::GameObject> retrovisor;  // the working mirror, active in realistic-mirror mode only
    bool retrovisorRealista = false;
    engine::Ref<engine::GameObject> adesivoEasterEgg;
  };

  // Optional roof parts.
  struct ExtraCarro {
    bool temTetoSolar = false;
    bool temLona = false;
    engine::Ref<engine::Animator> lonaAnimator;
    engine::Ref<engine::GameObject> boxColiderLona;
    bool temCapota = false;
    engine::Ref<engine::GameObject> colisorCapota;  // collider of the closed soft-top
  };

  struct Rodas {
    engine::Ref<engine::GameObject> FL;
    engine::Ref<engine::GameObject> FR;
    engine::Ref<engine::GameObject> RL;
    engine::Ref<engine::GameObject> RR;
    int tamanhoPneu = 0;  // wheel-size index into TamanhoRodas; the template's value is the car's default
    engine::Ref<engine::Animator> flAnimator;
    engine::Ref<engine::Animator> frAnimator;
    engine::Ref<engine::Animator> rlAnimator;
    engine::Ref<engine::Animator> rrAnimator;
    int rodaSelecionada = 0;
    int rodaPadrao = 0;  // the car's default rim model
    engine::Color corRoda;
    float corRoda_Glossiness = 0.0f;
    float corRoda_Metallic = 0.0f;
    // The rim holder's last child is not a rim model, hence child count minus 2.
    int qtdRodasCarro = 0;
    engine::Vector3 vectorCorRoda;
    // The shown rim model's renderers on FL, FR, RL, RR.
    std::array<engine::Ref<engine::SkinnedMeshRenderer>, 4> skineedMeshRendererRodas;
    int meshRenderNumMatRodas = 0;  // unused
    float valorSuspensaoFrente = 0.0f;
    float valorSupensaoTras = 0.0f;
    float valorCambagemFrente = 0.0f;
    float valorCambagemTras = 0.0f;
    float posRodaFrenteInit = 0.0f;  // default wheel offsets
    float posRodaTrasInit = 0.0f;
    float tamanhoRoda = 0.0f;      // visual scale for the current size
    float tamanhoRodaColl = 0.0f;  // wheel-collider radius (m) for the current size
  };

  // Visual scale and wheel-collider radius (m) per wheel size. The number is the rim label in
  // inches; there is no 23, and 24 holds one step past 22, not two.
  struct TamanhoRodas {
    static constexpr int kQtdTamanhos = 11;  // indices 0..10

    struct Medida {
      float tamanhoRoda = 0.0f;
      float tamanhoRodaColl = 0.0f;
    };
    // Empty when the index is not 0..10, so a bad stored size never reads past the table.
    std::optional<Medida> MedidaDoTamanho(int tamanhoPneu) const;

    float tamAro13 = 0.8f;
    float tamCollAro13 = 0.3212714f;
    float tamAro14 = 0.85f;
    float tamCollAro14 = 0.3413509f;
    float tamAro15 = 0.9f;
    float tamCollAro15 = 0.3614303f;
    float tamAro16 = 0.95f;
    float tamCollAro16 = 0.3815098f;
    float tamAro17 = 1.0f;
    float tamCollAro17 = 0.4015893f;
    float tamAro18 = 1.05f;
    float tamCollAro18 = 0.4216687f;
    float tamAro19 = 1.1f;
    float tamCollAro19 = 0.441f;
    float tamAro20 = 1.15f;
    float tamCollAro20 = 0.4614f;
    float tamAro21 = 1.2f;
    float tamCollAro21 = 0.4819072f;
    float tamAro22 = 1.25f;
    float tamCollAro22 = 0.501f;
    float tamAro24 = 1.3f;
    float tamCollAro24 = 0.5220661f;
  };

  // Trunk sound system and its LED. Child k of `sons` is model k; 0 is the car without one.
  struct Sons {
    engine::Ref<engine::GameObject> sons;
    int somSelecionado = 0;
    int qtdSons = 0;
    int abafarDesabafar = 0;  // unused
    engine::Color corLedSom;
    engine::Vector3 vectorCorLed;
    bool ledSomCarroInstalado = false;
    bool ledSomCarroLigado = false;
    engine::Ref<engine::MeshRenderer> ledsSomMeshRender;  // its first material carries the LED colour
    engine::Ref<engine::Light> LedSom_PointLight;
    int LedSom_PointLightAtiva = 0;  // unused
    int ledsSomMeshRenderAtivo = 0;  // unused
    bool rgbLedSom = false;          // the LED cycles through gradientRGBledSom
    engine::Gradient gradientRGBledSom;
    float duracao = 2.0f;  // half period of the LED colour cycle, seconds
    engine::Ref<engine::SkinnedMeshRenderer> caixaDeSom;
    int skineedNumCaixaAtiva = 0;  // unused
    int numTexturaCorCaixa = 0;
    int numTexturaCorCorneta = 0;
    int numTexturaCorTwister = 0;
    int numTexturaAltoFalante = 0;
  };

  struct Portas {
    int qtdPortas = 0;  // 4 means four doors, anything else two
    int qtdVidros = 0;  // read the same way
    engine::Ref<engine::GameObject> portaL;
    engine::Ref<engine::GameObject> portaR;
    engine::Ref<engine::GameObject> portaL02;
    engine::Ref<engine::GameObject> portaR02;
    // Door-panel variants of each door; all four hold the same number.
    engine::Ref<engine::GameObject> forrosL;
    engine::Ref<engine::GameObject> forrosR;
    engine::Ref<engine::GameObject> forrosL02;
    engine::Ref<engine::GameObject> forrosR02;
    int forroSelecionado = 0;
    int qtdForros = 0;
    bool portaFL = false;  // the door is open
    bool portaFR = false;
    bool portaRL = false;
    bool portaRR = false;
    // Each door's collider object, active while the door is open.
    engine::Ref<engine::GameObject> colPortaFL;
    engine::Ref<engine::GameObject> colPortaFR;
    engine::Ref<engine::GameObject> colPortaRL;
    engine::Ref<engine::GameObject> colPortaRR;
  };

  struct Neon {
    engine::Ref<engine::Light> neon;  // under the car
    engine::Color corNeon;
    engine::Vector3 vectorCorNeon;
    bool neonCarroInstalado = false;
    bool neonCarroLigado = false;
    bool oscNeonCarro = false;  // the neon pulses
  };

  struct Sinalizadores {
    engine::Color corFarolCarro;
    engine::Vector3 vectorCorFarol;
  };

  struct Player {
    engine::Ref<engine::Animator> playerAnimator;    // the walking character's
    engine::Ref<engine::Transform> posPlayerFora;    // outside the driver door
    engine::Ref<engine::Transform> posPlayerDentro;  // the driver's seat
  };

  // Points on the steering wheel and pedals for the seated character's hands and feet, with
  // their elbow and knee hints.
  using IK = PontosIK;

  // Unused.
  struct InitCarro {
    engine::Color corCarro;
    engine::Color corRoda;
    engine::Color corNeon;
    engine::Color corLedSom;
    engine::Color corFarol;
  };

  // Engine-roar variants: each child of `roncos` carries its own engine sound.
  struct Ronco {
    engine::Ref<engine::GameObject> roncos;
    int roncoSelecionado = 0;
    int qtdRoncos = 0;
    int roncoInicial = 0;  // the car's default variant
  };

  struct CarroSkin {
    bool skinAtiva = false;  // unused
    int numSkin = 0;         // 0 is plain paint
    // Entry s is the body texture of skin s; entry 0 is not used by the car.
    std::vector<engine::Ref<engine::Texture>> skinsTextura;
    engine::Ref<engine::GameObject> skinItem;  // extra body part of skin 2, may be empty
    engine::Ref<engine::Animator> animatorSkinItem;
    bool policia = false;  // skin 2 of this car is a police car
  };

  struct Sombra {
    engine::Ref<engine::Transform> sombraCarro;
    engine::Ref<platform::BlobShadowProjector> projetorSombra;
    engine::Ref<platform::ShadowTextureRenderer> scriptSombra;
  };
};

}  // namespace game
