// Carro's doors, trunk, hood, roof parts, wiper and windows; the trunk's sounds and the music's
// muffling; the driver's head; the car camera's target; the hub buttons the car greys out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "game/car/eventos_carro_animacao.hpp"
#include "game/car/hub_carro.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "tests/game/car/carro_fixture.hpp"
#include "tests/game/car/lona_casos.hpp"

namespace game::test {
namespace {

using engine::AnimatorParameterType;
using engine::GameObject;
using engine::Ref;

// One index serves this table and the three below it: door or window number n sits at n - 1, so
// door 3 is index 2, "portaRL". Reordering one table alone would make Retratar mix up the doors.
constexpr std::array<const char*, 4> kParametrosPorta = {"portaFL", "portaFR", "portaRL", "portaRR"};
constexpr std::array<const char*, 4> kParametrosVidro = {"vidroFL", "vidroFR", "vidroRL", "vidroRR"};
// Pointers to members, applied as `c.portas.*kFlagsPorta[i]`, let a loop reach four separately
// named fields.
constexpr std::array<bool Carro::Portas::*, 4> kFlagsPorta = {&Carro::Portas::portaFL, &Carro::Portas::portaFR,
                                                              &Carro::Portas::portaRL, &Carro::Portas::portaRR};
constexpr std::array<Ref<GameObject> Carro::Portas::*, 4> kColisoresPorta = {
    &Carro::Portas::colPortaFL, &Carro::Portas::colPortaFR, &Carro::Portas::colPortaRL, &Carro::Portas::colPortaRR};

// Reuses the clip of that name if the world has one, since tests that equip a car per table row
// would otherwise create the same asset again and again.
engine::AudioClip* Clip(engine::World& world, const std::string& nome) {
  if (auto* clip = world.FindAsset<engine::AudioClip>(nome)) return clip;
  return world.CreateAsset<engine::AudioClip>(nome);
}

std::vector<std::string> Tocados(const engine::AudioSource& fonte) {
  std::vector<std::string> nomes;
  for (const auto& tiro : fonte.OneShotsPlayed()) nomes.push_back(tiro.clip ? tiro.clip->name : "<none>");
  return nomes;
}

// What the door and window operations can change, to compare before and after.
struct Retrato {
  std::array<bool, 4> flags{};
  std::array<bool, 4> portas{};
  std::array<float, 4> vidros{};
  std::array<bool, 4> colisores{};  // false for a door without one
  bool entrar = false;
  // The comparison covers each field, including ones added later. As the defaults describe a car
  // with everything shut and the button off, a test sets only what should differ from that.
  bool operator==(const Retrato&) const = default;
};

// The hub's two buttons that the car greys out, without the play scene's code.
struct HubDeTeste final : engine::Component, HubCarro {
  Ref<engine::Button> entrar;
  Ref<engine::Button> lona;
  engine::Button* BotaoEntrarCarro() const override { return entrar.Get(); }
  engine::Button* BotaoLona() const override { return lona.Get(); }
};

class CarroPortasTest : public CarroTeste {
 protected:
  // The scene's hub, found as the car finds it.
  void CriarHub() {
    // Tests that need the hub call this before they build a car, so the buttons already exist when
    // the car starts.
    hub = world.CreateGameObject("GameController")->AddComponent<HubDeTeste>();
    entrar = world.CreateGameObject("BntEntrarCarro")->AddComponent<engine::Button>();
    lona = world.CreateGameObject("BntLona")->AddComponent<engine::Button>();
    hub->entrar = entrar;
    hub->lona = lona;
  }

  // A car with what these operations work on: the body animator's parameters, a collider for each
  // door it has (rear ones only with four doors), tarp and soft-top, and the sound player on the
  // body. Started, and past the half second after which its sounds are heard.
  Carro* Equipado(ModeloCarro modelo = {}) {
    // The car is only created here, not started, so that all the parts below are in place before
    // the first step runs.
    Carro* c = CriarCarro(world, modelo);
    engine::Animator* corpo = c->carro.animatorCarro.Get();
    for (const char* p : kParametrosPorta) corpo->AddParameter(p, AnimatorParameterType::Bool);
    for (const char* p : kParametrosVidro) corpo->AddParameter(p, AnimatorParameterType::Float);
    for (const char* p : {"capo", "parabrisa", "tetoSolar", "capota"}) corpo->AddParameter(p, AnimatorParameterType::Bool);
    corpo->AddParameter("mala", AnimatorParameterType::Float);

    const std::array<Ref<GameObject>*, 4> portas = {&c->portas.portaL, &c->portas.portaR, &c->portas.portaL02,
                                                    &c->portas.portaR02};
    // Any door count other than 4 is treated as two doors, which leaves the collider references at
    // index 2 and 3 untouched.
    const std::size_t qtd = modelo.qtdPortas == 4 ? 4 : 2;
    for (std::size_t i = 0; i < qtd; ++i) {
      GameObject* colisor = world.CreateGameObject(std::string("Col") + kParametrosPorta[i], &(*portas[i])->transform());
      // Door colliders accompany an open door, so they start inactive to match a closed one.
      colisor->SetActive(false);
      c->portas.*kColisoresPorta[i] = colisor;
    }

    GameObject* objetoLona = world.CreateGameObject("Lona", &c->transform());
    auto* animadorLona = objetoLona->AddComponent<engine::Animator>();
    animadorLona->AddParameter("abrirLona", AnimatorParameterType::Bool);
    c->extraCarro.lonaAnimator = animadorLona;
    GameObject* colisorLona = world.CreateGameObject("ColisorLona", &objetoLona->transform());
    colisorLona->SetActive(false);
    c->extraCarro.boxColiderLona = colisorLona;
    // Left active, unlike the tarp's collider above, because this one belongs to the closed roof
    // and the car starts with the roof closed.
    c->extraCarro.colisorCapota = world.CreateGameObject("ColisorCapota", &c->transform());

    GameObject& objetoCorpo = corpo->gameObject();
    auto* fonte = objetoCorpo.AddComponent<engine::AudioSource>();
    fonte->playOnAwake = false;
    fonte->SetEnabled(false);
    auto* eventos = objetoCorpo.AddComponent<EventosCarroAnimacao>();
    eventos->abrirPortaMalaCarro = Clip(world, "AbrirMala");
    eventos->fecharPortaMalaCarro = Clip(world, "FecharMala");
    c->eventosCarroAnimacao = eventos;

    // A tenth of a second beyond the half-second limit, so trunk sounds count from a test's very
    // first call.
    world.RunFor(0.6, 1 / kPasso);
    return c;
  }

  // Only for cars that have their sound player and its source on the same object, as Equipado sets
  // them up; neither pointer is checked.
  static engine::AudioSource& Fonte(const Carro& c) {
    return *c.eventosCarroAnimacao->gameObject().GetComponent<engine::AudioSource>();
  }

  // Flags come from the car, door positions from the animator's parameters. Keeping them apart
  // lets a test see the animation move while the flag stays. The car needs its body animator,
  // which is dereferenced unchecked.
  Retrato Retratar(const Carro& c) const {
    Retrato r;
    const engine::Animator& corpo = *c.carro.animatorCarro;
    for (std::size_t i = 0; i < 4; ++i) {
      r.flags[i] = c.portas.*kFlagsPorta[i];
      r.portas[i] = corpo.GetBool(kParametrosPorta[i]);
      r.vidros[i] = corpo.GetFloat(kParametrosVidro[i]);
      const Ref<GameObject>& colisor = c.portas.*kColisoresPorta[i];
      r.colisores[i] = colisor && colisor->ActiveSelf();
    }
    // Without CriarHub there is no button and this reads false, the same as a button that is
    // greyed out.
    r.entrar = entrar && entrar->interactable;
    return r;
  }

  HubDeTeste* hub = nullptr;
  engine::Button* entrar = nullptr;
  engine::Button* lona = nullptr;
};

TEST_F(CarroPortasTest, EachDoorOpensWithItsColliderAndClosesAgain) {
  CriarHub();
  Carro* carro = Equipado();
  // Each door is closed again before the next one opens, so the expected snapshot never has more
  // than one door open.
  for (int porta = 1; porta <= 4; ++porta) {
    SCOPED_TRACE("door " + std::to_string(porta));
    const auto i = static_cast<std::size_t>(porta - 1);
    const bool motorista = porta == 1;

    carro->AbrirFecharPortas(porta);
    Retrato aberta;
    aberta.flags[i] = aberta.portas[i] = aberta.colisores[i] = true;
    aberta.entrar = !motorista;  // no getting in through an open driver door
    EXPECT_EQ(Retratar(*carro), aberta);

    carro->AbrirFecharPortas(porta);
    Retrato fechada;
    fechada.entrar = true;
    EXPECT_EQ(Retratar(*carro), fechada);
  }
}

TEST_F(CarroPortasTest, NumbersOutsideOneToFourMoveNoDoorAndNoWindow) {
  CriarHub();
  Carro* carro = Equipado();
  // Door 2 and window 3 are moved first so that the snapshot is not all defaults; a bad number
  // that reset something would then show as well as one that moved something.
  carro->AbrirFecharPortas(2);
  carro->RegularVidros(3, 0.4f);
  const Retrato antes = Retratar(*carro);
  engine::LogCapture log;
  // 0 and 5 are the nearest numbers outside the range. Taken as n - 1 they would index -1 and 4,
  // just off either end of a four-entry table.
  for (const int n : {0, 5, -1}) {
    SCOPED_TRACE(n);
    carro->AbrirFecharPortas(n);
    carro->RegularVidros(n, 0.8f);
    EXPECT_EQ(Retratar(*carro), antes);
  }
  // Such numbers are ignored silently, without even a warning.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CarroPortasTest, EachWindowTakesItsPosition) {
  Carro* carro = Equipado();
  for (int vidro = 1; vidro <= 4; ++vidro) {
    SCOPED_TRACE("window " + std::to_string(vidro));
    // Each window gets a value of its own, from 0.25 to 1.0, so a write to the wrong window shows.
    // After window 2 the four read 0.25, 0.5, 0, 0: earlier ones keep their place and later ones
    // have not moved.
    const float posicao = 0.25f * static_cast<float>(vidro);
    carro->RegularVidros(vidro, posicao);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(carro->carro.animatorCarro->GetFloat(kParametrosVidro[i]),
                static_cast<int>(i) < vidro ? 0.25f * static_cast<float>(i + 1) : 0.0f)
          << kParametrosVidro[i];
  }
}

// The garage and the character's clips move the doors without telling the in-car buttons, which
// therefore still see every door closed.
TEST_F(CarroPortasTest, AnimationOnlyDoorCallsLeaveFlagsAndColliders) {
  // `portas` is what the animator should show. The expected flags and colliders stay at their
  // false defaults in every row.
  struct Caso {
    const char* nome;
    int qtdPortas;
    std::function<void(Carro&)> chamar;
    std::array<bool, 4> portas;
  };
  const std::vector<Caso> casos = {
      {"garage opens a four-door car", 4, [](Carro& c) { c.AbrirFecharPortasOficina(true); }, {true, true, true, true}},
      {"garage opens a two-door car", 2, [](Carro& c) { c.AbrirFecharPortasOficina(true); }, {true, true, false, false}},
      {"garage opens, then closes",
       4,
       [](Carro& c) {
         c.AbrirFecharPortasOficina(true);
         c.AbrirFecharPortasOficina(false);
       },
       {false, false, false, false}},
      {"the driver's enter clip", 4, [](Carro& c) { c.AbrirFecharPortaL(true); }, {true, false, false, false}},
      {"the driver's exit clip",
       2,
       [](Carro& c) {
         c.AbrirFecharPortaL(true);
         c.AbrirFecharPortaL(false);
       },
       {false, false, false, false}},
  };
  // One hub serves all the rows while each row adds a new car, so a row must leave the enter
  // button on for the next one.
  CriarHub();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ModeloCarro modelo;
    modelo.qtdPortas = caso.qtdPortas;
    Carro* carro = Equipado(modelo);
    caso.chamar(*carro);
    Retrato esperado;
    esperado.portas = caso.portas;
    // Still on even where the driver's door is animated open: the button depends on the in-car
    // door call, not on the animator.
    esperado.entrar = true;
    EXPECT_EQ(Retratar(*carro), esperado);
    // The in-car driver door button opens, whatever the animation shows.
    carro->AbrirFecharPortas(1);
    // The toggle starts from the flag, which is still false. Had it started from the animator, the
    // garage's open door would have been closed here.
    EXPECT_TRUE(carro->portas.portaFL);
    EXPECT_TRUE(carro->portas.colPortaFL->ActiveSelf());
    carro->AbrirFecharPortas(1);  // the hub's button is shared by the rows
  }
}

TEST_F(CarroPortasTest, TheTrunkCountsAsOpenFromATenthAndMuffledOnlyWhereTheCarSays) {
  struct Caso {
    bool abafaSom;
    float abertura;
    bool aberta;
    float abafado;
  };
  // 0.1 is already open and 0.09 is still closed, so the limit itself counts as open. The mixer
  // gets 500 only for a closed trunk on a car that muffles; the other cases give 5000.
  const std::vector<Caso> casos = {
      {true, 0.1f, true, 5000},    {true, 0.09f, false, 500},   {true, 1.0f, true, 5000},
      {true, 0.0f, false, 500},    {false, 0.09f, false, 5000}, {false, 0.0f, false, 5000},
      {false, 0.1f, true, 5000},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.abafaSom ? "muffling" : "open-bed") + " car, opening " +
                 std::to_string(caso.abertura));
    ModeloCarro modelo;
    modelo.portaMalaAbafaSom = caso.abafaSom;
    Carro* carro = Equipado(modelo);
    // 1234 is neither result, so each row proves that the call wrote to the mixer. A car that does
    // not muffle must set 5000 too, not merely leave the mixer alone.
    cena.mixer->Abafado(1234);  // whatever was there before
    carro->AbrirPortaMala(caso.abertura);
    EXPECT_EQ(carro->carro.portaMalaAberto, caso.aberta);
    EXPECT_EQ(carro->carro.portaMalaFloat, caso.abertura);
    EXPECT_EQ(carro->carro.animatorCarro->GetFloat("mala"), caso.abertura);
    EXPECT_EQ(Abafado(cena), caso.abafado);
  }
}

TEST_F(CarroPortasTest, ASliderSweepPlaysEachTrunkSoundOncePerCrossing) {
  Carro* carro = Equipado();
  engine::AudioSource& fonte = Fonte(*carro);
  auto* slider = world.CreateGameObject("SlideAbrirPortaMala")->AddComponent<engine::Slider>();
  // Every slider change goes to AbrirPortaMala, so one drag makes many calls, and it is up to the
  // car to play a sound only when the limit is crossed.
  slider->onValueChanged.AddListener([carro](float v) { carro->AbrirPortaMala(v); });

  struct Passo {
    const char* nome;
    int de, ate;  // hundredths, walked one by one
    std::vector<std::string> tocados;
  };
  // The steps run on from one another and each list holds everything played so far. The third step
  // repeats the list of the second because moving from 0.99 down to 0.10 crosses nothing.
  const std::vector<Passo> passos = {
      {"closed, below a tenth", 1, 9, {}},
      {"up to fully open", 10, 100, {"AbrirMala"}},
      {"down, still open", 99, 10, {"AbrirMala"}},
      {"just below a tenth and shut", 9, 0, {"AbrirMala", "FecharMala"}},
      {"half open again", 1, 50, {"AbrirMala", "FecharMala", "AbrirMala"}},
  };
  for (const Passo& passo : passos) {
    SCOPED_TRACE(passo.nome);
    const int sentido = passo.ate >= passo.de ? 1 : -1;
    // Stopping at `ate + sentido` includes the end itself: the walk from 99 to 10 ends when c
    // reaches 9. Counting whole hundredths keeps 0.10 exactly on the limit, where adding 0.01f
    // repeatedly could drift to either side of it.
    for (int c = passo.de; c != passo.ate + sentido; c += sentido) slider->SetValue(static_cast<float>(c) / 100.0f);
    EXPECT_EQ(Tocados(fonte), passo.tocados);
  }
}

// Every operation on a car that has none of the parts: a two-door car whose rear doors have no
// collider, without body animator, tarp, soft-top, sound player, character, hub or car camera.
TEST_F(CarroPortasTest, EveryOperationSkipsWhatTheCarLacks) {
  ModeloCarro modelo;
  modelo.qtdPortas = 2;
  Carro* carro = Iniciar(modelo);
  // Cleared after the start, so the operations below meet a car that is running without either
  // animator.
  carro->carro.animatorCarro = nullptr;
  carro->player.playerAnimator = nullptr;
  engine::LogCapture log;
  for (int n = 1; n <= 4; ++n) carro->AbrirFecharPortas(n);
  carro->AbrirFecharPortasOficina(true);
  carro->AbrirFecharPortaL(true);
  carro->AbrirPortaMala(1.0f);
  carro->AbrirCapoCarro();
  carro->LigarLimpadorVidro();
  carro->AbrirTetoSolar();
  carro->AbrirFecharLona();
  carro->AbrirCapota();
  carro->RegularVidros(1, 0.5f);
  carro->EsconderCabeca();
  carro->MostrarCabeca();
  carro->SetTargetCamera();
  EXPECT_TRUE(log.Entries().empty());
  // The states go on as the buttons expect.
  EXPECT_TRUE(carro->portas.portaFL);
  // The flag turns even though a two-door car has no such door, so the flags alone do not tell
  // which doors exist.
  EXPECT_TRUE(carro->portas.portaRR);
  EXPECT_TRUE(carro->carro.portaMalaAberto);
  EXPECT_TRUE(carro->carro._abrirLona);
  EXPECT_TRUE(carro->carro._abrirCapota);

  // A sound player that comes later does not replay the opening the trunk already made.
  GameObject* objeto = world.CreateGameObject("Sons");
  auto* fonte = objeto->AddComponent<engine::AudioSource>();
  fonte->playOnAwake = false;
  auto* eventos = objeto->AddComponent<EventosCarroAnimacao>();
  eventos->abrirPortaMalaCarro = Clip(world, "AbrirMala");
  eventos->fecharPortaMalaCarro = Clip(world, "FecharMala");
  carro->eventosCarroAnimacao = eventos;
  world.RunFor(0.6, 1 / kPasso);
  // The trunk was left at 1.0, so 0.5 crosses nothing and is silent, and 0.0 then gives the one
  // closing sound. What counts as the previous position is thus kept whether or not a sound player
  // was there.
  carro->AbrirPortaMala(0.5f);
  carro->AbrirPortaMala(0.0f);
  EXPECT_EQ(Tocados(*fonte), std::vector<std::string>{"FecharMala"});
}

// The tarp's collider is there while the tarp is open; the soft-top's is the closed roof's.
TEST_F(CarroPortasTest, EachToggleFlipsItsStateItsAnimationAndItsCollider) {
  struct Caso {
    const char* nome;
    void (Carro::*alternar)();
    bool Carro::CarroConfig::*estado;
    // A function and not a fixed animator, since the tarp is moved by its own animator and the
    // other parts by the body's.
    std::function<engine::Animator*(Carro&)> animador;
    const char* parametro;
    std::function<GameObject*(Carro&)> colisor;  // null: the part has none
    bool colisorComAberto;
  };
  auto corpo = [](Carro& c) { return c.carro.animatorCarro.Get(); };
  const std::vector<Caso> casos = {
      {"hood", &Carro::AbrirCapoCarro, &Carro::CarroConfig::_abrirCapo, corpo, "capo", nullptr, false},
      {"wiper", &Carro::LigarLimpadorVidro, &Carro::CarroConfig::_ligarParabrisa, corpo, "parabrisa", nullptr, false},
      {"sunroof", &Carro::AbrirTetoSolar, &Carro::CarroConfig::_abrirTetoSolar, corpo, "tetoSolar", nullptr, false},
      {"tarp", &Carro::AbrirFecharLona, &Carro::CarroConfig::_abrirLona,
       [](Carro& c) { return c.extraCarro.lonaAnimator.Get(); }, "abrirLona",
       [](Carro& c) { return c.extraCarro.boxColiderLona.Get(); }, true},
      {"soft-top", &Carro::AbrirCapota, &Carro::CarroConfig::_abrirCapota, corpo, "capota",
       [](Carro& c) { return c.extraCarro.colisorCapota.Get(); }, false},
  };
  Carro* carro = Equipado();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto conferir = [&](bool aberto) {
      SCOPED_TRACE(aberto ? "open" : "closed");
      EXPECT_EQ(carro->carro.*caso.estado, aberto);
      EXPECT_EQ(caso.animador(*carro)->GetBool(caso.parametro), aberto);
      if (caso.colisor) {
        // The comparison yields the expected collider state. The tarp (true) has it active when
        // open; for the soft-top (false), open gives true == false, so inactive, and closed gives
        // false == false, so active.
        EXPECT_EQ(caso.colisor(*carro)->ActiveSelf(), aberto == caso.colisorComAberto);
      }
    };
    // Checking before the first toggle fixes the starting side; without it, a part that began open
    // could be mistaken for one that works backwards.
    conferir(false);
    (carro->*caso.alternar)();
    conferir(true);
    (carro->*caso.alternar)();
    conferir(false);
  }
}

TEST_F(CarroPortasTest, TheHeadHidesAndShowsOnTheWalkingCharactersAnimator) {
  cena.animadorJogador->AddParameter("SemCabeca", AnimatorParameterType::Bool);
  Carro* carro = Equipado();
  // Stops the test if the car holds another animator, as the checks below would then look at one
  // the car never touches.
  ASSERT_EQ(carro->player.playerAnimator.Get(), cena.animadorJogador);
  carro->EsconderCabeca();
  EXPECT_TRUE(cena.animadorJogador->GetBool("SemCabeca"));
  // GetBool gives the value as soon as it is set, whereas the applied one is checked only after
  // the animator has had a step.
  world.Step(kPasso);
  EXPECT_TRUE(cena.animadorJogador->AppliedBool("SemCabeca"));
  carro->MostrarCabeca();
  EXPECT_FALSE(cena.animadorJogador->GetBool("SemCabeca"));
}

TEST_F(CarroPortasTest, TheCarCameraIsPointedAtTheCar) {
  auto* camera = world.CreateGameObject("CameraCarro")->AddComponent<platform::CarCamera>();
  Carro* primeiro = Equipado();
  Carro* segundo = Equipado();
  // The car created last goes first and the older one second, so the camera must follow whoever
  // called last, not the order of creation.
  segundo->SetTargetCamera();
  EXPECT_EQ(camera->playerCar.Get(), &segundo->gameObject());
  primeiro->SetTargetCamera();
  EXPECT_EQ(camera->playerCar.Get(), &primeiro->gameObject());
}

// The button follows the rule where it answers and is left as it was elsewhere, whichever way it was.
TEST_F(CarroPortasTest, TheTarpCheckSetsTheHubsTarpButton) {
  CriarHub();
  for (const CasoLona& caso : CasosLonaCarro()) {
    // With a single starting state, a button left alone and one set to that same state would look
    // alike. Trying both tells them apart.
    for (const bool antes : {true, false}) {
      SCOPED_TRACE(NomeCaso(caso) + (antes ? ", button on" : ", button off"));
      ModeloCarro modelo;
      modelo.idCarro = caso.idCarro;
      modelo.carroMenu = caso.menu;
      modelo.qtdSons = 3;
      Carro* carro = Iniciar(modelo);
      // Set after the car has started, so nothing done to the button during the start can affect
      // the outcome.
      lona->interactable = antes;
      carro->MudarSomPortaMala(caso.modelo);
      // LonaNoCarro gives an empty optional where the rule has no answer, and value_or then
      // expects the state the button had before the call.
      EXPECT_EQ(lona->interactable, LonaNoCarro(caso).value_or(antes));
    }
  }
}

}  // namespace
}  // namespace game::test
