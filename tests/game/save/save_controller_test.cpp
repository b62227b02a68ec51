#include "game/save/save_controller.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/memory_prefs_store.hpp"
#include "game/save/save_context.hpp"
#include "game/save/prefs_array_store.hpp"
#include "game/save/prefs_keys.hpp"

namespace game {
namespace {

using engine::Color;
using S = SaveController;

// A memory store that records every key it is asked about, so a test can tell "read nothing"
// and "wrote exactly this key" apart from "wrote something harmless".
class RecordingPrefs final : public engine::PrefsStore {
 public:
  // The key is noted before the call goes on, so a write that the inner store refuses is recorded
  // as well.
  bool SetInt(std::string_view key, int value) override {
    Wrote(key);
    return inner.SetInt(key, value);
  }
  bool SetFloat(std::string_view key, float value) override {
    Wrote(key);
    return inner.SetFloat(key, value);
  }
  bool SetString(std::string_view key, std::string_view value) override {
    Wrote(key);
    return inner.SetString(key, value);
  }
  int GetInt(std::string_view key, int byDefault) const override {
    Read(key);
    return inner.GetInt(key, byDefault);
  }
  float GetFloat(std::string_view key, float byDefault) const override {
    Read(key);
    return inner.GetFloat(key, byDefault);
  }
  std::string GetString(std::string_view key, std::string_view byDefault) const override {
    Read(key);
    return inner.GetString(key, byDefault);
  }
  bool HasKey(std::string_view key) const override {
    // Asking whether a key exists counts as a read, so a test that expects no reads also rules out
    // a mere look.
    Read(key);
    return inner.HasKey(key);
  }
  bool DeleteKey(std::string_view key) override {
    // A deletion counts as a write, since it changes what is stored.
    Wrote(key);
    return inner.DeleteKey(key);
  }
  bool DeleteAll() override { return inner.DeleteAll(); }

  void Forget() {
    read.clear();
    written.clear();
  }

  engine::MemoryPrefsStore inner;  // for checks that must not be recorded
  // Mutable because the getters are const and still have to record their key.
  mutable std::vector<std::string> read;
  std::vector<std::string> written;

 private:
  void Read(std::string_view key) const { read.emplace_back(key); }
  void Wrote(std::string_view key) { written.emplace_back(key); }
};

using Value = std::variant<int, float, bool, Color>;

// Which current choice besides the arguments the key carries.
enum class Scope { Fixed, CarSkin, CharacterSkin };

// One row of the key table: the exact key text, what the key depends on besides its arguments, the
// value read while nothing is stored, and a value to write. In each row the written value differs
// from the default, so a write that did nothing would show when the value is read back.
struct KeyCase {
  std::string key;
  Scope scope;
  Value byDefault;
  Value written;
  // Both calls pass values as a variant, which lets one loop handle rows of different types. The
  // alternative it holds is also the type that the stored form is checked against.
  std::function<Value(const S&)> get;
  std::function<void(S&, const Value&)> set;
};

template <class T>
KeyCase Case(std::string key, Scope scope, T byDefault, T written,
             std::type_identity_t<std::function<T(const S&)>> get,
             std::type_identity_t<std::function<void(S&, T)>> set) {
  // The typed calls are wrapped to take and give the variant. T alone fixes the alternative; a
  // value of another type would make std::get throw std::bad_variant_access. The type_identity_t
  // in the parameters keeps the compiler from deducing T from the lambdas, which would fail
  // because a lambda is not itself a std::function.
  return {std::move(key), scope, byDefault, written, [get](const S& s) { return Value(get(s)); },
          [set](S& s, const Value& v) { set(s, std::get<T>(v)); }};
}

// An operation pair that takes an owner (car or trailer) and a part or slot id from a holder.
template <class T, class Get, class Set, class Holder>
KeyCase ById(std::string key, Scope scope, T byDefault, T written, Get get, Set set, int owner,
             Holder S::*holder, int Holder::*id) {
  // The id is looked up in the controller's own holder at each call, not when the table is built,
  // so a row follows the id that the controller has at that moment. The lambdas capture the member
  // pointers by value and so remain usable after this function returns.
  return {std::move(key), scope, byDefault, written,
          [=](const S& s) { return Value((s.*get)(owner, (s.*holder).*id)); },
          [=](S& s, const Value& v) { (s.*set)(owner, (s.*holder).*id, std::get<T>(v)); }};
}

// Car and trailer numbers differ, so a key built with the wrong owner would not match. The car
// must not be 0, because car 0 starts unlocked and the table expects a default of 1 for its price.
constexpr int kCar = 3;
constexpr int kTrailer = 4;

// What the table depends on: the current car's skin and template fields, the character's skin.
struct Sample {
  // All zeros is also the right sample for a world with no car and no character: the keys are then
  // those of skin 0, and the defaults a car would supply are 0.
  int carSkin = 0;
  int characterSkin = 0;
  int rodaPadrao = 0;
  int tamanhoPneu = 0;
  int roncoInicial = 0;
  float posRodaFrenteInit = 0;
  float posRodaTrasInit = 0;
};

const Color kRed(1, 0, 0, 1);
const Color kWhite(1, 1, 1, 1);
const Color kClear(0, 0, 0, 0);
// Four different channels, none of them 0 or 1, so channels that were swapped or dropped would
// show when the colour is read back.
const Color kPaint(0.1f, 0.2f, 0.3f, 0.4f);

// Every key of the store, with its type (the alternative of the values) and its default on a
// fresh device. Car keys are prefix + car + "_" + skin; trailer keys prefix + trailer.
std::vector<KeyCase> EveryKey(const Sample& x) {
  // With car 3 and skin 2 this is "3_2", which gives "roda_carro3_2", or "FrontCamber_3_2" where
  // the prefix brings its own underscore.
  const std::string c = std::to_string(kCar) + "_" + std::to_string(x.carSkin);
  const std::string t = std::to_string(kTrailer);
  const Scope car = Scope::CarSkin;
  const Scope fixed = Scope::Fixed;
  using P = S::Peca;
  using CP = S::CoresPeca;
  using CS = S::CoresSom;
  using PC = S::PecaCarretinha;
  using CPC = S::CoresPecaCarretinha;
  const auto peca = &S::pecaCarro;
  const auto cores = &S::coresPeca;
  // The trailer texture rows use this holder too; what separates them from the car rows is the
  // operation called and the key, not the id.
  const auto som = &S::coresSom;
  const auto pecaC = &S::pecaCarretinha;
  const auto coresC = &S::coresPecaCarretinha;
  // The texts are compared letter by letter, including case: "corCarro" and "CorCarro_Metallic"
  // begin differently. Making the spelling uniform would mean that values already stored are no
  // longer found. The same slot id can serve several operations, as the car slot does for colour,
  // metallic and smoothness, each with its own key.
  return {
      // Whole-number parts.
      ById<int>("roda_carro" + c, car, x.rodaPadrao, 11, &S::GetPeca, &S::SetPeca, kCar, peca, &P::roda),
      ById<int>("som_carro" + c, car, 0, 12, &S::GetPeca, &S::SetPeca, kCar, peca, &P::somPortaMala),
      ById<int>("somPorta_carro" + c, car, 0, 13, &S::GetPeca, &S::SetPeca, kCar, peca, &P::forroPorta),
      ById<int>("RoncoCarro" + c, car, x.roncoInicial, 14, &S::GetPeca, &S::SetPeca, kCar, peca, &P::ronco),
      ById<int>("TamanhoRoda" + c, car, x.tamanhoPneu, 15, &S::GetPeca, &S::SetPeca, kCar, peca, &P::tamanhoRoda),
      // Fractional parts.
      ById<float>("TamanhoAroRodaCarro" + c, car, 0.0f, 0.25f, &S::GetPecaFloat, &S::SetPecaFloat, kCar, peca,
                  &P::tamanhoAro),
      ById<float>("OffsetRodaDianteira" + c, car, x.posRodaFrenteInit, 0.5f, &S::GetPecaFloat, &S::SetPecaFloat, kCar,
                  peca, &P::offSetRoda_Dianteira),
      ById<float>("OffsetRodaTraseira" + c, car, x.posRodaTrasInit, -0.5f, &S::GetPecaFloat, &S::SetPecaFloat, kCar,
                  peca, &P::offSetRoda_Traseira),
      ById<float>("FrontSuspensionsDistance_" + c, car, 0.3f, 0.1f, &S::GetPecaFloat, &S::SetPecaFloat, kCar, peca,
                  &P::suspensaoFrente),
      ById<float>("RearSuspensionsDistance_" + c, car, 0.3f, 0.2f, &S::GetPecaFloat, &S::SetPecaFloat, kCar, peca,
                  &P::suspensaoTras),
      ById<float>("FrontCamber_" + c, car, 0.0f, -4.0f, &S::GetPecaFloat, &S::SetPecaFloat, kCar, peca,
                  &P::cambagemFrente),
      ById<float>("RearCamber_" + c, car, 0.0f, 3.0f, &S::GetPecaFloat, &S::SetPecaFloat, kCar, peca,
                  &P::cambagemTras),
      ById<float>("TalaRoda_" + c, car, 0.0f, 0.75f, &S::GetPecaFloat, &S::SetPecaFloat, kCar, peca, &P::talaRoda),
      // On-off parts.
      ById<bool>("Neoncarro" + c, car, false, true, &S::GetPecaBool, &S::SetPecaBoll, kCar, peca, &P::neon),
      ById<bool>("LedSomcarro" + c, car, false, true, &S::GetPecaBool, &S::SetPecaBoll, kCar, peca, &P::ledSom),
      // Colours.
      ById<Color>("corCarro" + c, car, kRed, kPaint, &S::GetCor, &S::SetCor, kCar, cores, &CP::carro),
      ById<Color>("corRoda" + c, car, kWhite, kPaint, &S::GetCor, &S::SetCor, kCar, cores, &CP::roda),
      ById<Color>("corVidro" + c, car, kClear, kPaint, &S::GetCor, &S::SetCor, kCar, cores, &CP::vidro),
      ById<Color>("corFarol" + c, car, kWhite, kPaint, &S::GetCor, &S::SetCor, kCar, cores, &CP::farol),
      ById<Color>("CorLedSomCarro" + c, car, kRed, kPaint, &S::GetCor, &S::SetCor, kCar, cores, &CP::ledSom),
      ById<Color>("CorNeonCarro" + c, car, kRed, kPaint, &S::GetCor, &S::SetCor, kCar, cores, &CP::neon),
      // Paint finish and glass tint.
      ById<float>("CorCarro_Metallic" + c, car, 0.3f, 0.9f, &S::GetMetalic, &S::SetMetalic, kCar, cores, &CP::carro),
      ById<float>("CorRoda_Metallic" + c, car, 0.0f, 0.8f, &S::GetMetalic, &S::SetMetalic, kCar, cores, &CP::roda),
      ById<float>("CorCarro_Glossines" + c, car, 1.0f, 0.7f, &S::GetSmoothnes, &S::SetSmoothnes, kCar, cores,
                  &CP::carro),
      ById<float>("CorRoda_Glossiness" + c, car, 0.0f, 0.6f, &S::GetSmoothnes, &S::SetSmoothnes, kCar, cores,
                  &CP::roda),
      Case<float>("alfa_" + c, car, 0.5f, 0.85f, [](const S& s) { return s.GetAlfaVidro(kCar); },
                  [](S& s, float v) { s.SetAlfaVidro(kCar, v); }),
      // Sound-system textures.
      ById<int>("TexturaCaixaSomCarro" + c, car, 5, 21, &S::GetTexturaSom, &S::SetTexturaSom, kCar, som,
                &CS::corCaixa),
      ById<int>("TexturaCornetaSomCarro" + c, car, 4, 22, &S::GetTexturaSom, &S::SetTexturaSom, kCar, som,
                &CS::corCorneta),
      ById<int>("TexturaTwisterSomCarro" + c, car, 3, 23, &S::GetTexturaSom, &S::SetTexturaSom, kCar, som,
                &CS::corTwister),
      ById<int>("TexturaAltoFalanteCarro" + c, car, 0, 24, &S::GetTexturaSom, &S::SetTexturaSom, kCar, som,
                &CS::AltoFalante),
      // Trailer: no skin, whatever the car's.
      ById<int>("roda_carretinha" + t, fixed, 0, 31, &S::GetPecaCarretinha, &S::SetPecaCarretinha, kTrailer, pecaC,
                &PC::roda),
      ById<int>("som_carretinha" + t, fixed, 0, 32, &S::GetPecaCarretinha, &S::SetPecaCarretinha, kTrailer, pecaC,
                &PC::som),
      ById<float>("TamanhoAroRodaCarretinha" + t, fixed, 0.0f, 0.4f, &S::GetPecaCarretinhaFloat,
                  &S::SetPecaCarretinhaFloat, kTrailer, pecaC, &PC::tamanhoAro),
      ById<bool>("LedSomCarretinha" + t, fixed, false, true, &S::GetPecaCarretinhaBoll, &S::SetPecaCarretinhaBoll,
                 kTrailer, pecaC, &PC::ledSom),
      ById<Color>("corRodaCarretinha" + t, fixed, kWhite, kPaint, &S::GetCorCarretinha, &S::SetCorCarretinha,
                  kTrailer, coresC, &CPC::roda),
      ById<Color>("CorLedSomCarretinha" + t, fixed, kRed, kPaint, &S::GetCorCarretinha, &S::SetCorCarretinha,
                  kTrailer, coresC, &CPC::ledSom),
      ById<float>("CorRoda_Metallic_Carretinha" + t, fixed, 0.5f, 0.1f, &S::GetMetalicCarretinha,
                  &S::SetMetalicCarretinha, kTrailer, coresC, &CPC::roda),
      ById<float>("CorRoda_Glossiness_Carretinha" + t, fixed, 0.5f, 0.2f, &S::GetSmoothnesCarretinha,
                  &S::SetSmoothnesCarretinha, kTrailer, coresC, &CPC::roda),
      ById<int>("TexturaCaixaSomCarretinha" + t, fixed, 5, 41, &S::GetTexturaSomCarretinha,
                &S::SetTexturaSomCarretinha, kTrailer, som, &CS::corCaixa),
      ById<int>("TexturaCornetaSomCarretinha" + t, fixed, 4, 42, &S::GetTexturaSomCarretinha,
                &S::SetTexturaSomCarretinha, kTrailer, som, &CS::corCorneta),
      ById<int>("TexturaTwisterSomCarretinha" + t, fixed, 3, 43, &S::GetTexturaSomCarretinha,
                &S::SetTexturaSomCarretinha, kTrailer, som, &CS::corTwister),
      ById<int>("TexturaAltoFalanteSomCarretinha" + t, fixed, 0, 44, &S::GetTexturaSomCarretinha,
                &S::SetTexturaSomCarretinha, kTrailer, som, &CS::AltoFalante),
      // Menu choices and unlock flags: car 3 and its skin 2 start locked.
      Case<int>("carro", fixed, 0, 7, [](const S& s) { return s.GetCarroEscolhido(); },
                [](S& s, int v) { s.SetCarroEscolhido(v); }),
      Case<int>("skinCarro3", fixed, 0, 2, [](const S& s) { return s.GetSkinCarro(kCar); },
                [](S& s, int v) { s.SetSkinCarro(kCar, v); }),
      Case<int>("carro_3", fixed, 1, 0, [](const S& s) { return s.GetPrecoCarro(kCar); },
                [](S& s, int v) { s.SetPrecoCarro(kCar, v); }),
      Case<int>("carro_3_Skin_2", fixed, 1, 0, [](const S& s) { return s.GetPrecoSkinCarro(kCar, 2); },
                [](S& s, int v) { s.SetPrecoSkinCarro(kCar, 2, v); }),
      // Character.
      Case<int>("SkinPersonagem_", fixed, 0, 3, [](const S& s) { return s.GetSkinPersonagem(); },
                [](S& s, int v) { s.SetSkinPersonagem(v); }),
      Case<int>("RoupaPersonagem_" + std::to_string(x.characterSkin), Scope::CharacterSkin, 0, 5,
                [](const S& s) { return s.GetRoupaPersonagem(); }, [](S& s, int v) { s.SetRoupaPersonagem(v); }),
      // Options.
      Case<int>("Qualidade", fixed, 2, 0, [](const S& s) { return s.GetQualidade(); },
                [](S& s, int v) { s.SetQualidade(v); }),
      Case<int>("Resolucao", fixed, 2, 3, [](const S& s) { return s.GetResolucao(); },
                [](S& s, int v) { s.SetResolucao(v); }),
      Case<int>("TipoControle", fixed, 0, 3, [](const S& s) { return s.GetControles(); },
                [](S& s, int v) { s.SetControles(v); }),
      Case<int>("TipoAcelerador", fixed, 0, 1, [](const S& s) { return s.GetAcelerador(); },
                [](S& s, int v) { s.SetAcelerador(v); }),
      Case<float>("VolumeRoncoCarro", fixed, 0.405f, 0.9f, [](const S& s) { return s.GetVolumeRoncoCarro(); },
                  [](S& s, float v) { s.SetVolumeRoncoCarro(v); }),
      Case<bool>("fpsShow", fixed, false, true, [](const S& s) { return s.GetFPSShow(); },
                 [](S& s, bool v) { s.SetShowFPS(v); }),
      Case<bool>("CambioManual", fixed, false, true, [](const S& s) { return s.GetCambioManual(); },
                 [](S& s, bool v) { s.SetCambioManual(v); }),
      Case<bool>("RetrovisoresRealista", fixed, false, true, [](const S& s) { return s.GetRetrovisoresRealistas(); },
                 [](S& s, bool v) { s.SetRetrovisoresRealistas(v); }),
      Case<bool>("SomRealista", fixed, false, true, [](const S& s) { return s.GetAltoFalanteRealista(); },
                 [](S& s, bool v) { s.SetAltoFalanteRealista(v); }),
      Case<int>("ModoGame", fixed, 0, 1, [](const S& s) { return s.GetModeGame(); },
                [](S& s, int v) { s.SetModeGame(v); }),
  };
}

// How each kind of value must sit in the preferences store.
void ExpectStoredAs(const engine::MemoryPrefsStore& prefs, const std::string& key, const Value& value) {
  struct {
    const engine::MemoryPrefsStore& prefs;
    const std::string& key;
    // The fallback is a number that cannot equal v, so a missing entry fails the check instead of
    // passing by chance.
    void operator()(int v) const { EXPECT_EQ(prefs.GetInt(key, v + 1), v); }
    void operator()(float v) const { EXPECT_EQ(prefs.GetFloat(key, v + 1), v); }
    // Booleans are stored as whole numbers; -1 stands for a missing entry here and matches neither
    // 1 nor 0.
    void operator()(bool v) const { EXPECT_EQ(prefs.GetInt(key, -1), v ? 1 : 0); }
    void operator()(const Color&) const {
      const std::string text = prefs.GetString(key);
      // 17 bytes of record become 24 characters with one "=". Just the form is checked here; the
      // channels are compared when the caller reads the colour back.
      EXPECT_EQ(text.size(), 24u);
      EXPECT_EQ(text.back(), '=');
    }
  } check{prefs, key};
  std::visit(check, value);
}

// The current car and character as the store sees them: components that hand their numbers to
// the store's context when they wake, as the game's car and character do when they become
// current. The fields carry the car's and the character's own names.
struct CarroDeTeste final : engine::Component {
  struct {
    int numSkin = 0;
  } carroSkin;
  struct {
    int rodaPadrao = 0;
    int tamanhoPneu = 0;
    float posRodaFrenteInit = 0.0f;
    float posRodaTrasInit = 0.0f;
  } rodas;
  struct {
    int roncoInicial = 0;
  } ronco;

  void Awake() override {
    // The context is given the component and a function that reads it, not the numbers themselves.
    // A field changed later is therefore seen by the next key or default, which the tests on skin
    // changes rely on.
    SaveContext::Current()->SetCarro(this, [](const engine::Component& atual) {
      // The cast is valid because the component registered together with this function is a
      // CarroDeTeste.
      const auto& c = static_cast<const CarroDeTeste&>(atual);
      // The car number stays 0 here even though the tests work with car 3: the keys take that
      // number from the call's argument and just the skin from the context.
      return CarroNoSave{.idCarro = 0,
                         .numSkin = c.carroSkin.numSkin,
                         .rodaPadrao = c.rodas.rodaPadrao,
                         .roncoInicial = c.ronco.roncoInicial,
                         .tamanhoPneu = c.rodas.tamanhoPneu,
                         .posRodaFrenteInit = c.rodas.posRodaFrenteInit,
                         .posRodaTrasInit = c.rodas.posRodaTrasInit};
    });
  }
};

// The character's counterpart of the car above. It supplies a single number, the skin that ends
// the clothes key.
struct PersonagemDeTeste final : engine::Component {
  struct {
    int numMeshSkinEscolhido = 0;
  } personagem;

  void Awake() override {
    SaveContext::Current()->SetPersonagem(this, [](const engine::Component& atual) {
      return static_cast<const PersonagemDeTeste&>(atual).personagem.numMeshSkinEscolhido;
    });
  }
};

class SaveControllerTest : public ::testing::Test {
 protected:
  SaveControllerTest() {
    auto owned = std::make_unique<RecordingPrefs>();
    // The world takes ownership on the next line, so the plain pointer is taken first. The store
    // is installed before the controller is created, so the controller never meets another one.
    prefs = owned.get();
    world.SetPrefs(std::move(owned));
    save = world.CreateGameObject("SaveController")->AddComponent<SaveController>();
  }

  // A current car and a current character with the sample's numbers.
  void AddCarAndCharacter(const Sample& x) {
    carro = world.CreateGameObject("Carro")->AddComponent<CarroDeTeste>();
    // Filled in after the component was added, which works because the context reads the fields at
    // each lookup.
    carro->carroSkin.numSkin = x.carSkin;
    carro->rodas.rodaPadrao = x.rodaPadrao;
    carro->rodas.tamanhoPneu = x.tamanhoPneu;
    carro->rodas.posRodaFrenteInit = x.posRodaFrenteInit;
    carro->rodas.posRodaTrasInit = x.posRodaTrasInit;
    carro->ronco.roncoInicial = x.roncoInicial;
    personagem = world.CreateGameObject("Personagem")->AddComponent<PersonagemDeTeste>();
    personagem->personagem.numMeshSkinEscolhido = x.characterSkin;
  }

  void ExpectEveryKey(const Sample& x) {
    for (const KeyCase& c : EveryKey(x)) {
      SCOPED_TRACE(c.key);
      // The records are emptied before each half, so what they hold afterwards comes from that
      // single read or write.
      prefs->Forget();
      EXPECT_EQ(c.get(*save), c.byDefault);
      EXPECT_TRUE(prefs->written.empty());
      // The key may be read more than once, for example to ask whether it exists and then to fetch
      // it, but no other key may be touched.
      for (const std::string& key : prefs->read) EXPECT_EQ(key, c.key);

      prefs->Forget();
      c.set(*save, c.written);
      // Comparing the whole list catches a second key written alongside, and also the same key
      // written twice.
      EXPECT_EQ(prefs->written, std::vector<std::string>{c.key});
      // Looks at the inner store directly, so the checks themselves leave no record.
      ExpectStoredAs(prefs->inner, c.key, c.written);
      EXPECT_EQ(c.get(*save), c.written);
    }
  }

  engine::World world;
  RecordingPrefs* prefs = nullptr;
  SaveController* save = nullptr;
  CarroDeTeste* carro = nullptr;
  PersonagemDeTeste* personagem = nullptr;
};

// The whole numbers all differ and none is 0, so a default taken from the wrong field would show.
// The two offsets are 1/8 and -1/16, which a float holds exactly.
const Sample kSample{.carSkin = 2,
                     .characterSkin = 1,
                     .rodaPadrao = 7,
                     .tamanhoPneu = 4,
                     .roncoInicial = 3,
                     .posRodaFrenteInit = 0.125f,
                     .posRodaTrasInit = -0.0625f};

TEST_F(SaveControllerTest, EveryKeyHasItsTextTypeAndDefault) {
  AddCarAndCharacter(kSample);
  ExpectEveryKey(kSample);
}

// A menu with no car shown, or a scene with no character, still reads and writes: skin 0's keys,
// and 0 for the defaults the car would give.
TEST_F(SaveControllerTest, WithoutCarOrCharacterKeysAreThoseOfSkinZero) {
  // Confirms the starting point: with nothing registered, the context itself answers 0 for both
  // skins.
  ASSERT_EQ(SaveContext::Current()->Carro().numSkin, 0);
  ASSERT_EQ(SaveContext::Current()->SkinPersonagem(), 0);
  ExpectEveryKey(Sample{});
}

// Every car key belongs to the skin current at the call; nothing else does.
TEST_F(SaveControllerTest, ValuesFollowTheSkinCurrentAtTheCall) {
  AddCarAndCharacter(kSample);
  for (const KeyCase& c : EveryKey(kSample)) {
    SCOPED_TRACE(c.key);
    c.set(*save, c.written);

    // The value was written under skin 2 and is now read under skin 5. For the wheel part the key
    // changes from "roda_carro3_2" to "roda_carro3_5", where nothing is stored, so the default of
    // 7 returns.
    carro->carroSkin.numSkin = 5;
    personagem->personagem.numMeshSkinEscolhido = 2;
    prefs->Forget();
    const Value elsewhere = c.get(*save);
    if (c.scope == Scope::Fixed) {
      EXPECT_EQ(elsewhere, c.written);
      // The last key read is the one the value came from; an earlier entry may be a mere check
      // that the key exists.
      EXPECT_EQ(prefs->read.back(), c.key);
    } else {
      EXPECT_EQ(elsewhere, c.byDefault);
      EXPECT_NE(prefs->read.back(), c.key);
    }

    // Back at the first skin the written value must still be there, so reading under another skin
    // has changed nothing.
    carro->carroSkin.numSkin = kSample.carSkin;
    personagem->personagem.numMeshSkinEscolhido = kSample.characterSkin;
    EXPECT_EQ(c.get(*save), c.written);
  }
}

TEST_F(SaveControllerTest, ClothesKeyFollowsTheCharacterSkin) {
  AddCarAndCharacter(kSample);
  personagem->personagem.numMeshSkinEscolhido = 1;
  save->SetRoupaPersonagem(3);
  // The records are not emptied first, so this also shows that creating the controller, the car
  // and the character writes nothing.
  EXPECT_EQ(prefs->written, std::vector<std::string>{"RoupaPersonagem_1"});

  personagem->personagem.numMeshSkinEscolhido = 2;
  prefs->Forget();
  EXPECT_EQ(save->GetRoupaPersonagem(), 0);
  EXPECT_EQ(prefs->read, std::vector<std::string>{"RoupaPersonagem_2"});

  // Skin 2 had no clothes stored and read 0; returning to skin 1 finds the 3 again, since the two
  // skins have separate entries.
  personagem->personagem.numMeshSkinEscolhido = 1;
  EXPECT_EQ(save->GetRoupaPersonagem(), 3);
}

// The wheel-size change moves rodas.tamanhoPneu, so an absent size key must read the new value.
TEST_F(SaveControllerTest, CarDefaultsAreReadAtTheCall) {
  AddCarAndCharacter(kSample);
  // No key is stored in this test, so each read falls through to the car. The numbers are changed
  // after the car registered, and a copy made at that time would still give 7, 4 and 3 here.
  carro->rodas.rodaPadrao = 17;
  carro->rodas.tamanhoPneu = 8;
  carro->ronco.roncoInicial = 6;
  carro->rodas.posRodaFrenteInit = 0.75f;
  carro->rodas.posRodaTrasInit = -0.25f;
  EXPECT_EQ(save->GetPeca(kCar, save->pecaCarro.roda), 17);
  EXPECT_EQ(save->GetPeca(kCar, save->pecaCarro.tamanhoRoda), 8);
  EXPECT_EQ(save->GetPeca(kCar, save->pecaCarro.ronco), 6);
  EXPECT_EQ(save->GetPecaFloat(kCar, save->pecaCarro.offSetRoda_Dianteira), 0.75f);
  EXPECT_EQ(save->GetPecaFloat(kCar, save->pecaCarro.offSetRoda_Traseira), -0.25f);
}

TEST_F(SaveControllerTest, NumbersInKeysAreDecimalWithoutPadding) {
  AddCarAndCharacter(kSample);
  // The skin is set on the current car and the owner is passed in the call, so car 120 with skin
  // 10 gives "roda_carro120_10". A minus sign is kept as it is, down to the smallest int. The
  // trailer row runs with skin 5, which must not appear in its key.
  const struct {
    int skin;
    std::function<void(S&)> set;
    std::string key;
  } cases[] = {
      {0, [](S& s) { s.SetPeca(1, s.pecaCarro.roda, 1); }, "roda_carro1_0"},
      {0, [](S& s) { s.SetPeca(1, s.pecaCarro.somPortaMala, 1); }, "som_carro1_0"},
      {0, [](S& s) { s.SetPeca(1, s.pecaCarro.forroPorta, 1); }, "somPorta_carro1_0"},
      {1, [](S& s) { s.SetPecaFloat(3, s.pecaCarro.cambagemFrente, 1); }, "FrontCamber_3_1"},
      {10, [](S& s) { s.SetPeca(120, s.pecaCarro.roda, 1); }, "roda_carro120_10"},
      {-3, [](S& s) { s.SetPeca(-7, s.pecaCarro.roda, 1); }, "roda_carro-7_-3"},
      {INT_MIN, [](S& s) { s.SetPeca(INT_MAX, s.pecaCarro.roda, 1); }, "roda_carro2147483647_-2147483648"},
      {5, [](S& s) { s.SetPecaCarretinha(0, s.pecaCarretinha.roda, 1); }, "roda_carretinha0"},
      {0, [](S& s) { s.SetSkinCarro(12, 1); }, "skinCarro12"},
      {0, [](S& s) { s.SetPrecoCarro(12, 0); }, "carro_12"},
      {0, [](S& s) { s.SetPrecoSkinCarro(12, 2, 0); }, "carro_12_Skin_2"},
      {0, [](S& s) { s.SetPrecoSkinCarro(INT_MIN, INT_MIN, 0); }, "carro_-2147483648_Skin_-2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    carro->carroSkin.numSkin = c.skin;
    prefs->Forget();
    c.set(*save);
    EXPECT_EQ(prefs->written, std::vector<std::string>{c.key});
  }
}

// Ids the operation does not serve (including ids of its own holder that belong to another
// operation) read the fallback and touch no key at all.
TEST_F(SaveControllerTest, UnmatchedIdsReadTheFallbackAndWriteNothing) {
  AddCarAndCharacter(kSample);
  // The fallback belongs to the operation and not to the slot: an unknown colour id reads as
  // white, though the glass slot has clear as its own default. The ids also show that a part is
  // served just by the operations of its type, so neon, an on-off part, gives 0 when asked for as
  // a whole number.
  const struct {
    const char* what;
    Value fallback;
    std::function<Value(const S&)> get;
    std::function<void(S&)> set;
  } cases[] = {
      {"GetPeca 99", 0, [](const S& s) { return Value(s.GetPeca(kCar, 99)); },
       [](S& s) { s.SetPeca(kCar, 99, 1); }},
      {"GetPeca neon, an on-off part", 0, [](const S& s) { return Value(s.GetPeca(kCar, s.pecaCarro.neon)); },
       [](S& s) { s.SetPeca(kCar, s.pecaCarro.neon, 1); }},
      {"GetPeca tamanhoAro, a fractional part", 0,
       [](const S& s) { return Value(s.GetPeca(kCar, s.pecaCarro.tamanhoAro)); },
       [](S& s) { s.SetPeca(kCar, s.pecaCarro.tamanhoAro, 1); }},
      {"GetPecaFloat neon", 0.0f, [](const S& s) { return Value(s.GetPecaFloat(kCar, s.pecaCarro.neon)); },
       [](S& s) { s.SetPecaFloat(kCar, s.pecaCarro.neon, 1); }},
      {"GetPecaFloat ronco", 0.0f, [](const S& s) { return Value(s.GetPecaFloat(kCar, s.pecaCarro.ronco)); },
       [](S& s) { s.SetPecaFloat(kCar, s.pecaCarro.ronco, 1); }},
      {"GetPecaBool roda", false, [](const S& s) { return Value(s.GetPecaBool(kCar, s.pecaCarro.roda)); },
       [](S& s) { s.SetPecaBoll(kCar, s.pecaCarro.roda, true); }},
      {"GetCor 99", kWhite, [](const S& s) { return Value(s.GetCor(kCar, 99)); },
       [](S& s) { s.SetCor(kCar, 99, kRed); }},
      {"GetMetalic vidro", 0.0f, [](const S& s) { return Value(s.GetMetalic(kCar, s.coresPeca.vidro)); },
       [](S& s) { s.SetMetalic(kCar, s.coresPeca.vidro, 1); }},
      {"GetSmoothnes farol", 0.0f, [](const S& s) { return Value(s.GetSmoothnes(kCar, s.coresPeca.farol)); },
       [](S& s) { s.SetSmoothnes(kCar, s.coresPeca.farol, 1); }},
      {"GetTexturaSom 99", 0, [](const S& s) { return Value(s.GetTexturaSom(kCar, 99)); },
       [](S& s) { s.SetTexturaSom(kCar, 99, 1); }},
      {"GetPecaCarretinha tamanhoRoda", 0,
       [](const S& s) { return Value(s.GetPecaCarretinha(kTrailer, s.pecaCarretinha.tamanhoRoda)); },
       [](S& s) { s.SetPecaCarretinha(kTrailer, s.pecaCarretinha.tamanhoRoda, 1); }},
      {"GetPecaCarretinha ledSom", 0,
       [](const S& s) { return Value(s.GetPecaCarretinha(kTrailer, s.pecaCarretinha.ledSom)); },
       [](S& s) { s.SetPecaCarretinha(kTrailer, s.pecaCarretinha.ledSom, 1); }},
      {"GetPecaCarretinhaFloat roda", 0.0f,
       [](const S& s) { return Value(s.GetPecaCarretinhaFloat(kTrailer, s.pecaCarretinha.roda)); },
       [](S& s) { s.SetPecaCarretinhaFloat(kTrailer, s.pecaCarretinha.roda, 1); }},
      {"GetPecaCarretinhaBoll som", false,
       [](const S& s) { return Value(s.GetPecaCarretinhaBoll(kTrailer, s.pecaCarretinha.som)); },
       [](S& s) { s.SetPecaCarretinhaBoll(kTrailer, s.pecaCarretinha.som, true); }},
      {"GetCorCarretinha tamanhoAro", kWhite,
       [](const S& s) { return Value(s.GetCorCarretinha(kTrailer, s.coresPecaCarretinha.tamanhoAro)); },
       [](S& s) { s.SetCorCarretinha(kTrailer, s.coresPecaCarretinha.tamanhoAro, kRed); }},
      {"GetCorCarretinha tamanhoRoda", kWhite,
       [](const S& s) { return Value(s.GetCorCarretinha(kTrailer, s.coresPecaCarretinha.tamanhoRoda)); },
       [](S& s) { s.SetCorCarretinha(kTrailer, s.coresPecaCarretinha.tamanhoRoda, kRed); }},
      {"GetMetalicCarretinha ledSom", 0.0f,
       [](const S& s) { return Value(s.GetMetalicCarretinha(kTrailer, s.coresPecaCarretinha.ledSom)); },
       [](S& s) { s.SetMetalicCarretinha(kTrailer, s.coresPecaCarretinha.ledSom, 1); }},
      {"GetSmoothnesCarretinha 99", 0.0f,
       [](const S& s) { return Value(s.GetSmoothnesCarretinha(kTrailer, 99)); },
       [](S& s) { s.SetSmoothnesCarretinha(kTrailer, 99, 1); }},
      {"GetTexturaSomCarretinha 99", 0,
       [](const S& s) { return Value(s.GetTexturaSomCarretinha(kTrailer, 99)); },
       [](S& s) { s.SetTexturaSomCarretinha(kTrailer, 99, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    prefs->Forget();
    EXPECT_EQ(c.get(*save), c.fallback);
    EXPECT_TRUE(prefs->read.empty());
    c.set(*save);
    // The records are not emptied between the two calls, so the empty write list also covers the
    // read before it.
    EXPECT_TRUE(prefs->read.empty());
    EXPECT_TRUE(prefs->written.empty());
  }
}

// The scene may give the holders other ids: dispatch compares with the holder's values, a Get
// takes the first matching row and a Set writes every one.
TEST_F(SaveControllerTest, DispatchUsesTheHoldersValues) {
  AddCarAndCharacter(kSample);
  // After this the wheel answers to 50. The write to id 0 matches no whole-number part and is
  // dropped, which leaves one key in the record.
  save->pecaCarro.roda = 50;
  prefs->Forget();
  save->SetPeca(kCar, 50, 8);
  save->SetPeca(kCar, 0, 9);
  EXPECT_EQ(prefs->written, std::vector<std::string>{"roda_carro3_2"});
  EXPECT_EQ(save->GetPeca(kCar, 50), 8);

  // Two slots now share an id, so one write goes to both keys, in the order in which they are
  // compared.
  save->coresSom.corCorneta = save->coresSom.corCaixa;
  prefs->Forget();
  save->SetTexturaSom(kCar, save->coresSom.corCaixa, 9);
  EXPECT_EQ(prefs->written, (std::vector<std::string>{"TexturaCaixaSomCarro3_2", "TexturaCornetaSomCarro3_2"}));
  // The second key gets a different number, so that reading 9 proves the value came from the
  // first.
  ASSERT_TRUE(prefs->inner.SetInt("TexturaCornetaSomCarro3_2", 1));
  EXPECT_EQ(save->GetTexturaSom(kCar, save->coresSom.corCaixa), 9);
}

// 1 means locked and 0 unlocked. Skin 0 is free for a car that is itself locked, such as car 5,
// while skin 1 of car 0 is not.
TEST_F(SaveControllerTest, OnlyCarZeroAndSkinZeroStartUnlocked) {
  EXPECT_EQ(save->GetPrecoCarro(0), 0);
  EXPECT_EQ(save->GetPrecoCarro(6), 1);
  EXPECT_EQ(save->GetPrecoSkinCarro(5, 0), 0);
  EXPECT_EQ(save->GetPrecoSkinCarro(5, 2), 1);
  EXPECT_EQ(save->GetPrecoSkinCarro(0, 1), 1);

  // Unlocking writes 0 under this car's own key, so car 6 keeps its default of 1.
  save->SetPrecoCarro(5, 0);
  EXPECT_EQ(save->GetPrecoCarro(5), 0);
  EXPECT_EQ(save->GetPrecoCarro(6), 1);
}

// A stored colour that cannot be read gives clear, not the slot's default.
TEST_F(SaveControllerTest, CorruptColourReadsAsClear) {
  AddCarAndCharacter(kSample);
  // Put straight into the inner store, because the controller's own setter would write a proper
  // record. The slot's default is red, which keeps a clear result apart from a fall back to the
  // default.
  ASSERT_TRUE(prefs->inner.SetString("corCarro3_2", ""));
  engine::LogCapture log;
  EXPECT_EQ(save->GetCor(kCar, save->coresPeca.carro), kClear);
  EXPECT_TRUE(log.Contains("Corrupt preference file for corCarro3_2"));
}

// A damaged store can hold infinities (and a foreign one NaN): they read as absent.
TEST_F(SaveControllerTest, NonFiniteStoredValuesReadAsTheirDefault) {
  AddCarAndCharacter(kSample);
  const float inf = std::numeric_limits<float>::infinity();
  // The defaults to return come from three places: a fixed 0.3, the current car's own offset and
  // the volume's 0.405. Minus infinity is treated in the same way as infinity.
  ASSERT_TRUE(prefs->inner.SetFloat("FrontSuspensionsDistance_3_2", inf));
  ASSERT_TRUE(prefs->inner.SetFloat("OffsetRodaDianteira3_2", -inf));
  ASSERT_TRUE(prefs->inner.SetFloat("VolumeRoncoCarro", inf));
  // One channel that is not finite is enough to reject the whole colour. Since the record itself
  // is readable, the result is the slot's default of white and not the clear that an unreadable
  // record gives.
  ASSERT_TRUE(PrefsArrayStore::SetColor("corRoda3_2", engine::Color(inf, 0, 0, 1)));
  EXPECT_FLOAT_EQ(save->GetPecaFloat(kCar, save->pecaCarro.suspensaoFrente), 0.3f);
  EXPECT_FLOAT_EQ(save->GetPecaFloat(kCar, save->pecaCarro.offSetRoda_Dianteira), kSample.posRodaFrenteInit);
  EXPECT_FLOAT_EQ(save->GetVolumeRoncoCarro(), 0.405f);
  EXPECT_EQ(save->GetCor(kCar, save->coresPeca.roda), engine::Color(1, 1, 1, 1));
}

// A full disk is not the caller's problem: no Set throws, and nothing half-written is left.
TEST_F(SaveControllerTest, RefusedWritesAreIgnored) {
  AddCarAndCharacter(kSample);
  engine::LogCapture log;  // the store's own refusal lines
  // Switched on after the car and character are set up and before the first write, so none of the
  // keys has an earlier value and each must still read as its default.
  prefs->inner.SetRefuseWrites(true);
  for (const KeyCase& c : EveryKey(kSample)) {
    SCOPED_TRACE(c.key);
    EXPECT_NO_THROW(c.set(*save, c.written));
    EXPECT_FALSE(prefs->inner.HasKey(c.key));
    EXPECT_EQ(c.get(*save), c.byDefault);
  }
}

// These numbers are written to the store by the options screen and read back: they are the format.
TEST_F(SaveControllerTest, ModeIdsKeepTheirStoredNumbers) {
  // Default-made objects, so the numbers checked are the ones the types give themselves.
  // Renumbering would turn a choice already stored into another: a stored 3 has to go on meaning
  // the joystick.
  const S::Controles controles;
  const S::Acelerador acelerador;
  const S::ModoGame modo;
  EXPECT_EQ((std::vector<int>{controles.seta, controles.volante, controles.acelerometro, controles.joystick}),
            (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ((std::vector<int>{acelerador.aceleradorNormal, acelerador.aceleradorSlide}), (std::vector<int>{0, 1}));
  EXPECT_EQ((std::vector<int>{modo.carreira, modo.liberadoTudo}), (std::vector<int>{0, 1}));
}

TEST_F(SaveControllerTest, StartCachesTheStoredGameMode) {
  ASSERT_TRUE(prefs->inner.SetInt("ModoGame", 1));
  S* late = world.CreateGameObject("OutroSave")->AddComponent<SaveController>();
  // Still 0 although 1 is already stored: the value is fetched when the component starts, during
  // the first step, and not when it is added. Code that runs before that step must not rely on
  // this field.
  EXPECT_EQ(late->_modoGame, 0);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(late->_modoGame, 1);
}

TEST_F(SaveControllerTest, KeysWrittenOutsideTheStoreHaveOneSpelling) {
  EXPECT_EQ(GetTipoAds(), "");
  EXPECT_EQ(GetNumPlayerMusica(), 0);
  // These entries go through free functions and not the controller, so the raw key and value are
  // checked in the inner store before they are read back.
  SetTipoAds(kTipoAdsSkin);
  SetNumPlayerMusica(2);
  EXPECT_EQ(prefs->inner.GetString("tipoAds"), "skin");
  EXPECT_EQ(prefs->inner.GetInt("numPlayerMusica", -1), 2);
  EXPECT_EQ(GetTipoAds(), "skin");
  EXPECT_EQ(GetNumPlayerMusica(), 2);
  EXPECT_EQ(kTipoAdsCarro, "carro");
}

// ---- Instance ---------------------------------------------------------------------------------

class SaveControllerInstanceTest : public ::testing::Test {
 protected:
  SaveControllerInstanceTest() {
    // The functions run when their scene is loaded, so each load of either scene makes a
    // controller of its own.
    for (const char* scene : {"Menu", "Mapa"})
      world.RegisterScene(scene, [this](engine::Scene&) {
        world.CreateGameObject("SaveController")->AddComponent<SaveController>();
      });
    // Holds an object but no controller, so a lookup here searches a scene with something in it
    // and still finds none.
    world.RegisterScene("Vazia", [this](engine::Scene&) { world.CreateGameObject("Nada"); });
  }

  // A null result becomes the text "none", so a failed lookup shows up as a wrong name instead of
  // a crash.
  static std::string SceneOf(const SaveController* save) {
    return save ? save->gameObject().GetScene()->Name() : "none";
  }

  engine::World world;
};

TEST_F(SaveControllerInstanceTest, FindsTheStoreOfTheSceneLoadedNow) {
  ASSERT_TRUE(world.LoadScene("Menu"));
  // Held as a Ref and not as a plain pointer, because it is tested after its object is gone; it
  // then converts to false, where a pointer would dangle.
  const engine::Ref<SaveController> menu = SaveController::Instance();
  EXPECT_EQ(SceneOf(menu.Get()), "Menu");

  ASSERT_TRUE(world.LoadScene("Mapa"));
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(menu);
  // The controller found earlier died with its scene, so the lookup has to search again and not
  // hand back the one it remembered.
  EXPECT_EQ(SceneOf(SaveController::Instance()), "Mapa");
}

TEST_F(SaveControllerInstanceTest, SceneWithoutAStoreGivesNullAndCreatesNone) {
  ASSERT_TRUE(world.LoadScene("Menu"));
  // A successful lookup first, so that the later null also proves the remembered controller was
  // dropped along with its scene.
  ASSERT_NE(SaveController::Instance(), nullptr);
  ASSERT_TRUE(world.LoadScene("Vazia"));
  EXPECT_EQ(SaveController::Instance(), nullptr);
  // A plain search confirms that asking for the instance did not add a controller to the scene.
  EXPECT_EQ(world.FindObjectOfType<SaveController>(), nullptr);
}

// Found once, the store stays the one returned while it lives, even when a search would now find
// another first (the untitled start scene is searched before the menu).
TEST_F(SaveControllerInstanceTest, KeepsTheStoreItFoundWhileItLives) {
  // Loaded additively so that the untitled start scene stays open beside it. A controller added
  // there later comes first in a search, which is what could displace the one already found.
  ASSERT_TRUE(world.LoadScene("Menu", engine::LoadSceneMode::Additive));
  SaveController* menu = SaveController::Instance();
  ASSERT_EQ(SceneOf(menu), "Menu");
  world.CreateGameObject("OutroSave")->AddComponent<SaveController>();
  // Makes sure the test has its point: a fresh search really does give the other controller, so
  // the next check passes only if the first one was remembered.
  ASSERT_EQ(SceneOf(world.FindObjectOfType<SaveController>()), "Untitled");
  EXPECT_EQ(SaveController::Instance(), menu);

  world.Destroy(&menu->gameObject());
  // Destruction is deferred, so it is carried out here. After that the remembered controller is
  // gone and the lookup falls to the one in the start scene.
  world.FlushDestroyed();
  EXPECT_EQ(SceneOf(SaveController::Instance()), "Untitled");
}

}  // namespace
}  // namespace game
