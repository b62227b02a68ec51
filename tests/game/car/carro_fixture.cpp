/*
 * Builds the car, the scene and the recording store that the car tests run on, and reads back what
 * the car shows. CriarCena has to come before a car, because the car looks for the store, mixer,
 * textures and character around it. CriarCarro then registers a template whose builder assembles
 * the object tree, and the car's Init reads that tree on the next step. Child order is part of the
 * contract: rims, sound systems, panels and roars are chosen by child index, so objects must be
 * created in the order used here. Materials and textures are shared by name, which lets the tests
 * recognise them later.
 */
#include "tests/game/car/carro_fixture.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/log/log.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace game::test {
namespace {

using engine::AnimatorParameterType;
using engine::GameObject;

// A null parent makes a root object.
GameObject* Novo(engine::World& world, std::string nome, GameObject* pai) {
  return world.CreateGameObject(std::move(nome), pai ? &pai->transform() : nullptr);
}

// Names resolve through Material, so four rims that list "CorRoda" share one asset. A test that
// wants what one renderer shows must read that renderer's copy through Copia.
template <class R>
R* ComMateriais(engine::World& world, GameObject* objeto, std::initializer_list<std::string_view> nomes) {
  R* renderer = objeto->AddComponent<R>();
  for (std::string_view nome : nomes) renderer->sharedMaterials.emplace_back(Material(world, nome));
  return renderer;
}

// A wheel: the collider on the wheel, the rim holder (child 0) with the wheel animator, the rim
// models, then a brake calliper that the rim choice must leave alone.
GameObject* Roda(engine::World& world, const ModeloCarro& m, std::string nome, GameObject* carro) {
  GameObject* roda = Novo(world, nome, carro);
  roda->AddComponent<platform::WheelCollider>();
  // The rim holder must stay the first child of the wheel, since the tests reach it as child 0.
  GameObject* suporte = Novo(world, "Aros" + nome, roda);
  auto* animador = suporte->AddComponent<engine::Animator>();
  // The three wheel shapes that Init sends to the animator and the tests read back.
  for (const char* p : {"aro", "fora", "tala"}) animador->AddParameter(p, AnimatorParameterType::Float);
  // Rims come first so that a rim's number is its child index.
  for (int i = 0; i < m.qtdAros; ++i)
    ComMateriais<engine::SkinnedMeshRenderer>(world, Novo(world, "Aro" + std::to_string(i), suporte),
                                              {"Pneu", "CorRoda"});
  // Created after the rims, so its index equals qtdAros: with the default 4 rims it is child 4,
  // the first index a rim choice must refuse.
  Novo(world, "Pinca", suporte);
  return roda;
}

// Runs as the template's builder, and fills the car's fields before the first step, when Init
// reads them. vexoCarScript is not set here: the car fills that one itself.
void MontarCarro(engine::World& world, const ModeloCarro& m, GameObject& raiz) {
  platform::CarController* controle = m.comControle ? raiz.AddComponent<platform::CarController>() : nullptr;
  Carro* carro = raiz.AddComponent<Carro>();
  carro->carro.idCarro = m.idCarro;
  carro->carro.carroMenu = m.carroMenu;
  carro->carro.portaMalaAbafaSom = m.portaMalaAbafaSom;

  GameObject* corpo = Novo(world, "Corpo", &raiz);
  // The short list drops the paint, glass and mirror materials, for a car whose body has nothing
  // to colour.
  carro->carro.skinnedMeshRendererCarro =
      m.comMateriaisCorpo ? ComMateriais<engine::SkinnedMeshRenderer>(
                                world, corpo, {"Lataria", "CorCarro", "CorVidro", "RetrovisorFuncional"})
                          : ComMateriais<engine::SkinnedMeshRenderer>(world, corpo, {"Lataria"});
  auto* animadorCarro = corpo->AddComponent<engine::Animator>();
  animadorCarro->AddParameter("efeitoMudarRoda", AnimatorParameterType::Trigger);
  animadorCarro->AddParameter("efeitoMudarSom", AnimatorParameterType::Trigger);
  carro->carro.animatorCarro = animadorCarro;
  carro->carro.retrovisor = Novo(world, "Retrovisor", corpo);

  carro->rodas.FL = Roda(world, m, "FL", &raiz);
  carro->rodas.FR = Roda(world, m, "FR", &raiz);
  carro->rodas.RL = Roda(world, m, "RL", &raiz);
  carro->rodas.RR = Roda(world, m, "RR", &raiz);
  carro->rodas.rodaPadrao = m.rodaPadrao;
  carro->rodas.tamanhoPneu = m.tamanhoPneu;
  carro->rodas.posRodaFrenteInit = m.posRodaFrenteInit;
  carro->rodas.posRodaTrasInit = m.posRodaTrasInit;
  // Needs the wheels made above. The order front left, front right, rear left, rear right is the
  // one the tests index by.
  if (controle) {
    controle->frontLeftWheelCollider = carro->rodas.FL->GetComponent<platform::WheelCollider>();
    controle->frontRightWheelCollider = carro->rodas.FR->GetComponent<platform::WheelCollider>();
    controle->rearLeftWheelCollider = carro->rodas.RL->GetComponent<platform::WheelCollider>();
    controle->rearRightWheelCollider = carro->rodas.RR->GetComponent<platform::WheelCollider>();
    for (const char* farol : {"FarolL", "FarolR"})
      controle->headLights.emplace_back(Novo(world, farol, &raiz)->AddComponent<engine::Light>());
  }

  // Sound systems: child 0 is the car without one; each model has its box, its LED strip, and
  // under the strip the LED's point light.
  GameObject* sons = Novo(world, "Sons", &raiz);
  // Takes index 0, so that system k sits at child k and a stored 0 means no sound system.
  Novo(world, "SemSom", sons);
  for (int k = 1; k <= m.qtdSons; ++k) {
    GameObject* modelo = Novo(world, "Som" + std::to_string(k), sons);
    // The box is made before the strip and so is child 0 of its model, where the tests expect the
    // bound box.
    ComMateriais<engine::SkinnedMeshRenderer>(world, Novo(world, "Caixa", modelo),
                                              {"Plastico", "CorCaixa", "CorCorneta", "CorTwister", "AltoFalante"});
    GameObject* fita = Novo(world, "LedSom", modelo);
    ComMateriais<engine::MeshRenderer>(world, fita, {"Led"});
    Novo(world, "LuzLed", fita)->AddComponent<engine::Light>();
  }
  carro->sonsCarro.sons = sons;
  carro->sonsCarro.gradientRGBledSom =
      engine::Gradient::FromKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Blue(), 1.0f}});

  // Doors, with the panel holders still under the body: Init moves them onto the doors.
  carro->portas.qtdPortas = m.qtdPortas;
  // The three arrays run in step: index 2 is the left rear door, its panel holder and the suffix
  // "L02".
  engine::Ref<GameObject>* portas[] = {&carro->portas.portaL, &carro->portas.portaR, &carro->portas.portaL02,
                                       &carro->portas.portaR02};
  engine::Ref<GameObject>* forros[] = {&carro->portas.forrosL, &carro->portas.forrosR, &carro->portas.forrosL02,
                                       &carro->portas.forrosR02};
  const char* lados[] = {"L", "R", "L02", "R02"};
  // All four doors and holders are made even when qtdPortas is 2, so a test can see that the rear
  // holders are then left on the body.
  for (int i = 0; i < 4; ++i) {
    *portas[i] = Novo(world, std::string("Porta") + lados[i], &raiz);
    GameObject* holder = Novo(world, std::string("Forros") + lados[i], corpo);
    for (int f = 0; f < m.qtdForros; ++f) Novo(world, "Forro" + std::to_string(f), holder);
    *forros[i] = holder;
  }

  GameObject* roncos = Novo(world, "Roncos", &raiz);
  for (int r = 0; r < m.qtdRoncos; ++r)
    Novo(world, "Ronco" + std::to_string(r), roncos)->AddComponent<Motavox_mobile>();
  carro->ronco.roncos = roncos;
  carro->ronco.roncoInicial = m.roncoInicial;

  carro->neonCarro.neon = Novo(world, "Neon", &raiz)->AddComponent<engine::Light>();

  // Entry i is named "Skin" plus i, so the texture's name tells which skin was applied.
  for (int s = 0; s < m.qtdSkins; ++s)
    carro->carroSkin.skinsTextura.emplace_back(Textura(world, "Skin" + std::to_string(s)));
  if (m.comSkinItem) {
    GameObject* item = Novo(world, "GiroFlex", corpo);
    // Starts hidden, so finding it active proves that a skin switched it on.
    item->SetActive(false);
    auto* animadorItem = item->AddComponent<engine::Animator>();
    animadorItem->AddParameter("giroflex", AnimatorParameterType::Trigger);
    carro->carroSkin.skinItem = item;
    carro->carroSkin.animatorSkinItem = animadorItem;
  }

  // Starts as a child of the car. Whether it stays there depends on carroMenu, which the start
  // tests check.
  GameObject* sombra = Novo(world, "Sombra", &raiz);
  carro->sombra.sombraCarro = &sombra->transform();
  carro->sombra.projetorSombra = sombra->AddComponent<platform::BlobShadowProjector>();
  carro->sombra.scriptSombra = sombra->AddComponent<platform::ShadowTextureRenderer>();
}

}  // namespace

// Looks the asset up before making it, so repeated calls with one name give the same object and
// its pointer can be compared.
engine::Material* Material(engine::World& world, std::string_view nome) {
  if (engine::Material* m = world.FindAsset<engine::Material>(nome)) return m;
  return world.CreateAsset<engine::Material>(std::string(nome));
}

// Same lookup by name as Material; the 64 by 64 size applies just when the texture is first made.
engine::Texture* Textura(engine::World& world, std::string_view nome) {
  if (engine::Texture* t = world.FindAsset<engine::Texture>(nome)) return t;
  return world.CreateAsset<engine::Texture>(std::string(nome), 64, 64);
}

Cena CriarCena(engine::World& world, int qtdTexturas, int qtdAltoFalantes) {
  Cena cena;
  cena.save = world.CreateGameObject("SaveController")->AddComponent<SaveController>();
  cena.save->retrovisorFake = Textura(world, "RetrovisorFake");
  cena.save->retrovisorRealista = Textura(world, "RetrovisorRealista");

  auto* mixer = world.CreateAsset<engine::AudioMixer>("MixerSom");
  // 5000 is the unmuffled level the tests compare with; a car whose trunk muffles takes it to 500.
  mixer->Expose("abafado", 5000.0f);
  cena.mixer = world.CreateGameObject("MixerControllerSOM")->AddComponent<MixerControllerSOM>();
  cena.mixer->mixer = mixer;

  cena.texturas = world.CreateGameObject("TexturasSom")->AddComponent<TexturasSom>();
  // Names carry the index, so "Cor5" on a material proves that entry 5 was used. The defaults of 6
  // textures and 2 cones make 0..5 and 0..1 the valid ranges.
  for (int i = 0; i < qtdTexturas; ++i) cena.texturas->texturas.emplace_back(Textura(world, "Cor" + std::to_string(i)));
  for (int i = 0; i < qtdAltoFalantes; ++i)
    cena.texturas->altoFalante.emplace_back(Textura(world, "Cone" + std::to_string(i)));

  cena.personagem = world.CreateGameObject("PersonagemController")->AddComponent<JogadorDeTeste>();
  // The player is a separate object from the controller, so the car has to go through
  // ObjetoJogador to reach this animator.
  GameObject* jogador = world.CreateGameObject("Player");
  cena.animadorJogador = jogador->AddComponent<engine::Animator>();
  cena.personagem->player = jogador;

  GameObject* camera = world.CreateGameObject("Main Camera");
  camera->tag = "MainCamera";
  cena.camera = camera->AddComponent<engine::Camera>();
  return cena;
}

Carro* CriarCarro(engine::World& world, const ModeloCarro& modelo, const std::string& nome) {
  // A template per call, so that two calls with one name never share a model by mistake.
  static int serie = 0;
  // The counter lives as long as the process, giving paths such as "Teste1/CarroTeste" and then
  // "Teste2/CarroTeste".
  const std::string caminho = "Teste" + std::to_string(++serie) + "/" + nome;
  // The model is captured by value because the caller's may be a temporary, while the builder
  // stays registered.
  world.RegisterTemplate(caminho, [&world, modelo](GameObject& raiz) { MontarCarro(world, modelo, raiz); });
  GameObject* raiz = world.Instantiate(caminho);
  return raiz ? raiz->GetComponent<Carro>() : nullptr;
}

// A null renderer or a missing material is recorded as a failure and gives null, so a caller that
// dereferences the result at once relies on the material being there.
engine::Material* Copia(engine::Renderer* renderer, std::string_view nome) {
  if (!renderer) {
    ADD_FAILURE() << "no renderer";
    return nullptr;
  }
  // "CorCarro" is looked up as "CorCarro (Instance)", the name of the renderer's own copy, so the
  // shared asset does not match.
  const std::string procurado = std::string(nome) + " (Instance)";
  for (engine::Material* m : renderer->Materials())
    if (m && m->name == procurado) return m;
  ADD_FAILURE() << "no material " << procurado;
  return nullptr;
}

// Reads each child's own flag, so an inactive parent does not hide the choice. A null holder gives
// an empty list.
std::vector<bool> Ativos(const GameObject* holder) {
  std::vector<bool> out;
  if (!holder) return out;
  for (const engine::Transform* filho : holder->transform().Children()) out.push_back(filho->gameObject().ActiveSelf());
  return out;
}

// SoAtivo(3, 2) gives false, false, true. An index outside 0..qtd-1 gives a list of false values.
std::vector<bool> SoAtivo(int qtd, int indice) {
  std::vector<bool> out(static_cast<std::size_t>(qtd), false);
  if (indice >= 0 && indice < qtd) out[static_cast<std::size_t>(indice)] = true;
  return out;
}

// An empty reference or a null child gives null. The result can be passed back in to go one level
// deeper, as in the wheel, holder, rim chain.
GameObject* Filho(const engine::Ref<GameObject>& objeto, int indice) {
  if (!objeto) return nullptr;
  engine::Transform* t = objeto->transform().GetChild(indice);
  return t ? &t->gameObject() : nullptr;
}

float Abafado(const Cena& cena) {
  // Starts at -1, so a read that leaves it untouched cannot pass for 500 or 5000.
  float valor = -1.0f;
  cena.mixer->mixer->GetFloat("abafado", valor);
  return valor;
}

// The write is noted before it is passed on, so an attempt appears in escritas even if the inner
// store returns false.
bool GravadorPrefs::SetInt(std::string_view key, int value) {
  escritas.push_back({std::string(key), value});
  return dentro_->SetInt(key, value);
}
// The variant keeps the type: a float 1 does not equal an int 1 in a comparison of writes.
bool GravadorPrefs::SetFloat(std::string_view key, float value) {
  escritas.push_back({std::string(key), value});
  return dentro_->SetFloat(key, value);
}
bool GravadorPrefs::SetString(std::string_view key, std::string_view value) {
  escritas.push_back({std::string(key), std::string(value)});
  return dentro_->SetString(key, value);
}
bool GravadorPrefs::DeleteKey(std::string_view key) {
  escritas.push_back({std::string(key), std::string("<apagada>")});
  return dentro_->DeleteKey(key);
}
// No single key applies, so "*" stands in the key's place.
bool GravadorPrefs::DeleteAll() {
  escritas.push_back({"*", std::string("<apagada>")});
  return dentro_->DeleteAll();
}

GravadorPrefs* InstalarGravador(engine::World& world) {
  auto gravador = std::make_unique<GravadorPrefs>();
  // Taken before the move, because the world owns the store afterwards. The pointer is good only
  // while this store stays installed.
  GravadorPrefs* raw = gravador.get();
  world.SetPrefs(std::move(gravador));
  return raw;
}

void ConferirRecusa(GravadorPrefs& gravador, const std::function<void()>& mudar) {
  // Drops what Init wrote earlier, so that only the refused change is judged.
  gravador.escritas.clear();
  engine::LogCapture log;
  mudar();
  EXPECT_TRUE(gravador.escritas.empty());
  // Exactly one: a silent refusal fails, and so does one that warns twice.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

}  // namespace game::test
