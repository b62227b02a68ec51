#include "app/game_state.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display_settings.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/car/carro.hpp"
#include "game/car/vexo_carrocinha.hpp"
#include "game/frontend/oficina_carretinha.hpp"
#include "game/character/character.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/frontend/fps_counter.hpp"
#include "game/frontend/loading_bar_script.hpp"
#include "game/frontend/oficina.hpp"
#include "game/frontend/menu_controller.hpp"
#include "game/play/camera_print.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/sprite.hpp"
#include "game/frontend/rot_obj.hpp"
#include "game/frontend/set_languages.hpp"
#include "game/play/clima_controller.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/mapa_gps.hpp"
#include "game/play/posto_de_gasolina.hpp"
#include "game/frontend/swiper_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/character/third_person_character.hpp"
#include "platform/grading/color_grading.hpp"
#include "platform/localization/localization.hpp"
#include "platform/os/url_opener.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// One key's value in both forms: the text of the key=value line and its JSON value.
struct Value {
  std::string text;
  Json json;
};

std::string Number(double v) {
  // A value that rounds to nothing reads 0.000, never -0.000 (a car at rest in reverse gear).
  if (std::fabs(v) < 0.0005) v = 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// The JSON number carries the same three decimals as the text, so both forms agree.
Json Rounded(double v) { return std::fabs(v) < 0.0005 ? 0.0 : std::round(v * 1000.0) / 1000.0; }

Value None() { return {"none", nullptr}; }
Value Num(double v) { return {Number(v), Rounded(v)}; }
Value Whole(long long v) { return {std::to_string(v), v}; }
Value Flag(bool on) { return {on ? "1" : "0", on}; }
Value Word(std::string text) { return {text, text}; }
Value Pos(const engine::Vector3& p) {
  return {Number(p.x) + "," + Number(p.y) + "," + Number(p.z), Json::array({Rounded(p.x), Rounded(p.y), Rounded(p.z)})};
}
Value Names(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
  return {text, names};
}
template <std::size_t N>
Value Flags(const std::array<bool, N>& flags) {
  Value v{"", Json::array()};
  for (bool f : flags) {
    v.text += std::string(v.text.empty() ? "" : ",") + (f ? "1" : "0");
    v.json.push_back(f);
  }
  return v;
}

// The active children of every top-level canvas (a canvas with no canvas above it).
std::vector<std::string> Panels(engine::World& world) {
  std::vector<std::string> list;
  world.ForEachActiveObject([&](engine::GameObject& go) {
    if (!go.GetComponent<engine::Canvas>()) return true;
    const engine::Transform* parent = go.transform().Parent();
    if (parent && parent->gameObject().GetComponentInParent<engine::Canvas>()) return true;
    for (engine::Transform* child : go.transform().Children())
      if (child->gameObject().ActiveInHierarchy()) list.push_back(child->gameObject().name);
    return true;
  });
  return list;
}

// Degrees about the vertical axis, 0 along +z, in [0, 360).
double Heading(const engine::Transform& t) { return t.EulerAngles().y; }

// What the keys read, looked up once per `state`.
struct Scope {
  engine::World& world;
  const game::Carro* carro = nullptr;
  const platform::CarController* controller = nullptr;
  const game::PersonagemController* personagem = nullptr;
  const engine::GameObject* player = nullptr;
  const game::NaltoCharacter::Character* character = nullptr;
  const game::AdmobAds* ads = nullptr;
  const game::MenuController* menu = nullptr;
  const game::Carro* mostrado = nullptr;
  const game::LoadingBarScript* loading = nullptr;

  explicit Scope(engine::World& w) : world(w) {
    carro = game::Carro::Instance();
    controller = carro ? carro->carro.vexoCarScript.Get() : nullptr;
    personagem = game::PersonagemController::Instance();
    player = personagem ? personagem->personagem.player.Get() : nullptr;
    // Where the kit's third-person character walks instead, it is the player.
    if (!player)
      if (const auto* kit = world.FindObjectOfType<platform::ThirdPersonCharacter>()) player = &kit->gameObject();
    character = world.FindObjectOfType<game::NaltoCharacter::Character>();
    // Asking the wrapper for its instance would make one; only look.
    ads = world.FindObjectOfType<game::AdmobAds>();
    menu = world.FindObjectOfType<game::MenuController>();
    mostrado = menu ? menu->CarroAtual() : nullptr;
    loading = world.FindObjectOfType<game::LoadingBarScript>();
  }
};

// The synthesiser of the car's selected roar variant; none when the stored choice names no variant.
const game::Motavox_mobile* RoncoOuvido(const game::Carro* carro) {
  const engine::GameObject* roncos = carro ? carro->ronco.roncos.Get() : nullptr;
  if (!roncos) return nullptr;
  const std::vector<engine::Transform*>& variantes = roncos->transform().Children();
  const int escolhido = carro->ronco.roncoSelecionado;
  if (escolhido < 0 || escolhido >= static_cast<int>(variantes.size())) return nullptr;
  return variantes[static_cast<std::size_t>(escolhido)]->gameObject().GetComponent<game::Motavox_mobile>();
}

// The current car's stored look, read through the store as the game reads it (current car and
// skin, with the car's defaults where nothing is stored); none without a car or a store.
template <class Read>
Value Look(const Scope& s, Read read) {
  const game::SaveController* save = game::SaveController::Instance();
  if (!s.carro || !save) return None();
  return read(*save, s.carro->carro.idCarro);
}

Value Colour(const engine::Color& c) {
  return {Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a),
          Json::array({Rounded(c.r), Rounded(c.g), Rounded(c.b), Rounded(c.a)})};
}

std::string ControlsName(platform::VehicleSettings::MobileController kind) {
  using Kind = platform::VehicleSettings::MobileController;
  switch (kind) {
    case Kind::TouchScreen: return "arrows";
    case Kind::SteeringWheel: return "wheel";
    case Kind::Gyro: return "tilt";
    case Kind::Joystick: return "joystick";
  }
  return "arrows";
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Neutral out of gear on the manual gearbox, reverse, neutral with the engine off, else the
// forward gear from 1.
Value Gear(const platform::CarController& c) {
  if (c.neutralGear && !platform::VehicleSettings::Current().useAutomaticGear) return Word("N");
  if (c.direction < 0) return Word("R");
  if (!c.engineRunning) return Word("N");
  return Word(std::to_string(c.currentGear + 1));
}

// The menu's car shown: locked behind a video, its skin shown locked, or open.
Value MenuLocked(const Scope& s) {
  const game::SaveController* save = game::SaveController::Instance();
  if (!s.mostrado || !save) return None();
  const int id = s.mostrado->carro.idCarro;
  if (save->GetPrecoCarro(id) > 0) return Word("car");
  if (save->GetPrecoSkinCarro(id, s.mostrado->carroSkin.numSkin) != 0) return Word("skin");
  return Word("none");
}

// The audio sources playing now, in the order they started: "object:clip", comma-separated.
Value Sources(engine::World& world) {
  Value v{"", Json::array()};
  for (const engine::AudioSource* source : world.GetSystem<engine::AudioSystem>().PlayingSources()) {
    const engine::AudioClip* clip = source->clip.Get();
    const std::string& object = source->gameObject().name;
    const std::string clipName = clip ? clip->name : "";
    v.text += (v.text.empty() ? "" : ",") + object + ":" + clipName;
    v.json.push_back(Json{{"object", object}, {"clip", clipName}});
  }
  return v;
}

struct Key {
  std::string_view name;
  std::function<Value(const Scope&)> read;
};

// Adding a key is one row; the order of the rows is the order `state` prints.
const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = {
      {"scene", [](const Scope& s) { const engine::Scene* scene = s.world.GetActiveScene(); return scene ? Word(scene->Name()) : None(); }},
      {"frame", [](const Scope& s) { return Whole(static_cast<long long>(s.world.GetTime().frameCount)); }},
      {"time", [](const Scope& s) { return Num(s.world.GetTime().time); }},
      {"car", [](const Scope& s) { return s.carro ? Whole(s.carro->carro.idCarro) : None(); }},
      {"skin", [](const Scope& s) { return s.carro ? Whole(s.carro->carroSkin.numSkin) : None(); }},
      {"in_car", [](const Scope& s) { return Flag(s.carro && s.carro->carro.playerDentroCarro); }},
      // Signed: negative while reversing.
      {"speed", [](const Scope& s) { return Num(s.controller ? s.controller->speed * static_cast<float>(s.controller->direction) : 0.0); }},
      {"fuel", [](const Scope& s) { return Num(s.controller ? s.controller->fuelTank : 0.0); }},
      {"engine", [](const Scope& s) { return Word(s.controller && s.controller->engineRunning ? "on" : "off"); }},
      {"player", [](const Scope& s) { return s.player ? Pos(s.player->transform().Position()) : None(); }},
      {"car_pos", [](const Scope& s) { return s.carro ? Pos(s.carro->transform().Position()) : None(); }},
      // The camera the player looks through: where it is and which way it faces.
      {"camera", [](const Scope&) {
         const engine::Camera* camera = engine::Camera::Main();
         if (!camera) return None();
         const Value at = Pos(camera->transform().Position());
         const Value facing = Pos(camera->transform().Forward());
         return Value{at.text + " facing " + facing.text, Json{{"position", at.json}, {"facing", facing.json}}};
       }},
      {"banner", [](const Scope& s) {
         return Word(std::string(game::AdmobAds::BannerStateName(s.ads ? s.ads->Banner() : game::AdmobAds::BannerState::None)));
       }},
      {"panels", [](const Scope& s) { return Names(Panels(s.world)); }},
      // The menu's choice while the menu is open: category 1..6 (0 before the first), the car and
      // skin shown.
      {"menu_category", [](const Scope& s) { return s.menu ? Whole(s.menu->NumCategoria()) : None(); }},
      {"menu_car", [](const Scope& s) { return s.mostrado ? Whole(s.mostrado->carro.idCarro) : None(); }},
      {"menu_skin", [](const Scope& s) { return s.mostrado ? Whole(s.mostrado->carroSkin.numSkin) : None(); }},
      // The loading bar while a scene loads: its value and its text.
      {"loading", [](const Scope& s) { return s.loading && s.loading->Progresso() >= 0 ? Num(s.loading->Progresso()) : None(); }},
      {"loading_text", [](const Scope& s) {
         const engine::Text* texto = s.loading ? s.loading->loadingText.Get() : nullptr;
         const bool shown = texto && s.loading->panelLoading && s.loading->panelLoading->ActiveInHierarchy();
         return Word(shown ? texto->text : "");
       }},
      {"gear", [](const Scope& s) { return s.controller ? Gear(*s.controller) : None(); }},
      {"rpm", [](const Scope& s) { return s.controller ? Num(s.controller->engineRPM) : None(); }},
      {"rpm_audio", [](const Scope& s) {
         const game::Motavox_mobile* motor = RoncoOuvido(s.carro);
         return motor ? Num(motor->engineCurrentRPM) : None();
       }},
      {"heading", [](const Scope& s) { return s.carro ? Num(Heading(s.carro->transform())) : None(); }},
      {"player_heading", [](const Scope& s) { return s.player ? Num(Heading(s.player->transform())) : None(); }},
      // Doors 1 to 4: front-left, front-right, rear-left, rear-right.
      {"doors", [](const Scope& s) {
         if (!s.carro) return None();
         const game::Carro::Portas& p = s.carro->portas;
         return Flags(std::array<bool, 4>{p.portaFL, p.portaFR, p.portaRL, p.portaRR});
       }},
      {"trunk", [](const Scope& s) { return s.carro ? Num(s.carro->carro.portaMalaFloat) : None(); }},
      {"hood", [](const Scope& s) { return s.carro ? Flag(s.carro->carro._abrirCapo) : None(); }},
      {"windows", [](const Scope& s) {
         if (!s.carro) return None();
         Value v{"", Json::array()};
         for (int vidro = 1; vidro <= 4; ++vidro) {
           const float posicao = s.carro->PosicaoVidro(vidro);
           v.text += (v.text.empty() ? "" : ",") + Number(posicao);
           v.json.push_back(Rounded(posicao));
         }
         return v;
       }},
      {"neon", [](const Scope& s) { return s.carro ? Flag(s.carro->neonCarro.neonCarroLigado) : None(); }},
      {"led", [](const Scope& s) { return s.carro ? Flag(s.carro->sonsCarro.ledSomCarroLigado) : None(); }},
      {"dancing", [](const Scope& s) { return s.character ? Flag(s.character->DanceOff) : None(); }},
      {"character_skin", [](const Scope& s) { return s.personagem ? Whole(s.personagem->personagem.numMeshSkinEscolhido) : None(); }},
      {"clothes", [](const Scope& s) { return s.personagem ? Whole(s.personagem->personagem.numRoupaEscolhida) : None(); }},
      {"menu_car_name", [](const Scope& s) { return s.mostrado ? Word(s.mostrado->gameObject().name) : None(); }},
      {"menu_locked", [](const Scope& s) { return MenuLocked(s); }},
      // In the garage: between the zone's entering and leaving.
      {"garage", [](const Scope&) {
         const game::Oficina* oficina = game::Oficina::Instance();
         return Word(oficina && oficina->Dentro() ? "in" : "out");
       }},
      {"look_rim", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Whole(v.GetPeca(c, v.pecaCarro.roda)); }); }},
      {"look_wheel_size", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Whole(v.GetPeca(c, v.pecaCarro.tamanhoRoda)); }); }},
      {"look_sound", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Whole(v.GetPeca(c, v.pecaCarro.somPortaMala)); }); }},
      {"look_panel", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Whole(v.GetPeca(c, v.pecaCarro.forroPorta)); }); }},
      {"look_roar", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Whole(v.GetPeca(c, v.pecaCarro.ronco)); }); }},
      {"look_paint", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Colour(v.GetCor(c, v.coresPeca.carro)); }); }},
      {"look_paint_gloss", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Num(v.GetSmoothnes(c, v.coresPeca.carro)); }); }},
      {"look_paint_metal", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Num(v.GetMetalic(c, v.coresPeca.carro)); }); }},
      {"look_glass_tint", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Num(v.GetAlfaVidro(c)); }); }},
      {"look_neon", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Flag(v.GetPecaBool(c, v.pecaCarro.neon)); }); }},
      {"look_led", [](const Scope& s) { return Look(s, [](const game::SaveController& v, int c) { return Flag(v.GetPecaBool(c, v.pecaCarro.ledSom)); }); }},
      {"sources", [](const Scope& s) { return Sources(s.world); }},
      // The scenes loaded, the additive ones after the first, in load order.
      {"scenes", [](const Scope& s) {
         std::vector<std::string> names;
         for (const engine::Scene* scene : s.world.LoadedScenes())
           if (scene != s.world.DontDestroyScene()) names.push_back(scene->Name());
         return Names(names);
       }},
      // Each camera's colour-grading table ("none" when it leaves the picture alone).
      {"grading", [](const Scope& s) {
         const auto effects = s.world.FindObjectsOfType<platform::ColorGradingEffect>();
         if (effects.empty()) return None();
         std::vector<std::string> tables;
         for (const platform::ColorGradingEffect* e : effects) tables.push_back(e->Describe());
         // One camera that grades nothing reads as the key's "none", null in JSON as well.
         if (tables.size() == 1 && tables.front() == "none") return None();
         return Names(tables);
       }},
      // Every address the links handed to the opener (or recorded), oldest first.
      {"opened", [](const Scope&) { return Names(platform::os::UrlOpener::Current().Opened()); }},
      // The code of the interface's language ("eng" until one is chosen).
      {"language", [](const Scope&) { return Word(platform::localization::Localization::Current().Language()); }},
      // The time of day chosen, "loading_" before it while its scene is being loaded on top.
      {"time_of_day", [](const Scope& s) {
         const auto* clima = s.world.FindObjectOfType<game::ClimaController>();
         if (!clima) return None();
         const std::string hora = clima->diaNoite ? "day" : "night";
         return Word(clima->Carregando() ? "loading_" + hora : hora);
       }},
      // The colour filter: 0 none, else the lookup table's entry.
      {"filter", [](const Scope& s) {
         const auto* clima = s.world.FindObjectOfType<game::ClimaController>();
         return clima ? Whole(clima->filtroAtual) : None();
       }},
      // The pump panel's displays while it is open; the texts as shown.
      {"fuel_money", [](const Scope& s) {
         const auto* posto = s.world.FindObjectOfType<game::PostoDeGasolina>();
         const engine::Text* t = posto ? posto->dinheiro.Get() : nullptr;
         return t ? Word(t->text) : None();
       }},
      {"fuel_litres", [](const Scope& s) {
         const auto* posto = s.world.FindObjectOfType<game::PostoDeGasolina>();
         const engine::Text* t = posto ? posto->qtdLitro.Get() : nullptr;
         return t ? Word(t->text) : None();
       }},
      {"fuel_pumping", [](const Scope& s) {
         const auto* posto = s.world.FindObjectOfType<game::PostoDeGasolina>();
         return posto ? Flag(posto->abastecer) : None();
       }},
      // The state the house gate's animation is in, once a gate zone has handed it to the hub.
      {"gate", [](const Scope&) {
         const game::GameController* hub = game::GameController::Instance();
         const engine::Animator* portao = hub ? hub->animatorPortao.Get() : nullptr;
         return portao ? Word(portao->GetCurrentState(0).name) : None();
       }},
      // The GPS destination the navigator is on its way to, by its object's name; none when idle.
      {"gps_target", [](const Scope& s) {
         const game::MapaGPS* gps = s.world.FindObjectOfType<game::MapaGPS>();
         if (!gps || !gps->Navegando()) return None();
         const int i = gps->CurrentTargetIndex();
         const engine::GameObject* destino =
             i >= 0 && static_cast<std::size_t>(i) < gps->targets.size() ? gps->targets[static_cast<std::size_t>(i)].Get() : nullptr;
         return destino ? Word(destino->name) : None();
       }},
      // "on" while the photo mode hides the HUD.
      {"photo_mode", [](const Scope& s) {
         const game::CameraPrint* print = s.world.FindObjectOfType<game::CameraPrint>();
         return print ? Word(print->UiEscondida() ? "on" : "off") : None();
       }},
      // The flag the language button shows: its sprite's name, none outside the menu.
      {"language_flag", [](const Scope& s) {
         const auto* idiomas = s.world.FindObjectOfType<game::SetLanguages>();
         const engine::Button* botao = idiomas ? idiomas->bntLanguage.Get() : nullptr;
         const engine::Image* imagem = botao ? botao->gameObject().GetComponent<engine::Image>() : nullptr;
         const engine::Sprite* bandeira = imagem ? imagem->sprite.Get() : nullptr;
         return bandeira ? Word(bandeira->name) : None();
       }},
      // The page the first swiper shown is on (from 0), and how far its scrollbar is (0..1).
      {"swiper", [](const Scope& s) {
         for (const game::SwiperController* swiper : s.world.FindObjectsOfType<game::SwiperController>()) {
           const engine::Scrollbar* barra = swiper->scrollBar.Get();
           if (!barra) continue;
           const std::string texto = std::to_string(swiper->PageIndex()) + " " + engine::FloatText(barra->Value());
           return Word(texto);
         }
         return None();
       }},
      // The heading of the preview a turntable turns, in degrees.
      {"turntable", [](const Scope& s) {
         const auto* mesa = s.world.FindObjectOfType<game::rotObj>();
         const engine::Transform* alvo = mesa ? mesa->personagemtransform.Get() : nullptr;
         return alvo ? Num(Heading(*alvo)) : None();
       }},
      // The trailer: where its tongue is, whether it is hitched (and to the car of the moment),
      // resting kinematic, in its garage, and what it shows.
      {"trailer_pos", [](const Scope&) {
         const game::Vexo_Carrocinha* t = game::Vexo_Carrocinha::Instance();
         return t ? Pos(t->transform().Position()) : None();
       }},
      {"trailer_hitched", [](const Scope&) {
         const game::Vexo_Carrocinha* t = game::Vexo_Carrocinha::Instance();
         return t ? Flag(t->carController.Get() != nullptr) : None();
       }},
      // Degrees between the trailer's up and the world's: 0 standing level, 90 on its side.
      {"trailer_tilt", [](const Scope&) {
         const game::Vexo_Carrocinha* t = game::Vexo_Carrocinha::Instance();
         if (!t) return None();
         const float y = std::clamp(t->transform().Up().y, -1.0f, 1.0f);
         return Num(std::acos(y) * 180.0 / 3.14159265358979);
       }},
      {"trailer_kinematic", [](const Scope&) {
         const game::Vexo_Carrocinha* t = game::Vexo_Carrocinha::Instance();
         const engine::Rigidbody* body = t ? t->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
         return body ? Flag(body->isKinematic) : None();
       }},
      {"trailer_garage", [](const Scope&) {
         const game::OficinaCarretinha* oficina = game::OficinaCarretinha::Instance();
         return oficina ? Word(oficina->Dentro() ? "in" : "out") : None();
       }},
      {"trailer_look", [](const Scope&) {
         const game::Vexo_Carrocinha* t = game::Vexo_Carrocinha::Instance();
         if (!t) return None();
         return Word("wheel=" + std::to_string(t->rodaSelecionada) + " sound=" + std::to_string(t->somSelecionado) +
                     " textures=" + std::to_string(t->numTexturaCorCaixa) + "," + std::to_string(t->numTexturaCorCorneta) +
                     "," + std::to_string(t->numTexturaCorTwister) + "," + std::to_string(t->numTexturaAltoFalante) +
                     " kit=" + std::to_string(t->ledSomCarretinhaInstalado) + " lit=" + std::to_string(t->ledSomCarroLigado) +
                     " metal=" + Number(t->corRoda_Metallic) + " gloss=" + Number(t->corRoda_Glossiness));
       }},
      // How the car is driven and the game shown, as the options left them.
      {"controls", [](const Scope&) { return Word(ControlsName(platform::VehicleSettings::Current().mobileController)); }},
      {"steering", [](const Scope&) { return Word(Lower(platform::VehicleSettings::Current().SelectedBehavior().name)); }},
      {"gearbox", [](const Scope&) { return Word(platform::VehicleSettings::Current().useAutomaticGear ? "automatic" : "manual"); }},
      {"tilt", [](const Scope&) { return Pos(engine::Input::Acceleration()); }},
      {"quality", [](const Scope&) { return Whole(engine::QualitySettings::GetQualityLevel()); }},
      {"resolution", [](const Scope&) {
         return Word(std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()));
       }},
      {"far_clip", [](const Scope&) {
         const game::GameController* hub = game::GameController::Instance();
         const engine::Camera* cam = hub ? hub->cam.Get() : nullptr;
         return cam ? Num(cam->farClipPlane) : None();
       }},
      {"target_fps", [](const Scope&) { return Whole(engine::Time::TargetFrameRate()); }},
      // The frame-rate text while it is on screen.
      {"fps_text", [](const Scope& s) {
         const game::FPSCounter* contador = s.world.FindObjectOfType<game::FPSCounter>();
         const engine::Text* texto = contador ? contador->fps.Get() : nullptr;
         return texto && texto->IsActiveAndEnabled() ? Word(texto->text) : None();
       }},
  };
  return keys;
}

const Key* Find(std::string_view name) {
  for (const Key& k : Keys())
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace

const std::vector<std::string_view>& GameStateKeys() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const Key& k : Keys()) out.push_back(k.name);
    return out;
  }();
  return names;
}

bool IsGameStateKey(std::string_view key) { return Find(key) != nullptr; }

std::vector<std::pair<std::string, std::string>> GameState(engine::World& world) { return GameState(world, {}); }

std::vector<std::pair<std::string, std::string>> GameState(engine::World& world, const std::vector<std::string>& keys) {
  const Scope scope(world);
  std::vector<std::pair<std::string, std::string>> out;
  if (keys.empty()) {
    for (const Key& k : Keys()) out.emplace_back(k.name, k.read(scope).text);
    return out;
  }
  for (const std::string& name : keys)
    if (const Key* k = Find(name)) out.emplace_back(name, k->read(scope).text);
  return out;
}

std::string GameStateJson(engine::World& world, const std::vector<std::string>& keys) {
  const Scope scope(world);
  Json object = Json::object();
  if (keys.empty()) {
    for (const Key& k : Keys()) object[std::string(k.name)] = k.read(scope).json;
  } else {
    for (const std::string& name : keys)
      if (const Key* k = Find(name)) object[name] = k->read(scope).json;
  }
  // Names and texts come from the game and the scripts: a byte that is not UTF-8 is replaced
  // rather than thrown over.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace app
