// Getting into and out of the car: the door zone, the hub's steps and the clips' events, which
// reach the character as messages.

#include <gtest/gtest.h>

#include <string>

#include "content/cars.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/character.hpp"
#include "game/play/entrar_sair_carro.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"
#include "tests/content/cena_jogo_fixture.hpp"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares world positions axis by axis within 1e-4, because a position read back through parent
// transforms need not match bit for bit. A mismatch is reported per axis and the test goes on.
void EsperarPerto(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class EntrarSairCarroTeste : public CenaJogoTeste {
 protected:
  // The play scene with the enter button and the walking character's capsule and movement.
  void IniciarComPorta(const OpcoesCenaJogo& opcoes = {}) {
    // Carregar rather than Iniciar, because the hub starts in the first frame and must already
    // hold the enter button by then.
    Carregar(opcoes);
    botaoEntrar = world.CreateGameObject("BntEntrarCarro");
    cena.hub->auxCarro.bntEntrarCarro = botaoEntrar->AddComponent<engine::Button>();
    botaoEntrar->SetActive(false);
    // This frame starts the spawner and the hub. Personagem() is read only after it, since the
    // spawner is what creates the character.
    world.Step(kPasso);
    jogador = Personagem().personagem.player.Get();
    ASSERT_NE(jogador, nullptr);
    // The capsule is also the collider the door-zone test hands to the trigger callbacks. It goes
    // on the player child, not on the root that carries the PersonagemController.
    capsula = jogador->AddComponent<engine::CharacterController>();
    andar = jogador->AddComponent<NaltoCharacter::Character>();
    world.Step(kPasso);
  }

  // Searches the car's children for its door zone; null when it has none, so the caller checks.
  static EntrarSairCarro* Zona(Carro& carro) {
    return carro.gameObject().GetComponentInChildren<EntrarSairCarro>();
  }

  // All four are set by IniciarComPorta and point into the loaded scene. Calling it again replaces
  // the scene and sets them anew, so copies taken earlier must not be kept.
  GameObject* botaoEntrar = nullptr;
  GameObject* jogador = nullptr;
  engine::CharacterController* capsula = nullptr;
  NaltoCharacter::Character* andar = nullptr;
};

TEST_F(EntrarSairCarroTeste, ZonaDeOutroCarroOTornaAtualEMoveOsAlvosIK) {
  // Naming a car here puts a second one in the scene besides the spawner's, which gives the test a
  // car that is not the current one.
  IniciarComPorta({.carroNaCena = content::CarNames().front()});
  Carro* primeiro = &CarroAtual();
  Carro* segundo = nullptr;
  for (Carro* c : world.FindObjectsOfType<Carro>())
    if (c != primeiro) segundo = c;
  ASSERT_NE(segundo, nullptr);
  EntrarSairCarro* zona = Zona(*segundo);
  ASSERT_NE(zona, nullptr);
  GameController& hub = *cena.hub;

  // A collider that is not the player's goes through the same callbacks first, so any change of
  // car or button would show before the player arrives.
  GameObject* estranho = world.CreateGameObject("Bola");
  auto* bola = estranho->AddComponent<engine::SphereCollider>();
  zona->OnTriggerEnter(*bola);
  zona->OnTriggerStay(*bola);
  EXPECT_EQ(Carro::Instance(), primeiro) << "only the player's colliders count";
  EXPECT_FALSE(botaoEntrar->ActiveSelf());

  zona->OnTriggerEnter(*capsula);
  EXPECT_EQ(Carro::Instance(), segundo);
  EXPECT_EQ(hub.carro.Get(), &segundo->gameObject());
  EXPECT_EQ(hub.posPlayer.Get(), segundo->player.posPlayerFora.Get());
  EXPECT_EQ(hub.posPlayerDentro.Get(), segundo->player.posPlayerDentro.Get());
  // The hub's IK targets become children of the matching points on the new car, and the position
  // check further down shows that they also land on them.
  EXPECT_EQ(hub.ik.HandIKL->transform().Parent(), &segundo->ik.HandIKL->transform());
  EXPECT_EQ(hub.ik.LegPoleR->transform().Parent(), &segundo->ik.LegPoleR->transform());
  EsperarPerto(hub.ik.LegIKR->transform().Position(), segundo->ik.LegIKR->transform().Position());

  zona->OnTriggerStay(*capsula);
  EXPECT_TRUE(botaoEntrar->ActiveSelf());

  // Something else leaving must not hide the button while the player is still in the zone.
  zona->OnTriggerExit(*bola);
  EXPECT_TRUE(botaoEntrar->ActiveSelf());
  zona->OnTriggerExit(*capsula);
  EXPECT_FALSE(botaoEntrar->ActiveSelf());
  EXPECT_EQ(Carro::Instance(), segundo) << "leaving the zone keeps its car current";
  // The targets go back under the character's own IK root, otherwise they would keep following the
  // car after the player has walked away.
  const engine::Transform* casa = &Personagem().playerIKs->transform();
  EXPECT_EQ(hub.ik.HandIKL->transform().Parent(), casa);
  EXPECT_EQ(hub.ik.LegPoleR->transform().Parent(), casa);
}

// Plays the whole sequence without waiting for clips: EntrarCarro, SETENTER, Entrar, then
// SairCarro, SETEXIT, Sair. The checks after each call pin down which step is responsible for
// which change.
TEST_F(EntrarSairCarroTeste, EntrarSentarESairPelosEventosDaAnimacao) {
  IniciarComPorta();
  Carro& carro = CarroAtual();
  GameController& hub = *cena.hub;
  platform::CarController* controle = carro.carro.vexoCarScript.Get();
  ASSERT_NE(controle, nullptr);
  // Starting in view 2 gives the last checks meaning: ending in view 1 then has to come from the
  // exit.
  hub.PlayerMudarCamera(2);
  engine::Animator* animador = hub.playerComponentes.AnimPlayer.Get();
  ASSERT_NE(animador, nullptr);

  hub.EntrarCarro();
  EXPECT_TRUE(hub.cameraCarro->ActiveSelf());
  EXPECT_EQ(hub.vexoCam->Mode(), platform::CarCamera::CameraMode::ThirdPerson);
  EXPECT_EQ(platform::VehicleSceneManager::ActivePlayerVehicle(), controle);
  EXPECT_TRUE(cena.canvasCarro->ActiveSelf());
  EXPECT_FALSE(cena.visao01->ActiveSelf());
  EXPECT_FALSE(cena.visao02->ActiveSelf());
  EXPECT_TRUE(animador->GetBool("EntrarCarro"));
  EXPECT_FALSE(capsula->Enabled());
  EXPECT_FALSE(andar->Enabled());
  EsperarPerto(jogador->transform().Position(), carro.player.posPlayerFora->Position());
  EXPECT_TRUE(carro.carro.playerDentroCarro);
  EXPECT_FALSE(hub.entrandoCarro) << "the slide waits for the clip's event";

  jogador->SendMessage("SETENTER");
  EXPECT_TRUE(hub.entrandoCarro);
  EXPECT_FALSE(hub.saindoCarro);
  // Control and engine are switched off by hand so that only the Entrar event can make the next
  // checks pass. The fuel is set so the start does not depend on what the tank held.
  controle->canControl = false;
  controle->KillEngine();
  controle->fuelTank = 10.0f;
  jogador->SendMessage("Entrar");
  EXPECT_FALSE(hub.entrandoCarro);
  EXPECT_TRUE(controle->canControl);
  EXPECT_TRUE(controle->engineRunning) << "seated, the engine is started for the driver";
  EXPECT_EQ(jogador->transform().Parent(), &carro.chassiCarro->transform());

  // Seated, the player rides with the car.
  const Vector3 antes = jogador->transform().Position();
  // No frame runs between the move and the check, so the 5 units along z can reach the player only
  // through its parent, the chassis.
  carro.transform().SetPosition(carro.transform().Position() + Vector3(0, 0, 5));
  EsperarPerto(jogador->transform().Position(), antes + Vector3(0, 0, 5));

  hub.SairCarro();
  EXPECT_FALSE(controle->canControl);
  EXPECT_FALSE(cena.canvasCarro->ActiveSelf());
  EXPECT_FALSE(animador->GetBool("EntrarCarro"));
  EXPECT_EQ(jogador->transform().Parent(), nullptr);
  EsperarPerto(jogador->transform().Position(), carro.player.posPlayerDentro->Position());
  EXPECT_FALSE(carro.carro.playerDentroCarro);
  // The door collider is on only between SairCarro and the Sair event, which turns it off again
  // below.
  EXPECT_TRUE(carro.portas.colPortaFL->ActiveSelf());

  jogador->SendMessage("SETEXIT");
  EXPECT_TRUE(hub.saindoCarro);
  jogador->SendMessage("Sair");
  EXPECT_FALSE(hub.saindoCarro);
  EsperarPerto(jogador->transform().Position(), carro.player.posPlayerFora->Position());
  EXPECT_TRUE(capsula->Enabled());
  EXPECT_TRUE(andar->Enabled());
  EXPECT_FALSE(hub.cameraCarro->ActiveSelf());
  EXPECT_FALSE(carro.portas.colPortaFL->ActiveSelf());
  EXPECT_TRUE(cena.visao01->ActiveSelf()) << "the player always leaves in view 1";
  EXPECT_FALSE(cena.visao02->ActiveSelf());
}

TEST_F(EntrarSairCarroTeste, SairCarroSoComOJogadorDentro) {
  IniciarComPorta();
  Carro& carro = CarroAtual();
  GameController& hub = *cena.hub;
  platform::CarController* controle = carro.carro.vexoCarScript.Get();
  ASSERT_NE(controle, nullptr);
  // Canvas and control are the things a real exit turns off. With both forced on, finding them
  // still on shows that the call did nothing.
  cena.canvasCarro->SetActive(true);
  controle->canControl = true;
  const Vector3 antes = jogador->transform().Position();

  hub.SairCarro();
  EXPECT_TRUE(cena.canvasCarro->ActiveSelf());
  EXPECT_TRUE(controle->canControl);
  EsperarPerto(jogador->transform().Position(), antes);
  EXPECT_TRUE(capsula->Enabled());
}

TEST_F(EntrarSairCarroTeste, OsEventosDaPortaEOsRetrovisoresDoCarroAtual) {
  for (const bool realista : {false, true}) {
    SCOPED_TRACE(realista ? "realistic mirrors" : "plain mirrors");
    Gravar([&](SaveController& save) { save.SetRetrovisoresRealistas(realista); });
    IniciarComPorta();
    Carro& carro = CarroAtual();
    engine::Animator* portas = carro.carro.animatorCarro.Get();
    ASSERT_NE(portas, nullptr);

    jogador->SendMessage("AbrirPortaL");
    EXPECT_TRUE(portas->GetBool("portaFL"));
    // Set to the opposite of the saved choice, so that equality after EntrarCarro proves it was
    // written there: with false saved, the car starts at true and must come back false.
    carro.carro.retrovisorRealista = !realista;
    cena.hub->EntrarCarro();
    EXPECT_EQ(carro.carro.retrovisorRealista, realista);
    jogador->SendMessage("FecharPortaL");
    EXPECT_FALSE(portas->GetBool("portaFL"));
    // Seats the character first, since SairCarro does nothing for a player who is not in the car.
    jogador->SendMessage("Entrar");
    cena.hub->SairCarro();
    EXPECT_FALSE(carro.carro.retrovisorRealista) << "leaving always sets plain mirrors";
  }
}

TEST_F(EntrarSairCarroTeste, UmDecimoDeSegundoDepoisDeSairOJogadorVoltaAOlharComoAPorta) {
  IniciarComPorta();
  Carro& carro = CarroAtual();
  GameController& hub = *cena.hub;
  hub.EntrarCarro();
  jogador->SendMessage("Entrar");
  hub.SairCarro();
  jogador->SendMessage("Sair");
  const float yawPorta = carro.player.posPlayerFora->EulerAngles().y;
  andar->SetEnabled(false);  // nothing else turns the body meanwhile
  // Turned 45 degrees off the door so that the correction can be seen. After 0.05 s the offset
  // must still be there; the next step brings the total to 0.11 s, past the tenth of a second, and
  // the yaw must match the door again.
  jogador->transform().SetRotation(engine::Quaternion::Euler(0, yawPorta + 45.0f, 0));
  world.Step(0.05f);
  EXPECT_NEAR(jogador->transform().EulerAngles().y, yawPorta + 45.0f, 1e-3f);
  world.Step(0.06f);
  EXPECT_NEAR(jogador->transform().EulerAngles().y, yawPorta, 1e-3f);
}

}  // namespace
}  // namespace game::test
