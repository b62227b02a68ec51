#include "content/terceira_pessoa.hpp"

#include <array>
#include <string>

#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/render/camera.hpp"
#include "game/character/fixed_button.hpp"
#include "game/character/fixed_touch_field.hpp"
#include "game/character/smooth_mouse_look.hpp"
#include "game/character/test_helper.hpp"
#include "game/character/third_person_input.hpp"
#include "platform/character/third_person_character.hpp"
#include "platform/character/third_person_user_control.hpp"
#include "platform/input/fixed_joystick.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kLadoChao = 60.0f;  // metres; the floor's top is at y = 0

// A floor walled on its four sides, so the character cannot walk off it.
void Chao(engine::World& world) {
  GameObject& chao = Novo(world, "Chao", nullptr, {0, -0.5f, 0});
  chao.AddComponent<engine::BoxCollider>()->size = {kLadoChao, 1, kLadoChao};
  const float borda = kLadoChao / 2;
  const std::array<std::pair<Vector3, Vector3>, 4> muros = {{
      {{0, 1, borda}, {kLadoChao, 2, 1}},
      {{0, 1, -borda}, {kLadoChao, 2, 1}},
      {{borda, 1, 0}, {1, 2, kLadoChao}},
      {{-borda, 1, 0}, {1, 2, kLadoChao}},
  }};
  int n = 0;
  for (const auto& [onde, tamanho] : muros)
    Novo(world, "Muro" + std::to_string(n++), nullptr, onde).AddComponent<engine::BoxCollider>()->size = tamanho;
}

void Ajudante(engine::World& world) { Novo(world, "TestHelper").AddComponent<game::NaltoCharacter::TestHelper>(); }

}  // namespace

void BuildTerceiraPessoa(engine::Scene&) {
  engine::World& world = engine::World::Current();
  Chao(world);
  Ajudante(world);

  // The orbiting camera: the input moves the tagged object, the camera looked through rides it.
  GameObject& orbita = Novo(world, "PersonCam");
  orbita.tag = game::ThirdPersonInput::kTagCamera;
  NovaCamera(world, "Main Camera", {}, &orbita);

  // The widgets before the character: they sample their fingers earlier in each frame than its
  // input reads them, so a drag turns the orbit in the frame it happens.
  GameObject& canvas = NovoCanvas(world, "CanvasTerceiraPessoa", 0);
  // The look area first: the joystick and the buttons drawn over it take their own presses.
  GameObject& area = NovaImagem(world, canvas, "AreaOlhar", {.ancora = {0.75f, 0.5f}, .posicao = {}, .tamanho = {960, 1080}}).gameObject();
  area.GetComponent<engine::Image>()->color = {1, 1, 1, 0};
  auto* campo = area.AddComponent<game::FixedTouchField>();

  GameObject& stick = NovaImagem(world, canvas, "Joystick", {.ancora = {0, 0}, .posicao = {250, 250}, .tamanho = {300, 300}}).gameObject();
  auto* joystick = stick.AddComponent<platform::FixedJoystick>();
  engine::Image& knob = NovaImagem(world, stick, "Handle", {.ancora = {0.5f, 0.5f}, .posicao = {}, .tamanho = {120, 120}});
  knob.raycastTarget = false;
  joystick->handle = knob.gameObject().GetComponent<engine::RectTransform>();

  engine::Button& pular = NovoBotao(world, canvas, "BntPular", {.ancora = {1, 0}, .posicao = {-200, 200}, .tamanho = {200, 200}}, "Pular");
  auto* botaoPular = pular.gameObject().AddComponent<game::FixedButton>();

  GameObject& player = Novo(world, "Player", nullptr, {0, 0.05f, 0});
  auto* corpo = player.AddComponent<engine::CharacterController>();
  corpo->height = 1.8f;
  corpo->radius = 0.35f;
  corpo->center = {0, 0.9f, 0};
  player.AddComponent<platform::ThirdPersonCharacter>();
  player.AddComponent<platform::ThirdPersonUserControl>()->camera = &orbita.transform();
  auto* input = player.AddComponent<game::ThirdPersonInput>();
  input->TouchField = campo;
  input->LeftJoystick = joystick;
  input->Button = botaoPular;

  NovoBotao(world, canvas, "BntResetarCamera", {.ancora = {1, 1}, .posicao = {-140, -60}, .tamanho = {240, 80}}, "Centralizar")
      .onClick.AddBinding("ThirdPersonInput.ResetarPHY", Em(engine::Ref<game::ThirdPersonInput>(input), &game::ThirdPersonInput::ResetarPHY));
}

void BuildOlharLivre(engine::Scene&) {
  engine::World& world = engine::World::Current();
  Chao(world);
  Ajudante(world);
  engine::Camera& camera = NovaCamera(world, "Main Camera", {0, 2, 0});
  // 10 degrees up: stored as a pitch of 350.
  camera.transform().localRotation = engine::Quaternion::Euler(-10, 0, 0);
  camera.gameObject().AddComponent<game::SmoothMouseLook>();
}

}  // namespace content
