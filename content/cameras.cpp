#include "content/cameras.hpp"

#include <string>

#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/button.hpp"
#include "game/play/camera_print.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/vexo_cinematic_camera.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using game::CameraPrint;

// Over the play HUD and the GPS screen: the logo is all a photo shows of the interface.
constexpr int kOrdemFoto = 2;
// The photo button and the logo in its place, on the top edge left of the GPS's map button.
const Caixa kLugarFoto{.ancora = {0.5f, 1}, .posicao = {-350, -60}, .tamanho = {160, 80}};

GameObject* Achar(const Ref<GameObject>& raiz, std::string_view caminho) {
  const GameObject* go = raiz.Get();
  engine::Transform* achado = go ? go->transform().Find(caminho) : nullptr;
  return achado ? &achado->gameObject() : nullptr;
}

template <void (CameraPrint::*Operacao)()>
void NoPrint() {
  if (CameraPrint* print = CameraPrint::Instance()) (print->*Operacao)();
}

// A mount the code moves now and then; its body only carries the interpolation a renderer reads.
template <class Cam>
Cam& Montagem(engine::World& world, std::string nome, GameObject& pai) {
  GameObject& go = Novo(world, std::move(nome), &pai);
  auto* corpo = go.AddComponent<engine::Rigidbody>();
  corpo->isKinematic = true;
  corpo->useGravity = false;
  corpo->interpolation = engine::RigidbodyInterpolation::Interpolate;
  return *go.AddComponent<Cam>();
}

engine::Button& BotaoFoto(engine::World& world, GameObject& pai, std::string nome, std::string legenda,
                          const std::string& rotulo, void (*operacao)()) {
  engine::Button& b = NovoBotao(world, pai, std::move(nome), kLugarFoto, std::move(legenda));
  b.onClick.AddBinding(rotulo, operacao);
  return b;
}

}  // namespace

void MontarCameras(engine::World& world, game::GameController& hub, GameObject* canvasGeral,
                   GameObject* canvasLocaisMapa) {
  // The rig stands still until a car is the player's. Its lens is not the main camera and stays
  // off: the rig keeps its place in front of the car for the view that switches the lens on.
  GameObject& rig = Novo(world, "CameraCinematica", nullptr, {0, 1, 10});
  rig.AddComponent<game::Vexo_CinematicCamera>();
  engine::Camera& lente = NovaCamera(world, "LenteCinematica", {}, &rig);
  lente.gameObject().tag = "Untagged";
  lente.SetEnabled(false);
  const Ref<game::Cam1> cam1 = &Montagem<game::Cam1>(world, "MontagemCam1", rig);
  GameObject* cameraCarro = hub.cameraCarro.Get();
  const Ref<game::Cam2> cam2 = &Montagem<game::Cam2>(world, "MontagemCam2", cameraCarro ? *cameraCarro : rig);

  auto* print = Novo(world, "CameraPrint").AddComponent<CameraPrint>();

  CameraPrint::Carro& c = print->carro;
  GameObject* canvasCarro = hub.canvasCarro.Get();
  c.dashboard = canvasCarro;
  c.controllerButtons = Achar(hub.canvasCarro, "ControlesToque");
  c.canvasGeral = canvasGeral;
  c.canvasLocaisMapa = canvasLocaisMapa;
  if (canvasCarro) {
    engine::Button& b = BotaoFoto(world, *canvasCarro, "BntPrintCarro", "Foto", "CameraPrint.EsconderMostrarUI",
                                  &NoPrint<&CameraPrint::EsconderMostrarUI>);
    // A still shot: the mounts drop their interpolation for a step, which clears their jitter. A
    // mount switched off (the car camera on foot) has nothing to shake.
    b.onClick.AddBinding("Cam1.FixShake", [cam1] {
      if (game::Cam1* cam = cam1.Get(); cam && cam->gameObject().ActiveInHierarchy()) cam->FixShake();
    });
    b.onClick.AddBinding("Cam2.FixShake", [cam2] {
      if (game::Cam2* cam = cam2.Get(); cam && cam->gameObject().ActiveInHierarchy()) cam->FixShake();
    });
    c.bntPrint = &b.gameObject();
  }
  // The in-car HUD goes whole, so the car's logo lives on a canvas of its own.
  GameObject& foto = NovoCanvas(world, "CanvasFoto", kOrdemFoto);
  engine::Button& logoCarro = BotaoFoto(world, foto, "LogoCarro", "Carro", "CameraPrint.EsconderMostrarUI",
                                        &NoPrint<&CameraPrint::EsconderMostrarUI>);
  logoCarro.gameObject().SetActive(false);
  c.bntLogo = &logoCarro.gameObject();

  CameraPrint::Player& p = print->player;
  p.canvasGeral = c.canvasGeral;
  p.canvasLocaisMapa = c.canvasLocaisMapa;
  p.joystickRegion = hub.playerComponentes.gamePadPlayer;
  if (GameObject* ape = hub.playerComponentes.canvasPlayer.Get()) {
    p.bntPrint = &BotaoFoto(world, *ape, "BntPrintPlayer", "Foto", "CameraPrint.EsconderMostrarUIPlayer",
                            &NoPrint<&CameraPrint::EsconderMostrarUIPlayer>)
                      .gameObject();
    engine::Button& logo = BotaoFoto(world, *ape, "LogoPlayer", "Carro", "CameraPrint.EsconderMostrarUIPlayer",
                                     &NoPrint<&CameraPrint::EsconderMostrarUIPlayer>);
    logo.gameObject().SetActive(false);
    p.bntLogo = &logo.gameObject();
    // The two view buttons go together into one group the photo hides; the group covers the
    // on-foot HUD's rect, so they keep their places.
    GameObject& cams = NovoPainel(world, *ape, "Cams");
    for (const char* nome : {"BntVisao01", "BntVisao02"})
      if (GameObject* bnt = Achar(hub.playerComponentes.canvasPlayer, nome)) bnt->transform().SetParent(&cams.transform(), false);
    p.cams = &cams;
  }
}

}  // namespace content
