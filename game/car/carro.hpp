#pragma once
// Carro: the component on every drivable car's root object (the play scene's car and each showroom
// car of the menu). It holds the car's whole customisation state and knows its moving parts.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/car/pontos_ik.hpp"
#include "game/save/save_controller.hpp"

namespace platform {
class CarController;
class BlobShadowProjector;
class ShadowTextureRenderer;
}  // namespace platform

namespace game {

class EventosCarroAnimacao;

// The records are plain data: the car's template fills them, their constructors give only the
// defaults written here. Fields marked "unused" are read and written by nothing; templates carry
// them. A qtd... field on a holder of models is the highest child index, not a count.
class Carro final : public engine::Component {
 public:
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

  // The running world's current car: every operation on "the car" acts on it. Null when none,
  // destroyed, or no world runs.
  static Carro* Instance();
  // Makes `car` current in the running world, and tells the save store (SaveContext).
  static void SetCurrent(Carro* car);
  // Makes `car` current; the car this is called on plays no part.
  void SetInstance(Carro* car) { SetCurrent(car); }
  // This car as the save store sees it: its id, skin and the fields its defaults name. A car
  // loading or storing its own look passes this, so the keys are its own whether it is current
  // or not.
  CarroNoSave NoSave() const;

  // ---- lifecycle (carro.cpp, carro_init.cpp, carro_luzes.cpp) ------------------------------
  // Every car, menu or play, makes itself current when it wakes.
  void Awake() override;
  // Low-memory devices lose the shadow; play cars take it out of the car; then Init.
  void Start() override;
  // The neon pulse and the LED colour cycle.
  void Update() override;

  // Loads every stored value of this car (for its stored skin) and applies it, then stores the
  // wheel size, rim model, sound-system model, door panel and the four texture indices, and starts
  // the routine that, 0.4 s later, takes the control away and picks the first vehicle's car as
  // current. Runs on start and on every menu browse.
  void Init();
  // Init for a skin that is shown but not stored (a locked skin in the showroom): the look of that
  // skin, the stored choice left as it is.
  void InitComSkin(int skin);

  // ---- paint, skins, glass, rim paint, mirror, police light (carro_pintura.cpp) ------------
  // These apply the fields to the materials; they store nothing.
  void MudarCorCarro();
  void MudarCorVidro();
  void MudarCorRoda();
  void Retrovisor(bool realista);
  static engine::Vector3 ConvertColorToVector3(const engine::Color& cor) { return {cor.r, cor.g, cor.b}; }
  void LigarGiroFlex();

  // ---- wheels (carro_rodas.cpp) --------------------------------------------------------------
  // A rim model or wheel size the car does not have is refused: nothing changes, nothing is stored.
  void MudarRodaCarro(int roda);
  void MudarTamanhoRoda(int tamanho);
  // Wheel animator shapes; their garage sliders store them.
  void TamanhoAro(float valor);
  void PosicaoRodaCarroFrente(float valor);
  void PosicaoRodaCarroTras(float valor);
  void TalaRoda(float valor);
  // An animator switched off keeps its wheel's pose and shows later changes only once back on.
  void AtivarAnimatorRodas();
  void DesativarAnimatorRodas();
  // "rodas" or "som" (exactly); anything else does nothing.
  void EfeitoMudar(std::string_view tipo);

  // ---- sound system, door panels, engine roar (carro_som.cpp) ------------------------------
  // A model, panel, roar or texture index the car does not have is refused and not stored.
  void MudarSomPortaMala(int modelo);
  // parte: "CorCaixa", "CorCorneta", "CorTwister" or "AltoFalante". The textures are re-applied
  // whatever the part.
  void MudarTexturaSomCarro(int indice, std::string_view parte);
  void VerificarLonaSomCarro();
  void MudarForroPorta(int forro);
  // Stores nothing: the garage stores the roar itself.
  void MudarRonco(int ronco);

  // ---- neon and sound-system LED (carro_luzes.cpp) -----------------------------------------
  // These store nothing.
  void NeonCarro(bool ligado);
  // The blob shadow shows exactly while the neon is off.
  void NeonCarroAplicar();
  void ChangerColorNeonCarro(const engine::Color& cor);
  void OscilarNeonCarro();
  void LedSomCarro(bool ligado);
  // Off also stops the colour cycle.
  void LedSomCarroAplicar();
  // Shows nothing until the LED is applied again.
  void ChangerColorLedsSom(const engine::Color& cor);
  void LedRGBOnOff();
  // Puts the stored LED colour back into corLedSom; the strip keeps the last cycle colour.
  void DesativarRGBLedSom();
  void AtivarMeshRenderLedSom();
  void DesativarMeshRenderLedSom();

  // What the last check of a play car decided for the hub's tarp button (set on the button too
  // when there is a hub): empty until a check of a car that has a row in the tarp table.
  std::optional<bool> LonaInteragivel() const { return lonaInteragivel; }

  // ---- doors, trunk, hood, roof parts, wiper, windows, head, camera (carro_portas.cpp) -------
  // The music's low-pass cutoff (Hz) with the trunk closed on a car whose trunk muffles it, and
  // the clear cutoff otherwise.
  static constexpr float kAbafadoMalaFechada = 500.0f;
  static constexpr float kAbafadoLimpo = 5000.0f;
  // From this opening on the trunk counts as open.
  static constexpr float kMalaAberta = 0.1f;

  // Door 1 front-left, 2 front-right, 3 rear-left, 4 rear-right: opens a closed door (collider on)
  // and closes an open one (collider off). While the driver door is open the hub's enter button is
  // greyed out. Any other number does nothing.
  void AbrirFecharPortas(int porta);
  // The garage's all-doors toggle: moves the front doors, and the rear ones on a four-door car.
  // Only the animation: the door flags and colliders keep what the in-car buttons set.
  void AbrirFecharPortasOficina(bool abrir);
  // The character's enter and exit clips: the driver door's animation only.
  void AbrirFecharPortaL(bool abrir);
  // Trunk opening 0..1. Each trunk sound plays once per crossing of kMalaAberta, whatever the
  // steps of the slider; a closed trunk muffles the music where the car says so.
  void AbrirPortaMala(float abertura);
  void AbafarSom();
  void DesabafarSom();
  // Toggles: hood, wiper, sunroof.
  void AbrirCapoCarro();
  void LigarLimpadorVidro();
  void AbrirTetoSolar();
  // The pickup tarp; its collider is on exactly while it is open.
  void AbrirFecharLona();
  // The soft-top; its collider is the closed roof's, on exactly while it is closed.
  void AbrirCapota();
  // Window 1..4 as the doors; any other number does nothing.
  void RegularVidros(int vidro, float posicao);
  // Where window 1..4 stands, as last set; 0 for any other number or a car with no animator.
  float PosicaoVidro(int vidro) const;
  // The seated character's head, hidden for the car camera's first-person view.
  void EsconderCabeca();
  void MostrarCabeca();
  // Points the scene's car camera at this car; a scene without one is left alone.
  void SetTargetCamera();

  // Fields in declaration order; the access changes in between keep that order.
  engine::Ref<EventosCarroAnimacao> eventosCarroAnimacao;  // door, trunk and change sounds

 private:
  engine::Ref<SaveController> saveController;

 public:
  CarroConfig carro;
  ExtraCarro extraCarro;
  Rodas rodas;
  TamanhoRodas tamanhoRodas;
  Sons sonsCarro;
  Portas portas;
  Neon neonCarro;
  Sinalizadores sinalizadores;
  engine::Ref<engine::GameObject> chassiCarro;  // the seated character is parented to it
  Player player;
  IK ik;
  InitCarro initCarro;
  Ronco ronco;
  CarroSkin carroSkin;
  Sombra sombra;

 private:
  // Which of the four sound-box texture indices may be stored by the next sound-system apply.
  using TexturasAGravar = std::array<bool, 4>;
  static constexpr TexturasAGravar kGravarTodas = {true, true, true, true};

  void AplicarCorCarro();
  void AplicarCorVidro();
  void AplicarCorRoda();
  void AplicarRetrovisor();
  void AplicarRodaCarro();
  void AplicarTamanhoRoda();
  void AplicarSomPortaMala(const TexturasAGravar& gravar = kGravarTodas);
  // Stores and takes one part's texture index; an unknown part or index changes nothing.
  void GravarTexturaSom(int indice, std::string_view parte);
  void AplicarTexturasSom();
  void AplicarForroPorta();
  void AplicarRonco();
  engine::Routine AguardarVeiculoAtivo();
  SaveController* Save();
  // SetPeca of this car's part, under this car's skin.
  void GravarPeca(int SaveController::Peca::*peca, int valor);
  // Logs a change refused because the car has only 0..maior of that choice.
  void Recusar(std::string_view operacao, int valor, int maior) const;

  bool somPortaMalaTocado = false;  // true after the trunk's opening sound, false after its closing one
  // The template's wheel size, taken at wake: Init and MudarTamanhoRoda overwrite rodas.tamanhoPneu,
  // and a stored size the car cannot show falls back to this one.
  int tamanhoPneuTemplate = 0;
  std::optional<bool> lonaInteragivel;
  int skinSemGravar_ = -1;  // while InitComSkin runs: the skin Init shows instead of the stored one
};

}  // namespace game
