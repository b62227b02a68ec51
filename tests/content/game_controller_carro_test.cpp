// Getting into and out of the car on the play map as the program opens it: the real clips with
// their events, the spring-arm camera, the HUD and the car's controller.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/animation/two_bone_ik_constraint.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widget.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/car/carro.hpp"
#include "game/character/character.hpp"
#include "game/character/eventos_animacao_player.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/character/spring_arm.hpp"
#include "game/play/game_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/content/controles_cena.hpp"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using Estado = GameController::EstadoCarro;

constexpr double kSequencia = 4.0;  // s: either clip, with a frame or two to spare

Vector3 Plano(Vector3 v) { return {v.x, 0.0f, v.z}; }

// The map opened, the fade gone, and the steps a player takes.
class MapaCarro {
 public:
  MapaCarro() {
    content::RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(content::kMapaNovo));
    world.Step(0.0f);
    hub = GameController::Instance();
    carro = Carro::Instance();
    personagem = PersonagemController::Instance();
    if (!hub || !carro || !personagem) return;
    jogador = personagem->personagem.player.Get();
    controle = carro->carro.vexoCarScript.Get();
    braco = world.FindObjectOfType<NaltoCharacter::SpringArm>();
    world.RunFor(3.5);  // the fade
  }
  ~MapaCarro() {
    // The hook and the view flag outlive every world.
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  bool Pronto() const { return hub && carro && personagem && jogador && controle && braco; }

  void Segurar(const char* eixo, float valor, double segundos) {
    engine::Input::SetAxis(eixo, valor);
    world.RunFor(segundos);
    engine::Input::SetAxis(eixo, 0.0f);
  }

  // Presses the control bound to `rotulo` as a player can: only when it is shown and interactable.
  static bool Apertar(std::string_view rotulo, std::string_view arg = "") {
    engine::Widget* w = content::test::Controle(rotulo, arg);
    return w && w->IsInteractable() && content::test::Tocar(rotulo, arg);
  }

  // From the spawn point, the way the driving example goes: up the car's left, past its rear, then
  // across into the driver door's zone.
  void IrAtePorta() {
    Segurar("Vertical", 1, 0.5);
    world.RunFor(0.5);
    Segurar("Horizontal", 1, 0.5);
    world.RunFor(0.5);
  }

  void Entrar() {
    ASSERT_TRUE(Apertar("GameController.EntrarCarro"));
    world.RunFor(kSequencia);
    ASSERT_EQ(hub->Estado(), Estado::NoCarro);
  }

  // A few metres of half throttle, then the brake while the car is quick and a hand on it for the
  // last of its roll, until the exit button shows.
  void DirigirEParar() {
    const Vector3 antes = carro->transform().Position();
    Segurar("Vertical", 0.5f, 1.5);
    EXPECT_GT(Vector3::Distance(carro->transform().Position(), antes), 2.0f) << "the car drove off";
    engine::Input::SetAxis("Vertical", -1);
    for (int i = 0; i < 600 && controle->speed > 3.0f; ++i) world.Step(1.0f / 60.0f);
    engine::Input::SetAxis("Vertical", 0);
    auto* corpo = carro->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(corpo, nullptr);
    for (int i = 0; i < 120 && !hub->BotaoSair->ActiveSelf(); ++i) {
      corpo->SetVelocity(Vector3::Zero());
      corpo->SetAngularVelocity(Vector3::Zero());
      world.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(hub->BotaoSair->ActiveSelf()) << "stopped at " << controle->speed << " km/h";
  }

  void Sair() {
    ASSERT_TRUE(Apertar("GameController.SairCarro"));
    world.RunFor(kSequencia);
    ASSERT_EQ(hub->Estado(), Estado::APe);
  }

  const engine::Camera* CameraVista() const { return engine::Camera::Main(); }

  // The four limb constraints, left hand, right hand, left foot, right foot.
  std::vector<float> Pesos() const {
    const PersonagemController::IKRig& rig = personagem->ikRig;
    std::vector<float> pesos;
    for (const auto* r : {&rig.HandIKL, &rig.HandIKR, &rig.LegIKL, &rig.LegIKR}) pesos.push_back(r->Get() ? (*r)->weight : -1);
    return pesos;
  }

  engine::World world;
  GameController* hub = nullptr;
  Carro* carro = nullptr;
  PersonagemController* personagem = nullptr;
  GameObject* jogador = nullptr;
  platform::CarController* controle = nullptr;
  NaltoCharacter::SpringArm* braco = nullptr;
};

class MapaCarroTeste : public ::testing::Test, public MapaCarro {};

// ---- the camera after leaving the car ----------------------------------------------------------

TEST_F(MapaCarroTeste, AfterEachExitTheSpringArmCameraFollowsAndTheStickWalksAwayFromIt) {
  ASSERT_TRUE(Pronto());
  const engine::Camera* cameraAPe = CameraVista();
  ASSERT_NE(cameraAPe, nullptr);
  ASSERT_EQ(&cameraAPe->gameObject(), hub->playerComponentes.cameraPersonagem.Get());
  const float comprimento = braco->TargetLength + cameraAPe->nearClipPlane;
  IrAtePorta();

  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE("entry " + std::to_string(vez));
    ASSERT_TRUE(hub->auxCarro.bntEntrarCarro->gameObject().ActiveInHierarchy()) << "at the driver door";
    Entrar();
    EXPECT_NE(CameraVista(), cameraAPe) << "the car camera while seated";
    DirigirEParar();
    Sair();

    // Back on its socket, and the one the player sees.
    EXPECT_EQ(CameraVista(), cameraAPe);
    EXPECT_EQ(cameraAPe->transform().Parent(), braco->CollisionSocket.Get());
    // At the driver door the car stands behind the character: the boom stops on its body
    // instead of putting the camera inside it.
    world.RunFor(0.1);
    EXPECT_LT(Vector3::Distance(cameraAPe->transform().Position(), braco->transform().Position()), comprimento - 1.0f);

    // Away from the car the boom has its full length, and the character walks the way the
    // camera looks, the camera following it.
    const Vector3 jogadorAntes = jogador->transform().Position();
    const Vector3 olhar = Plano(cameraAPe->transform().Forward()).Normalized();
    Segurar("Vertical", 1, 1.0);
    world.RunFor(0.5);
    const Vector3 passo = Plano(jogador->transform().Position() - jogadorAntes);
    EXPECT_GT(passo.Magnitude(), 4.0f);
    EXPECT_GT(Vector3::Dot(passo.Normalized(), olhar), 0.99f) << "away from the camera";
    EXPECT_NEAR(Vector3::Distance(cameraAPe->transform().Position(), braco->transform().Position()), comprimento, 0.01f);
    const Vector3 atras = jogador->transform().Position() - olhar * comprimento;
    EXPECT_LT(Vector3::Distance(Plano(cameraAPe->transform().Position()), Plano(atras)), 0.05f)
        << "the camera came along, behind the character";
    EXPECT_TRUE(personagem->gameObject().GetComponent<NaltoCharacter::Character>()->IsGrounded());

    // Back the same way, into the door zone for the next entry.
    Segurar("Vertical", -1, 1.0);
    world.RunFor(0.5);
  }
}

// ---- each on-foot view changes what the player sees -------------------------------------------

TEST_F(MapaCarroTeste, EachViewButtonMovesTheCameraThePlayerSees) {
  ASSERT_TRUE(Pronto());
  const engine::Camera* camera = CameraVista();
  ASSERT_NE(camera, nullptr);
  struct Vista {
    const char* arg;
    const GameObject* lugar;  // what the camera hangs from
  };
  const GameController::PlayerComponentes& p = hub->playerComponentes;
  const std::vector<Vista> vistas = {{"2", p.VisaoCam02.Get()}, {"1", &braco->CollisionSocket->gameObject()},
                                     {"2", p.VisaoCam02.Get()}, {"1", &braco->CollisionSocket->gameObject()}};
  Vector3 antes = camera->transform().Position();
  for (const Vista& v : vistas) {
    SCOPED_TRACE(std::string("Visao ") + v.arg);
    ASSERT_TRUE(Apertar("GameController.PlayerMudarCamera", v.arg));
    world.RunFrames(2);
    EXPECT_EQ(CameraVista(), camera) << "still the character camera";
    EXPECT_EQ(&camera->transform().Parent()->gameObject(), v.lugar);
    const Vector3 agora = camera->transform().Position();
    EXPECT_GT(Vector3::Distance(agora, antes), 1.0f) << "the player sees another place";
    antes = agora;

    // Either way the stick walks the way the camera looks.
    const Vector3 olhar = Plano(camera->transform().Forward()).Normalized();
    const Vector3 deOnde = jogador->transform().Position();
    Segurar("Vertical", 1, 0.3);
    const Vector3 passo = Plano(jogador->transform().Position() - deOnde);
    EXPECT_GT(Vector3::Dot(passo.Normalized(), olhar), 0.95f);
    world.RunFor(0.5);
    antes = camera->transform().Position();
  }
}

TEST_F(MapaCarroTeste, TheViewButtonsDoNothingInTheCarAndTheExitComesBackInView1) {
  ASSERT_TRUE(Pronto());
  IrAtePorta();
  ASSERT_TRUE(Apertar("GameController.PlayerMudarCamera", "2"));
  Entrar();
  const engine::Camera* noCarro = CameraVista();
  hub->PlayerMudarCamera(2);  // no button for it on screen: as a stray call
  hub->PlayerMudarCamera(1);
  world.RunFrames(2);
  EXPECT_EQ(CameraVista(), noCarro);
  EXPECT_FALSE(hub->playerComponentes.VisaoCam01->ActiveSelf());
  EXPECT_FALSE(hub->playerComponentes.VisaoCam02->ActiveSelf());
  Sair();
  EXPECT_EQ(hub->playerComponentes.cameraPersonagem->transform().Parent(), braco->CollisionSocket.Get());
}

// ---- the limbs on the wheel and the pedals -----------------------------------------------------

TEST_F(MapaCarroTeste, SeatedTheHandsAndFeetHoldTheWheelAndPedalsAndLetGoOnTheWayOut) {
  ASSERT_TRUE(Pronto());
  ASSERT_NE(jogador->GetComponent<EventosAnimacaoPlayer>(), nullptr);
  const std::vector<float> soltos = {0, 0, 0, 0};
  const std::vector<float> presos = {1, 1, 1, 1};
  EXPECT_EQ(Pesos(), soltos);
  IrAtePorta();
  ASSERT_TRUE(Apertar("GameController.EntrarCarro"));
  world.RunFor(0.3);
  EXPECT_EQ(Pesos(), soltos) << "still stepping in";
  for (int i = 0; i < 600 && hub->Estado() != Estado::NoCarro; ++i) world.Step(1.0f / 60.0f);
  ASSERT_EQ(hub->Estado(), Estado::NoCarro);
  world.Step(1.0f / 60.0f);  // the events of the last frame land in the next
  EXPECT_EQ(Pesos(), presos) << "when the car takes the controls";
  // The targets they pull towards sit on the car's wheel and pedal points.
  const PersonagemController::IK& ik = personagem->ik;
  EXPECT_EQ(ik.HandIKL->transform().Parent(), &carro->ik.HandIKL->transform());
  EXPECT_EQ(ik.LegIKR->transform().Parent(), &carro->ik.LegIKR->transform());
  DirigirEParar();
  EXPECT_EQ(Pesos(), presos) << "while driving";

  ASSERT_TRUE(Apertar("GameController.SairCarro"));
  world.RunFor(1.0);
  EXPECT_EQ(Pesos(), soltos) << "let go before the body swings out";
  world.RunFor(kSequencia);
  EXPECT_EQ(Pesos(), soltos);
  EXPECT_EQ(hub->Estado(), Estado::APe);
}

// ---- presses during the sequences --------------------------------------------------------------

enum class Botao { Entrar, Sair, Dancar, Loja };
// What a press ends in, once both clips have played out.
enum class Fim { Sentado, APe, Dancando, NaLoja };

struct Aperto {
  bool saindo;     // pressed during the exit sequence, else the enter sequence
  double momento;  // s after that sequence's button
  Botao botao;
  Fim fim;
};

// Sair_2_5s_Entrando: exit pressed 2.5 s into the enter sequence.
std::string Nome(const Aperto& a) {
  static constexpr const char* kBotoes[] = {"Entrar", "Sair", "Dancar", "Loja"};  // as Botao
  const int decimos = static_cast<int>(a.momento * 10 + 0.5);
  return std::string(kBotoes[static_cast<int>(a.botao)]) + "_" + std::to_string(decimos / 10) + "_" +
         std::to_string(decimos % 10) + "s_" + (a.saindo ? "Saindo" : "Entrando");
}
std::string NomeAperto(const ::testing::TestParamInfo<Aperto>& info) { return Nome(info.param); }
void PrintTo(const Aperto& a, std::ostream* os) { *os << Nome(a); }

// Moments: before the walk (the door still shut), mid-walk, past the clip's last hub step with the
// door still open, and with the door shut again before the clip ends. A press whose button is not
// on screen goes to the hub as a stray call would; the shop has no such call.
const std::vector<Aperto> kApertos = {
    {false, 0.1, Botao::Sair, Fim::Sentado},    {false, 0.1, Botao::Entrar, Fim::Sentado},
    {false, 0.1, Botao::Dancar, Fim::Sentado},  {false, 0.1, Botao::Loja, Fim::Sentado},
    {false, 1.0, Botao::Sair, Fim::Sentado},    {false, 1.0, Botao::Entrar, Fim::Sentado},
    {false, 1.0, Botao::Dancar, Fim::Sentado},  {false, 1.0, Botao::Loja, Fim::Sentado},
    {false, 2.5, Botao::Sair, Fim::APe},        {false, 2.5, Botao::Dancar, Fim::Sentado},
    {false, 2.9, Botao::Sair, Fim::APe},        {false, 2.9, Botao::Entrar, Fim::Sentado},
    {true, 0.1, Botao::Entrar, Fim::APe},       {true, 0.1, Botao::Sair, Fim::APe},
    {true, 0.1, Botao::Dancar, Fim::APe},       {true, 0.1, Botao::Loja, Fim::APe},
    {true, 1.0, Botao::Entrar, Fim::APe},       {true, 1.0, Botao::Sair, Fim::APe},
    {true, 1.0, Botao::Dancar, Fim::APe},       {true, 1.0, Botao::Loja, Fim::APe},
    {true, 2.5, Botao::Entrar, Fim::Sentado},   {true, 2.5, Botao::Sair, Fim::APe},
    {true, 2.5, Botao::Dancar, Fim::Dancando},  {true, 2.5, Botao::Loja, Fim::NaLoja},
    {true, 2.9, Botao::Entrar, Fim::Sentado},   {true, 2.9, Botao::Loja, Fim::NaLoja},
};

class ApertoNaSequencia : public ::testing::TestWithParam<Aperto> {};

// Both clips play out after the press; then the character sits in the car with the car in its
// hands, or stands beside it with the car out of reach of the stick.
TEST_P(ApertoNaSequencia, LeavesTheCharacterAndTheCarAgreeing) {
  const Aperto& a = GetParam();
  MapaCarro cena;
  ASSERT_TRUE(cena.Pronto());
  GameController& hub = *cena.hub;
  cena.IrAtePorta();
  if (a.saindo) {
    cena.Entrar();
    ASSERT_TRUE(MapaCarro::Apertar("GameController.SairCarro"));
  } else {
    ASSERT_TRUE(MapaCarro::Apertar("GameController.EntrarCarro"));
  }
  cena.world.RunFor(a.momento);

  switch (a.botao) {
    case Botao::Entrar:
      if (!MapaCarro::Apertar("GameController.EntrarCarro")) hub.EntrarCarro();
      break;
    case Botao::Sair:
      if (!MapaCarro::Apertar("GameController.SairCarro")) hub.SairCarro();
      break;
    case Botao::Dancar:
      if (!MapaCarro::Apertar("GameController.PlayerSetDance")) {
        hub.PlayerSetDance(true);
        hub.PlayerDanceOnOF();
      }
      break;
    case Botao::Loja:
      MapaCarro::Apertar("LojaDeRoupa.EntrarLojaRoupa");
      break;
  }
  cena.world.RunFor(2 * kSequencia);

  auto* andar = cena.jogador->GetComponent<NaltoCharacter::Character>();
  auto* capsula = cena.jogador->GetComponent<engine::CharacterController>();
  const engine::Transform* pai = cena.jogador->transform().Parent();
  const bool hudCarro = hub.canvasCarro->ActiveSelf();
  const bool hudAPe = hub.playerComponentes.canvasPlayer->ActiveSelf();
  EXPECT_TRUE(cena.controle->engineRunning) << "started when first seated, idling since";
  if (a.fim == Fim::Sentado) {
    EXPECT_EQ(hub.Estado(), Estado::NoCarro);
    EXPECT_EQ(pai, &cena.carro->chassiCarro->transform());
    EXPECT_TRUE(cena.carro->carro.playerDentroCarro);
    EXPECT_TRUE(cena.controle->canControl);
    EXPECT_TRUE(hudCarro);
    EXPECT_FALSE(hudAPe);
    EXPECT_FALSE(andar->Enabled());
    EXPECT_FALSE(capsula->Enabled());
    EXPECT_TRUE(hub.BotaoSair->ActiveSelf()) << "seated and still: the way out is open";
    return;
  }
  EXPECT_EQ(hub.Estado(), Estado::APe);
  EXPECT_EQ(pai, nullptr);
  EXPECT_FALSE(cena.carro->carro.playerDentroCarro);
  EXPECT_FALSE(cena.controle->canControl);
  EXPECT_FALSE(hudCarro);
  EXPECT_EQ(hudAPe, a.fim != Fim::NaLoja);
  EXPECT_TRUE(capsula->Enabled());
  EXPECT_EQ(andar->DanceOff, a.fim == Fim::Dancando);
  EXPECT_EQ(andar->Enabled(), a.fim != Fim::Dancando);
  EXPECT_EQ(engine::Camera::Main(), hub.cam.Get()) << "the character camera";
  // Nobody in it: the stick moves nothing but the character.
  const Vector3 carroAntes = cena.carro->transform().Position();
  cena.Segurar("Vertical", 1, 1.0);
  EXPECT_LT(Vector3::Distance(cena.carro->transform().Position(), carroAntes), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(MapaNovo, ApertoNaSequencia, ::testing::ValuesIn(kApertos), NomeAperto);

// Clip events out of their sequence (a clip cut short, a late event) change nothing.
TEST_F(MapaCarroTeste, EveryStepActsOnlyInItsOwnPhase) {
  ASSERT_TRUE(Pronto());
  IrAtePorta();
  const Vector3 fora = jogador->transform().Position();
  for (const char* evento : {"SETENTER", "Entrar", "SETEXIT", "Sair"}) jogador->SendMessage(evento);
  hub->SairCarro();
  world.RunFrames(2);
  EXPECT_EQ(hub->Estado(), Estado::APe);
  EXPECT_FALSE(hub->entrandoCarro);
  EXPECT_FALSE(hub->saindoCarro);
  EXPECT_FALSE(controle->canControl);
  EXPECT_EQ(jogador->transform().Parent(), nullptr);
  EXPECT_LT(Vector3::Distance(jogador->transform().Position(), fora), 0.05f);

  Entrar();
  for (const char* evento : {"SETENTER", "SETEXIT", "Sair"}) jogador->SendMessage(evento);
  hub->EntrarCarro();
  world.RunFrames(2);
  EXPECT_EQ(hub->Estado(), Estado::NoCarro);
  EXPECT_FALSE(hub->entrandoCarro);
  EXPECT_FALSE(hub->saindoCarro);
  EXPECT_TRUE(controle->canControl);
  EXPECT_EQ(jogador->transform().Parent(), &carro->chassiCarro->transform());
  EXPECT_TRUE(hub->canvasCarro->ActiveSelf());
}

TEST_F(MapaCarroTeste, ADancingCharacterDoesNotGetIn) {
  ASSERT_TRUE(Pronto());
  IrAtePorta();
  hub->PlayerSetDance(true);  // the toggle is hidden at the door: as a stray call
  hub->EntrarCarro();
  world.RunFor(kSequencia);
  EXPECT_EQ(hub->Estado(), Estado::APe);
  EXPECT_FALSE(hub->canvasCarro->ActiveSelf());
  EXPECT_EQ(jogador->transform().Parent(), nullptr);
  hub->PlayerSetDance(false);
  Entrar();
}

}  // namespace
}  // namespace game::test
