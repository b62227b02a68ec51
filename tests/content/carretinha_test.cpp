#include "content/carretinha.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/oficina_carretinha.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/character/eventos_cena_personagem.hpp"
#include "game/frontend/color_picker.hpp"
#include "game/frontend/oficina_carretinha.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/content/controles_cena.hpp"
#include "tests/engine/physics/pinned_hash.hpp"

namespace content {
namespace {

using engine::ConfigurableJointMotion;
using engine::GameObject;
using engine::Vector3;
using game::Carro;
using game::Vexo_Carrocinha;
using Motion = ConfigurableJointMotion;

// Every key written, in order, over a memory store.
class StoreGravado final : public engine::PrefsStore {
 public:
  bool SetInt(std::string_view k, int v) override { return Gravou(k), base.SetInt(k, v); }
  bool SetFloat(std::string_view k, float v) override { return Gravou(k), base.SetFloat(k, v); }
  bool SetString(std::string_view k, std::string_view v) override { return Gravou(k), base.SetString(k, v); }
  int GetInt(std::string_view k, int d) const override { return base.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) const override { return base.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) const override { return base.GetString(k, d); }
  bool HasKey(std::string_view k) const override { return base.HasKey(k); }
  bool DeleteKey(std::string_view k) override { return base.DeleteKey(k); }
  bool DeleteAll() override { return base.DeleteAll(); }

  engine::MemoryPrefsStore base;
  std::vector<std::string> gravadas;

 private:
  void Gravou(std::string_view k) { gravadas.emplace_back(k); }
};

std::array<Motion, 6> Movimentos(const engine::ConfigurableJoint& j) {
  return {j.xMotion, j.yMotion, j.zMotion, j.angularXMotion, j.angularYMotion, j.angularZMotion};
}

// The motions the map's trailer is built with: locked at the hitch, turning, pitching and rolling
// within limits.
constexpr std::array<Motion, 6> kEngatada = {Motion::Locked,  Motion::Locked,  Motion::Locked,
                                             Motion::Limited, Motion::Limited, Motion::Limited};
constexpr std::array<Motion, 6> kSolta = {Motion::Free, Motion::Free, Motion::Free,
                                          Motion::Free, Motion::Free, Motion::Free};

// Degrees between the trailer's up and the world's.
float Inclinacao(const Vexo_Carrocinha& t) {
  return std::acos(std::clamp(t.transform().Up().y, -1.0f, 1.0f)) * 57.29578f;
}

// The play map with its car and trailer; the car is driven by the controller's own input, as the
// pedals and the stick drive it, and backed onto the trailer by placing it there.
class CarretinhaMapaTest : public ::testing::Test {
 public:
  CarretinhaMapaTest() {
    auto store = std::make_unique<StoreGravado>();
    prefs = store.get();
    world.SetPrefs(std::move(store));
    RegisterAll(world);
  }
  ~CarretinhaMapaTest() override {
    engine::Input::SetAxis("Vertical", 0);
    engine::Input::SetAxis("Horizontal", 0);
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  void Abrir() {
    ASSERT_TRUE(world.LoadScene(kMapaNovo));
    world.RunFor(1.0);
    carro = Carro::Instance();
    carretinha = Vexo_Carrocinha::Instance();
    ASSERT_NE(carro, nullptr);
    ASSERT_NE(carretinha, nullptr);
    joint = carretinha->gameObject().GetComponent<engine::ConfigurableJoint>();
    corpo = carretinha->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(corpo, nullptr);
  }

  // The driving example's walk from the spawn to the driver door, then in, as a player gets in.
  void Sentar() {
    ASSERT_TRUE(test::EntrarNoCarroDoMapa(world));
    ASSERT_TRUE(carro->carro.playerDentroCarro);
  }

  platform::CarController& Controle() const { return *carro->carro.vexoCarScript; }
  Vector3 Engate() const { return carro->carro.engateTransform->Position(); }
  float Distancia() const { return Vector3::Distance(Engate(), carretinha->transform().Position()); }

  // The car put down with its hitch over the trailer's tongue, facing the way the tongue points,
  // then the hitch button's press: the tongue's attach point meets the hitch.
  void Engatar() {
    Sentar();
    const Vector3 lanca = carretinha->transform().Position();
    const Vector3 recuo = carro->transform().Position() - Engate();
    carro->transform().SetPositionAndRotation(Vector3(lanca.x + recuo.x, carro->transform().Position().y, lanca.z + recuo.z),
                                              carro->transform().Rotation());
    world.RunFor(0.2);
    carretinha->pontoEngate->SetActive(true);
    world.RunFor(0.2);
    ASSERT_EQ(carretinha->carController.Get(), &Controle());
    // The snap lifts the tongue off its stand onto the ball.
    world.RunFor(0.5);
  }

  // Throttle held towards `kmh` (about), for `segundos`, the stick at `volante`; the worst tilt.
  float Dirigir(float kmh, float volante, double segundos) {
    float pior = 0;
    engine::Input::SetAxis("Horizontal", volante);
    for (double t = 0; t < segundos; t += 0.1) {
      engine::Input::SetAxis("Vertical", Controle().speed < kmh ? 0.7f : 0.0f);
      world.RunFor(0.1);
      pior = std::max(pior, Inclinacao(*carretinha));
    }
    engine::Input::SetAxis("Horizontal", 0);
    return pior;
  }

  StoreGravado* prefs = nullptr;
  engine::LogCapture log;
  engine::World world;
  Carro* carro = nullptr;
  Vexo_Carrocinha* carretinha = nullptr;
  engine::ConfigurableJoint* joint = nullptr;
  engine::Rigidbody* corpo = nullptr;
};

TEST_F(CarretinhaMapaTest, StartsUnhitchedWithEveryAxisFreeAndRestsKinematicOnItsStand) {
  Abrir();
  world.RunFor(3);
  EXPECT_EQ(carretinha->carController.Get(), nullptr);
  EXPECT_EQ(joint->ConnectedBody(), nullptr);
  EXPECT_EQ(Movimentos(*joint), kSolta);
  EXPECT_TRUE(corpo->isKinematic);
  EXPECT_FLOAT_EQ(carretinha->antiRoll, 20000);
  // Standing where it was put, behind the car.
  EXPECT_NEAR(carretinha->transform().Position().x, kPosicaoCarretinha.x, 0.2f);
  EXPECT_LT(Inclinacao(*carretinha), 5);
}

TEST_F(CarretinhaMapaTest, HitchingRestoresExactlyTheSceneMotionsWhateverWasLeftAndAGainMeetingChangesNothing) {
  Abrir();
  // Whatever the joint was left with, the hitch puts back what the scene configured.
  joint->xMotion = joint->angularYMotion = Motion::Free;
  joint->angularXMotion = Motion::Locked;
  Engatar();
  EXPECT_EQ(Movimentos(*joint), kEngatada);
  EXPECT_EQ(joint->ConnectedBody(), Controle().gameObject().GetComponent<engine::Rigidbody>());
  EXPECT_FLOAT_EQ(carretinha->antiRoll, Controle().antiRollRearHorizontal);
  EXPECT_LT(Distancia(), 0.02f);
  EXPECT_FALSE(corpo->isKinematic);
  // Lifted off its stand onto the ball without a shove: the car standing there stays put.
  EXPECT_LT(std::fabs(Controle().speed), 1.0f);
  EXPECT_LT(Inclinacao(*carretinha), 5);
  // The attach point is off again: the snap's new meeting sends nothing more.
  EXPECT_FALSE(carretinha->pontoEngate->ActiveSelf());

  // The message again, as a snap's meeting would send it: the trailer stays where it is.
  const Vector3 antes = carretinha->transform().Position();
  carretinha->AttachTrailer(Controle());
  EXPECT_EQ(carretinha->transform().Position(), antes);
  EXPECT_EQ(Movimentos(*joint), kEngatada);
}

TEST_F(CarretinhaMapaTest, FollowsOnAStraightRoadAndThroughARightAngleTurnAtThirtyWithoutTipping) {
  Abrir();
  Engatar();
  const float retaPior = Dirigir(30, 0, 6);
  EXPECT_GT(Controle().speed, 25);
  EXPECT_LT(retaPior, 5);
  EXPECT_LT(Distancia(), 0.1f);

  const float rumoAntes = carro->transform().Rotation().EulerAngles().y;
  float curvaPior = 0;
  float girado = 0;
  for (int i = 0; i < 80 && girado < 90; ++i) {
    curvaPior = std::max(curvaPior, Dirigir(30, 1, 0.1));
    girado = std::fabs(engine::Mathf::DeltaAngle(rumoAntes, carro->transform().Rotation().EulerAngles().y));
  }
  EXPECT_GE(girado, 90);
  curvaPior = std::max(curvaPior, Dirigir(30, 0, 3));
  EXPECT_LT(curvaPior, 20) << "the trailer leant over in the turn";
  EXPECT_LT(Distancia(), 0.1f);
  EXPECT_TRUE(carretinha->attached);
}

TEST_F(CarretinhaMapaTest, UnhitchingFreesEveryAxisAndTheTrailerRollsToRestAndTurnsKinematicWhereItStopped) {
  Abrir();
  Engatar();
  Dirigir(25, 0, 4);
  const float antiRoll = carretinha->antiRoll;
  carretinha->DetachTrailer();
  EXPECT_EQ(Movimentos(*joint), kSolta);
  EXPECT_EQ(carretinha->carController.Get(), nullptr);
  EXPECT_FLOAT_EQ(carretinha->antiRoll, antiRoll);  // not put back to 20000
  // The car drives on; the trailer rolls on by itself and stops.
  Dirigir(25, 0, 3);
  engine::Input::SetAxis("Vertical", 0);
  world.RunFor(12);
  EXPECT_TRUE(corpo->isKinematic);
  EXPECT_GT(Vector3::Distance(Engate(), carretinha->transform().Position()), 5);
  const Vector3 parada = carretinha->transform().Position();
  world.RunFor(5);
  EXPECT_EQ(carretinha->transform().Position(), parada);
  EXPECT_LT(Inclinacao(*carretinha), 5);
}

TEST_F(CarretinhaMapaTest, TheFirstStartWritesTheDefaultKeysAndARestartReadsTheStoredLookBack) {
  Abrir();
  const engine::PrefsStore& p = prefs->base;
  EXPECT_EQ(p.GetInt("roda_carretinha0", -1), 0);
  EXPECT_EQ(p.GetInt("som_carretinha0", -1), 0);
  EXPECT_EQ(p.GetInt("TexturaCaixaSomCarretinha0", -1), 5);
  EXPECT_EQ(p.GetInt("TexturaCornetaSomCarretinha0", -1), 4);
  EXPECT_EQ(p.GetInt("TexturaTwisterSomCarretinha0", -1), 3);
  EXPECT_EQ(p.GetInt("TexturaAltoFalanteSomCarretinha0", -1), 0);

  carretinha->MudarRodaCarretinha(2);
  carretinha->MudarSomCarretinha(1);
  carretinha->MudarTexturaSomCarretinha(7, "CorTwister");
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.RunFor(0.5);
  Vexo_Carrocinha* outra = Vexo_Carrocinha::Instance();
  ASSERT_NE(outra, nullptr);
  EXPECT_EQ(outra->rodaSelecionada, 2);
  EXPECT_EQ(outra->somSelecionado, 1);
  EXPECT_EQ(outra->numTexturaCorTwister, 7);
  EXPECT_TRUE(outra->FL->transform().GetChild(0)->GetChild(2)->gameObject().ActiveSelf());
}

TEST_F(CarretinhaMapaTest, AStoredIndexOutOfRangeShowsTheDefaultWarnsAndStaysInTheStore) {
  prefs->base.SetInt("roda_carretinha0", 9);
  prefs->base.SetInt("som_carretinha0", -3);
  prefs->base.SetInt("TexturaAltoFalanteSomCarretinha0", 500);
  Abrir();
  EXPECT_EQ(carretinha->rodaSelecionada, 0);
  EXPECT_EQ(carretinha->somSelecionado, 0);
  EXPECT_EQ(carretinha->numTexturaAltoFalante, 0);
  EXPECT_EQ(prefs->base.GetInt("roda_carretinha0"), 9);
  EXPECT_EQ(prefs->base.GetInt("som_carretinha0"), -3);
  EXPECT_EQ(prefs->base.GetInt("TexturaAltoFalanteSomCarretinha0"), 500);
  EXPECT_TRUE(log.ContainsSubstring("Carretinha 0: roda 9"));
  // The in-range ones are written back as usual.
  EXPECT_EQ(prefs->base.GetInt("TexturaCaixaSomCarretinha0", -1), 5);
}

TEST_F(CarretinhaMapaTest, TheTrailerGarageStoresEveryChangeUnderTheTrailersKeysAndNoneUnderTheCars) {
  Abrir();
  Engatar();
  game::OficinaCarretinha* oficina = game::OficinaCarretinha::Instance();
  ASSERT_NE(oficina, nullptr);
  // Towed into the zone: the trailer's load box enters it.
  // Both moved by the same step, so the joint holds them as they were.
  const Vector3 passo = kPosicaoOficinaCarretinha + Vector3(0, 0.05f, 0) -
                        (carretinha->transform().Position() - Vector3(0, carretinha->transform().Position().y, 0));
  carro->transform().SetPosition(carro->transform().Position() + passo);
  carretinha->transform().SetPosition(carretinha->transform().Position() + passo);
  world.RunFor(1.0);
  ASSERT_TRUE(oficina->Dentro());
  EXPECT_FLOAT_EQ(game::GameController::Instance()->vexoCam->thirdPersonMinimumFov, 45);

  prefs->gravadas.clear();
  oficina->MudarRoda(1);
  oficina->MudarSom(2);
  oficina->InstalarLedSom(true);
  engine::Slider* metal = nullptr;
  for (engine::Slider* s : world.FindObjectsOfType<engine::Slider>())
    if (s->gameObject().name == "SlideMetalRodaCarretinha") metal = s;
  ASSERT_NE(metal, nullptr);
  metal->SetValue(0.8f);
  oficina->aroTamanhoCarro->SetValue(0.6f);
  carretinha->MudarTexturaSomCarretinha(2, "CorCaixa");

  ASSERT_FALSE(prefs->gravadas.empty());
  for (const std::string& chave : prefs->gravadas)
    EXPECT_TRUE(chave.ends_with("Carretinha0") || chave.ends_with("carretinha0")) << chave;
  const std::set<std::string> esperadas = {"roda_carretinha0", "som_carretinha0", "LedSomCarretinha0",
                                           "CorRoda_Metallic_Carretinha0", "TamanhoAroRodaCarretinha0",
                                           "TexturaCaixaSomCarretinha0"};
  for (const std::string& chave : esperadas)
    EXPECT_NE(std::find(prefs->gravadas.begin(), prefs->gravadas.end(), chave), prefs->gravadas.end()) << chave;
  EXPECT_EQ(prefs->base.GetInt("LedSomCarretinha0"), 1);
  EXPECT_FLOAT_EQ(prefs->base.GetFloat("CorRoda_Metallic_Carretinha0"), 0.8f);
  EXPECT_TRUE(carretinha->ledSomCarroLigado);
  // The on-foot LED zone reads the kit through the trailer.
  ASSERT_NE(game::EventosCenaPersonagem::ledCarretinhaInstalado, nullptr);
  EXPECT_TRUE(game::EventosCenaPersonagem::ledCarretinhaInstalado());
}

TEST_F(CarretinhaMapaTest, TheColourPickersPaintTheTrailersRimsOnlyWithItsFlagAndItsLedWhateverTheFlagSays) {
  Abrir();
  // The pickers wait, hidden, in the trailer garage's panel.
  GameObject* canvas = GameObject::Find("CanvasOficinaCarretinha");
  ASSERT_NE(canvas, nullptr);
  const auto picker = [canvas](const char* painel) -> game::ColorPicker* {
    engine::Transform* t = canvas->transform().Find(std::string(kPainelOficinaCarretinha) + "/Seletores/" + painel);
    return t ? t->gameObject().GetComponent<game::ColorPicker>() : nullptr;
  };
  game::ColorPicker* roda = picker("PainelCorRodaCarretinha");
  game::ColorPicker* led = picker("PainelCorLedCarretinha");
  ASSERT_NE(roda, nullptr);
  ASSERT_NE(led, nullptr);
  const game::SaveController& save = *game::SaveController::Instance();
  const engine::Color verde(0, 1, 0, 1), azul(0, 0, 1, 1);
  prefs->gravadas.clear();  // what the car's and the trailer's starts wrote

  roda->carretinha = false;
  roda->SetCurrentColor(verde);
  EXPECT_NE(carretinha->corRoda, verde);
  EXPECT_FALSE(prefs->base.HasKey("corRodaCarretinha0"));
  roda->carretinha = true;
  roda->SetCurrentColor(azul);
  EXPECT_EQ(carretinha->corRoda, azul);
  EXPECT_EQ(save.GetCorCarretinha(0, save.coresPecaCarretinha.roda), azul);

  led->carretinha = false;
  led->SetCurrentColor(verde);
  EXPECT_EQ(carretinha->corLedSom, verde);
  EXPECT_EQ(save.GetCorCarretinha(0, save.coresPecaCarretinha.ledSom), verde);
  EXPECT_TRUE(carretinha->ledSomCarroLigado);  // picking a colour lights it
  // Nothing of the car's.
  for (const std::string& chave : prefs->gravadas) EXPECT_EQ(chave.find("carro"), std::string::npos) << chave;
}

TEST_F(CarretinhaMapaTest, LeavingTheTrailerGarageWithoutHavingEnteredChangesNothing) {
  Abrir();
  platform::CarCamera* camera = game::GameController::Instance()->vexoCam.Get();
  ASSERT_NE(camera, nullptr);
  camera->thirdPersonMinimumFov = 61;
  camera->thirdPersonPitch = 3;
  Controle().KillEngine();
  game::OficinaCarretinha::Instance()->SairOficina();
  EXPECT_FLOAT_EQ(camera->thirdPersonMinimumFov, 61);
  EXPECT_FLOAT_EQ(camera->thirdPersonPitch, 3);
  EXPECT_FALSE(Controle().engineRunning);
}

// A tow on the play map with throttle, turns and braking: the car's and the trailer's poses at
// every step.
std::vector<std::uint64_t> ReboqueNoMapa() {
  std::vector<std::uint64_t> out;
  engine::World world;
  RegisterAll(world);
  engine::Log::SetQuiet(true);
  EXPECT_TRUE(world.LoadScene(kMapaNovo));
  world.RunFor(1.0);
  Carro* carro = Carro::Instance();
  Vexo_Carrocinha* carretinha = Vexo_Carrocinha::Instance();
  if (!carro || !carretinha) return out;
  platform::CarController& controle = *carro->carro.vexoCarScript;
  EXPECT_TRUE(test::EntrarNoCarroDoMapa(world));
  carretinha->AttachTrailer(controle);
  for (int i = 0; i < 600; ++i) {
    const float t = static_cast<float>(i) / 60.0f;
    engine::Input::SetAxis("Vertical", t < 4 ? 0.8f : (t < 7 ? 0.3f : -1.0f));
    engine::Input::SetAxis("Horizontal", 0.7f * std::sin(t * 0.9f));
    world.Step(1.0f / 60.0f);
    const Vector3 p = carro->transform().Position(), q = carretinha->transform().Position();
    const engine::Quaternion r = carro->transform().Rotation(), s = carretinha->transform().Rotation();
    out.push_back(engine::test::HashFloats({p.x, p.y, p.z, r.x, r.y, r.z, r.w, q.x, q.y, q.z, s.x, s.y, s.z, s.w}));
  }
  // A real tow: the car went somewhere and the trailer came along on the hitch.
  EXPECT_GT(Vector3::Distance(carro->transform().Position(), Vector3(3.5f, 0, 0)), 20);
  EXPECT_LT(Vector3::Distance(carro->carro.engateTransform->Position(), carretinha->transform().Position()), 0.1f);
  engine::Input::SetAxis("Vertical", 0);
  engine::Input::SetAxis("Horizontal", 0);
  engine::Log::SetQuiet(false);
  return out;
}

TEST(CarretinhaDeterminismoTest, TheSameTowOnTheMapGivesTheSamePosesAtEveryStep) {
  const std::vector<std::uint64_t> a = ReboqueNoMapa();
  const std::vector<std::uint64_t> b = ReboqueNoMapa();
  ASSERT_EQ(a.size(), 600u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "step " << i;
}

// The same tow across builds, folded into one hash.
constexpr std::uint64_t kReboqueNoMapaPin = 0xc91e4013ec9e2092ull;
constexpr const char* kReboqueNoMapaPinnedWith = "GCC 12.2, Bullet 3.24";

TEST(CarretinhaDeterminismoTest, TheScriptedTowOnTheMapGivesThePinnedPoses) {
  EXPECT_TRUE(engine::test::MatchesPin(engine::test::FoldHashes(ReboqueNoMapa()), kReboqueNoMapaPin, "kReboqueNoMapaPin",
                                       __FILE__, kReboqueNoMapaPinnedWith));
}

}  // namespace
}  // namespace content
