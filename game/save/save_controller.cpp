/*
 * Translates each setting into a key of the preferences store and back. An operation with a part
 * or slot id builds a small table of rows from the id holders, finds the row with that id, and
 * makes the key from the row's prefix plus the car and skin, or plus the trailer's number. Calls
 * that take a car number go through Atual to a ChavesDoCarro, which does the lookup. Read and
 * Write then reach the store, and a float or colour that is not finite reads as its default. The
 * key texts are the saved format: changing one loses sight of the values stored under it.
 */
#include "game/save/save_controller.hpp"

#include <array>
#include <cmath>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "game/save/prefs_array_store.hpp"
#include "game/save/save_context.hpp"

namespace game {
namespace {

// Keys with one value each (no part, car or trailer in them).
constexpr std::string_view kCarroEscolhido = "carro";
// Car 3 is stored under "skinCarro3".
constexpr std::string_view kSkinCarro = "skinCarro";       // + car
constexpr std::string_view kPrecoCarro = "carro_";         // + car
// Car 3 has its own flag under "carro_3" and that of its skin 2 under "carro_3_Skin_2", so the two
// kinds share a beginning but not a key.
constexpr std::string_view kPrecoSkin = "_Skin_";          // kPrecoCarro + car + this + skin
// Used whole in spite of its final "_": there is one character skin for the game, and nothing is
// appended.
constexpr std::string_view kSkinPersonagem = "SkinPersonagem_";
constexpr std::string_view kRoupaPersonagem = "RoupaPersonagem_";  // + character skin
// Car 3 in skin 1 gives "alfa_3_1".
constexpr std::string_view kAlfaVidro = "alfa_";           // + car + "_" + skin
constexpr std::string_view kQualidade = "Qualidade";
constexpr std::string_view kResolucao = "Resolucao";
constexpr std::string_view kControles = "TipoControle";
constexpr std::string_view kAcelerador = "TipoAcelerador";
constexpr std::string_view kVolumeRoncoCarro = "VolumeRoncoCarro";
constexpr std::string_view kFpsShow = "fpsShow";
constexpr std::string_view kCambioManual = "CambioManual";
// The stored text has no final "s", unlike the constant. Saved options are found by the text, so
// it has to stay this way.
constexpr std::string_view kRetrovisoresRealistas = "RetrovisoresRealista";
constexpr std::string_view kAltoFalanteRealista = "SomRealista";
constexpr std::string_view kModoGame = "ModoGame";

// Decimal, no leading zeros, "-" only when negative. Keys are built on every call, so no streams.
void AppendNumber(std::string& key, int number) {
  // For a 32-bit int digits10 is 9, so this is 11 places, just what -2147483648 takes.
  char digits[std::numeric_limits<int>::digits10 + 2];  // every digit of INT_MIN and its sign
  char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  // to_chars writes no terminating zero, so the length comes from the end pointer it returned.
  key.append(digits, static_cast<std::size_t>(end - digits));
}

// The most characters one number can add to a key, reserved up front so that the key does not have
// to grow while it is built.
constexpr std::size_t kNumberRoom = std::numeric_limits<int>::digits10 + 2;

// Nothing stands between prefix and number: "roda_carretinha" and 2 give "roda_carretinha2".
std::string NumberedKey(std::string_view prefix, int number) {
  std::string key;
  key.reserve(prefix.size() + kNumberRoom);
  key.append(prefix);
  AppendNumber(key, number);
  return key;
}

// The separator keeps pairs of numbers apart: without it car 1 with skin 12 and car 11 with skin 2
// would both end in "112".
std::string NumberedKey(std::string_view prefix, int first, std::string_view separator, int second) {
  std::string key;
  key.reserve(prefix.size() + separator.size() + 2 * kNumberRoom);
  key.append(prefix);
  AppendNumber(key, first);
  key.append(separator);
  AppendNumber(key, second);
  return key;
}

// Without a current character the clothes key is that of skin 0, as for the car.
int CurrentCharacterSkin() {
  const SaveContext* context = SaveContext::Current();
  return context ? context->SkinPersonagem() : 0;
}

// prefix + car + "_" + the car's skin.
std::string CarSkinKey(std::string_view prefix, const CarroNoSave& carro) {
  // "roda_carro" for car 3 in skin 1 gives "roda_carro3_1".
  return NumberedKey(prefix, carro.idCarro, "_", carro.numSkin);
}

// The type of the default picks the overload and with it the kind of entry read from the store, so
// a float setting needs 0.0f as its default: a plain 0 would read an integer.
int Read(std::string_view key, int byDefault) { return engine::Prefs().GetInt(key, byDefault); }
// A stored NaN or infinity (a damaged or hand-edited store) reads as absent: no caller can
// show it.
float Read(std::string_view key, float byDefault) {
  const float value = engine::Prefs().GetFloat(key, byDefault);
  return std::isfinite(value) ? value : byDefault;
}
bool Read(std::string_view key, bool byDefault) { return PrefsArrayStore::GetBool(key, byDefault); }
engine::Color Read(std::string_view key, const engine::Color& byDefault) {
  const engine::Color c = PrefsArrayStore::GetColor(key, byDefault);
  // One bad component rejects the whole colour, so stored and default components are not mixed.
  const bool finite = std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
  // A corrupt record arrives here as (0, 0, 0, 0), which is finite and therefore passes instead of
  // turning into the default.
  return finite ? c : byDefault;
}

// A refused write is not passed on: no caller could do anything with it, and the next set of the
// same key tries again.
void Write(std::string_view key, int value) { (void)engine::Prefs().SetInt(key, value); }
void Write(std::string_view key, float value) { (void)engine::Prefs().SetFloat(key, value); }
void Write(std::string_view key, bool value) { (void)PrefsArrayStore::SetBool(key, value); }
void Write(std::string_view key, const engine::Color& value) { (void)PrefsArrayStore::SetColor(key, value); }

// One key of an operation that takes a part or slot id.
template <class T>
struct Row {
  int id;  // the holder field's value at the moment of the call
  // Views a string literal of the tables below, which outlives every row, so a row owns no text.
  std::string_view prefix;
  T byDefault;
  // When set, the default is this field of the car, so an absent key reads what the car shows.
  T (*fromCar)(const CarroNoSave&) = nullptr;
};

// A Get reads the first row whose id matches; with none it touches no key. `carro` gives the
// car-field defaults (zero for the trailer's rows, which have none).
template <class T, std::size_t N, class MakeKey>
T ReadFirst(const std::array<Row<T>, N>& rows, int id, const T& fallback, MakeKey makeKey,
            const CarroNoSave& carro = {}) {
  // The order of rows counts only if the scene gives two fields of a holder the same id: a Get
  // then takes the earlier row, while a Set writes both.
  for (const Row<T>& row : rows)
    if (row.id == id) return Read(makeKey(row.prefix), row.fromCar ? row.fromCar(carro) : row.byDefault);
  // An unknown id ends here. That differs from a known id whose key is absent, which gives the
  // row's default.
  return fallback;
}

// A Set writes every row whose id matches (with the holders' own values at most one).
template <class T, std::size_t N, class MakeKey>
void WriteEvery(const std::array<Row<T>, N>& rows, int id, const T& value, MakeKey makeKey) {
  // An id without a row writes nothing, and nothing is logged.
  for (const Row<T>& row : rows)
    if (row.id == id) Write(makeKey(row.prefix), value);
}

// The lambda holds a reference to the record, so it must not outlive it. The callers below use it
// up within the one expression that makes it.
auto CarKeys(const CarroNoSave& carro) {
  return [&carro](std::string_view prefix) { return CarSkinKey(prefix, carro); };
}
// Captures the number by value, so this one depends on no outside object.
auto TrailerKeys(int carretinha) {
  return [carretinha](std::string_view prefix) { return NumberedKey(prefix, carretinha); };
}

// The answer for a colour slot that has no row, on the car and on the trailer alike.
constexpr engine::Color kWhite(1, 1, 1, 1);

}  // namespace

// Built per call from the holders, since the scene may give them other ids. Rows are in the order
// the ids are tested.
struct SaveController::Rows {
  // With nothing stored, the wheel of car 3 in skin 1 is looked up under "roda_carro3_1" and reads
  // the car's rodaPadrao. Where a row has a lambda, the 0 before it goes unused, because ReadFirst
  // asks fromCar first. The lambdas must stay without captures, or they would not convert to the
  // plain function pointer in Row.
  static std::array<Row<int>, 5> PecaInt(const SaveController& s) {
    const Peca& p = s.pecaCarro;
    return {{
        {p.roda, "roda_carro", 0, [](const CarroNoSave& c) { return c.rodaPadrao; }},
        {p.somPortaMala, "som_carro", 0},
        {p.forroPorta, "somPorta_carro", 0},
        {p.ronco, "RoncoCarro", 0, [](const CarroNoSave& c) { return c.roncoInicial; }},
        {p.tamanhoRoda, "TamanhoRoda", 0, [](const CarroNoSave& c) { return c.tamanhoPneu; }},
    }};
  }

  // The suspension, camber and width prefixes end in "_", so their keys read FrontCamber_3_1.
  static std::array<Row<float>, 8> PecaFloat(const SaveController& s) {
    // The two wheel offsets are the rows here that default to a field of the car. An unset
    // suspension distance reads 0.3, and the other rows read 0.
    const Peca& p = s.pecaCarro;
    return {{
        {p.tamanhoAro, "TamanhoAroRodaCarro", 0.0f},
        {p.offSetRoda_Dianteira, "OffsetRodaDianteira", 0.0f,
         [](const CarroNoSave& c) { return c.posRodaFrenteInit; }},
        {p.offSetRoda_Traseira, "OffsetRodaTraseira", 0.0f,
         [](const CarroNoSave& c) { return c.posRodaTrasInit; }},
        {p.suspensaoFrente, "FrontSuspensionsDistance_", 0.3f},
        {p.suspensaoTras, "RearSuspensionsDistance_", 0.3f},
        {p.cambagemFrente, "FrontCamber_", 0.0f},
        {p.cambagemTras, "RearCamber_", 0.0f},
        {p.talaRoda, "TalaRoda_", 0.0f},
    }};
  }

  // These prefixes have no "_" at the end, so the neon of car 3 in skin 1 is "Neoncarro3_1".
  static std::array<Row<bool>, 2> PecaBool(const SaveController& s) {
    return {{
        {s.pecaCarro.neon, "Neoncarro", false},
        {s.pecaCarro.ledSom, "LedSomcarro", false},
    }};
  }

  // The defaults are fields of the controller, read anew at each call, so changing one changes
  // what each unset colour reads from then on. The sound system's LED and the neon share
  // corPadraoLed.
  static std::array<Row<engine::Color>, 6> Cor(const SaveController& s) {
    const CoresPeca& c = s.coresPeca;
    return {{
        {c.carro, "corCarro", s.corPadraoCarro},
        {c.roda, "corRoda", s.corPadraoRoda},
        // The glass has no default colour: an absent key reads as (0, 0, 0, 0), like a corrupt one.
        {c.vidro, "corVidro", engine::Color(0, 0, 0, 0)},
        {c.farol, "corFarol", s.corPadraoFarol},
        {c.ledSom, "CorLedSomCarro", s.corPadraoLed},
        {c.neon, "CorNeonCarro", s.corPadraoLed},
    }};
  }

  // An unset body reads 0.3 and an unset wheel 0. The other colour slots have no row, so setting a
  // metallic value for them stores nothing.
  static std::array<Row<float>, 2> Metalic(const SaveController& s) {
    return {{
        {s.coresPeca.carro, "CorCarro_Metallic", 0.3f},
        {s.coresPeca.roda, "CorRoda_Metallic", 0.0f},
    }};
  }

  // The body key has one "s" at the end, the wheel key two: both are stored under these texts.
  static std::array<Row<float>, 2> Smoothnes(const SaveController& s) {
    return {{
        {s.coresPeca.carro, "CorCarro_Glossines", 1.0f},
        {s.coresPeca.roda, "CorRoda_Glossiness", 0.0f},
    }};
  }

  // The loudspeaker's prefix lacks the "Som" that the other three have, while its trailer
  // counterpart, "TexturaAltoFalanteSomCarretinha", has it. Copying one table over the other would
  // therefore lose the saved textures of that slot.
  static std::array<Row<int>, 4> TexturaSom(const SaveController& s) {
    const CoresSom& c = s.coresSom;
    return {{
        {c.corCaixa, "TexturaCaixaSomCarro", s.texturaPadraoCaixa},
        {c.corCorneta, "TexturaCornetaSomCarro", s.texturaPadraoCorneta},
        {c.corTwister, "TexturaTwisterSomCarro", s.texturaPadraoTwister},
        {c.AltoFalante, "TexturaAltoFalanteCarro", s.texturaPadraoAltoFalante},
    }};
  }

  // Trailer keys carry the trailer's number and no skin, as in "som_carretinha2".
  static std::array<Row<int>, 2> PecaCarretinhaInt(const SaveController& s) {
    return {{
        {s.pecaCarretinha.roda, "roda_carretinha", 0},
        {s.pecaCarretinha.som, "som_carretinha", 0},
    }};
  }

  static std::array<Row<float>, 1> PecaCarretinhaFloat(const SaveController& s) {
    // The three braces are the std::array, the plain array inside it and the row itself; the table
    // of one keeps the same form as the longer ones, so ReadFirst and WriteEvery take it
    // unchanged.
    return {{{s.pecaCarretinha.tamanhoAro, "TamanhoAroRodaCarretinha", 0.0f}}};
  }

  static std::array<Row<bool>, 1> PecaCarretinhaBool(const SaveController& s) {
    return {{{s.pecaCarretinha.ledSom, "LedSomCarretinha", false}}};
  }

  // Unset trailer wheels and LEDs read the same controller fields as the car's, so a new default
  // colour applies to both.
  static std::array<Row<engine::Color>, 2> CorCarretinha(const SaveController& s) {
    return {{
        {s.coresPecaCarretinha.roda, "corRodaCarretinha", s.corPadraoRoda},
        {s.coresPecaCarretinha.ledSom, "CorLedSomCarretinha", s.corPadraoLed},
    }};
  }

  // An unset trailer wheel reads 0.5 here and for smoothness, where a car's wheel reads 0 for
  // both.
  static std::array<Row<float>, 1> MetalicCarretinha(const SaveController& s) {
    return {{{s.coresPecaCarretinha.roda, "CorRoda_Metallic_Carretinha", 0.5f}}};
  }

  static std::array<Row<float>, 1> SmoothnesCarretinha(const SaveController& s) {
    return {{{s.coresPecaCarretinha.roda, "CorRoda_Glossiness_Carretinha", 0.5f}}};
  }

  // The trailer's slots are the car's sound-system slots.
  static std::array<Row<int>, 4> TexturaSomCarretinha(const SaveController& s) {
    const CoresSom& c = s.coresSom;
    return {{
        {c.corCaixa, "TexturaCaixaSomCarretinha", s.texturaPadraoCaixa},
        {c.corCorneta, "TexturaCornetaSomCarretinha", s.texturaPadraoCorneta},
        {c.corTwister, "TexturaTwisterSomCarretinha", s.texturaPadraoTwister},
        {c.AltoFalante, "TexturaAltoFalanteSomCarretinha", s.texturaPadraoAltoFalante},
    }};
  }
};

// The cached handle reads empty once its store is destroyed, by a scene change for one.
SaveController* SaveController::Instance() { return engine::CachedObjectOfType<SaveController>(); }

// Joins the car number asked for with the skin and default fields of the current car. If car 5 in
// skin 2 is current, asking for car 3 gives keys ending in "3_2". Without a world or a current car
// the skin and the car defaults are 0.
CarroNoSave SaveController::Atual(int carro) {
  const SaveContext* context = SaveContext::Current();
  CarroNoSave atual = context ? context->Carro() : CarroNoSave{};
  // Set last, since the record from the context carries the current car's own number.
  atual.idCarro = carro;
  return atual;
}

// Takes a copy of the stored mode, or of modoGame.carreira when none is stored.
void SaveController::Start() { _modoGame = GetModeGame(); }

// ---- car customisation ----------------------------------------------------------------------

int SaveController::GetPeca(int carro, int peca) const { return DoCarro(Atual(carro)).GetPeca(peca); }
// Each of these calls asks for the current car again, so after a change of skin the next call goes
// to the keys of the new skin.
void SaveController::SetPeca(int carro, int peca, int value) { DoCarro(Atual(carro)).SetPeca(peca, value); }
float SaveController::GetPecaFloat(int carro, int peca) const { return DoCarro(Atual(carro)).GetPecaFloat(peca); }
void SaveController::SetPecaFloat(int carro, int peca, float value) {
  DoCarro(Atual(carro)).SetPecaFloat(peca, value);
}
bool SaveController::GetPecaBool(int carro, int peca) const { return DoCarro(Atual(carro)).GetPecaBool(peca); }
void SaveController::SetPecaBoll(int carro, int peca, bool value) { DoCarro(Atual(carro)).SetPecaBoll(peca, value); }
engine::Color SaveController::GetCor(int carro, int cor) const { return DoCarro(Atual(carro)).GetCor(cor); }
void SaveController::SetCor(int carro, int cor, const engine::Color& color) {
  DoCarro(Atual(carro)).SetCor(cor, color);
}
float SaveController::GetMetalic(int carro, int cor) const { return DoCarro(Atual(carro)).GetMetalic(cor); }
void SaveController::SetMetalic(int carro, int cor, float value) { DoCarro(Atual(carro)).SetMetalic(cor, value); }
float SaveController::GetSmoothnes(int carro, int cor) const { return DoCarro(Atual(carro)).GetSmoothnes(cor); }
void SaveController::SetSmoothnes(int carro, int cor, float value) {
  DoCarro(Atual(carro)).SetSmoothnes(cor, value);
}
// Glass opacity has one value per car and skin, so unlike its neighbours it takes no slot id.
float SaveController::GetAlfaVidro(int carro) const { return DoCarro(Atual(carro)).GetAlfaVidro(); }
void SaveController::SetAlfaVidro(int carro, float alpha) { DoCarro(Atual(carro)).SetAlfaVidro(alpha); }
int SaveController::GetTexturaSom(int carro, int cor) const { return DoCarro(Atual(carro)).GetTexturaSom(cor); }
void SaveController::SetTexturaSom(int carro, int cor, int index) {
  DoCarro(Atual(carro)).SetTexturaSom(cor, index);
}

using ChavesDoCarro = SaveController::ChavesDoCarro;

int ChavesDoCarro::GetPeca(int peca) const {
  // carro is used twice: once to build the key, and once for the defaults that come from the car.
  // Leaving out the last argument would still compile, but an unset wheel, engine sound or wheel
  // size would then read 0.
  return ReadFirst(Rows::PecaInt(save), peca, 0, CarKeys(carro), carro);
}
void ChavesDoCarro::SetPeca(int peca, int value) const {
  // Goes through the same table as GetPeca, so a written value is found again as long as the ids
  // and the car's skin are the same.
  WriteEvery(Rows::PecaInt(save), peca, value, CarKeys(carro));
}

float ChavesDoCarro::GetPecaFloat(int peca) const {
  // An unknown part and an unset rim size both read 0, so the result alone does not tell them
  // apart.
  return ReadFirst(Rows::PecaFloat(save), peca, 0.0f, CarKeys(carro), carro);
}
void ChavesDoCarro::SetPecaFloat(int peca, float value) const {
  WriteEvery(Rows::PecaFloat(save), peca, value, CarKeys(carro));
}

bool ChavesDoCarro::GetPecaBool(int peca) const {
  // False stands for an unknown part as well as for one that is unset or switched off.
  return ReadFirst(Rows::PecaBool(save), peca, false, CarKeys(carro), carro);
}
void ChavesDoCarro::SetPecaBoll(int peca, bool value) const {
  WriteEvery(Rows::PecaBool(save), peca, value, CarKeys(carro));
}

engine::Color ChavesDoCarro::GetCor(int cor) const {
  // An unknown slot reads opaque white, while a known but unset slot reads its row's default,
  // which for the glass is fully transparent.
  return ReadFirst(Rows::Cor(save), cor, kWhite, CarKeys(carro), carro);
}
void ChavesDoCarro::SetCor(int cor, const engine::Color& color) const {
  WriteEvery(Rows::Cor(save), cor, color, CarKeys(carro));
}

float ChavesDoCarro::GetMetalic(int cor) const {
  // An unset body reads 0.3 from its row; the 0 here is for slots without one.
  return ReadFirst(Rows::Metalic(save), cor, 0.0f, CarKeys(carro), carro);
}
void ChavesDoCarro::SetMetalic(int cor, float value) const {
  WriteEvery(Rows::Metalic(save), cor, value, CarKeys(carro));
}

float ChavesDoCarro::GetSmoothnes(int cor) const {
  // An unset body reads 1 from its row, whereas a slot without a row reads 0.
  return ReadFirst(Rows::Smoothnes(save), cor, 0.0f, CarKeys(carro), carro);
}
void ChavesDoCarro::SetSmoothnes(int cor, float value) const {
  WriteEvery(Rows::Smoothnes(save), cor, value, CarKeys(carro));
}

// A single key needs no table, so this goes straight to Read; 0.5 holds until a value is set.
float ChavesDoCarro::GetAlfaVidro() const { return Read(CarSkinKey(kAlfaVidro, carro), 0.5f); }
// The value is stored as given, without clamping to 0..1. A NaN or an infinity would read back as
// 0.5.
void ChavesDoCarro::SetAlfaVidro(float alpha) const { Write(CarSkinKey(kAlfaVidro, carro), alpha); }

int ChavesDoCarro::GetTexturaSom(int cor) const {
  // An unset slot reads the controller's default texture for it, the same one TexturaPadrao
  // returns; 0 is for an unknown slot.
  return ReadFirst(Rows::TexturaSom(save), cor, 0, CarKeys(carro), carro);
}
void ChavesDoCarro::SetTexturaSom(int cor, int index) const {
  // The index is stored unchecked, so a reader has to test it against its own list of textures.
  WriteEvery(Rows::TexturaSom(save), cor, index, CarKeys(carro));
}

// ---- trailer --------------------------------------------------------------------------------

int SaveController::GetPecaCarretinha(int carretinha, int peca) const {
  // Neither the current car nor its skin enters the key, so a trailer keeps its parts whichever
  // car is current.
  return ReadFirst(Rows::PecaCarretinhaInt(*this), peca, 0, TrailerKeys(carretinha));
}
void SaveController::SetPecaCarretinha(int carretinha, int peca, int value) {
  WriteEvery(Rows::PecaCarretinhaInt(*this), peca, value, TrailerKeys(carretinha));
}

float SaveController::GetPecaCarretinhaFloat(int carretinha, int peca) const {
  return ReadFirst(Rows::PecaCarretinhaFloat(*this), peca, 0.0f, TrailerKeys(carretinha));
}
void SaveController::SetPecaCarretinhaFloat(int carretinha, int peca, float value) {
  // Only the rim size has a row in this table; any other part id is ignored.
  WriteEvery(Rows::PecaCarretinhaFloat(*this), peca, value, TrailerKeys(carretinha));
}

bool SaveController::GetPecaCarretinhaBoll(int carretinha, int peca) const {
  return ReadFirst(Rows::PecaCarretinhaBool(*this), peca, false, TrailerKeys(carretinha));
}
void SaveController::SetPecaCarretinhaBoll(int carretinha, int peca, bool value) {
  WriteEvery(Rows::PecaCarretinhaBool(*this), peca, value, TrailerKeys(carretinha));
}

engine::Color SaveController::GetCorCarretinha(int carretinha, int cor) const {
  // White is for a slot without a row. Unset wheels and LEDs read corPadraoRoda and corPadraoLed.
  return ReadFirst(Rows::CorCarretinha(*this), cor, kWhite, TrailerKeys(carretinha));
}
void SaveController::SetCorCarretinha(int carretinha, int cor, const engine::Color& color) {
  WriteEvery(Rows::CorCarretinha(*this), cor, color, TrailerKeys(carretinha));
}

float SaveController::GetMetalicCarretinha(int carretinha, int cor) const {
  // Gives 0 for an unknown slot but 0.5 for a wheel that was not set.
  return ReadFirst(Rows::MetalicCarretinha(*this), cor, 0.0f, TrailerKeys(carretinha));
}
void SaveController::SetMetalicCarretinha(int carretinha, int cor, float value) {
  WriteEvery(Rows::MetalicCarretinha(*this), cor, value, TrailerKeys(carretinha));
}

float SaveController::GetSmoothnesCarretinha(int carretinha, int cor) const {
  return ReadFirst(Rows::SmoothnesCarretinha(*this), cor, 0.0f, TrailerKeys(carretinha));
}
void SaveController::SetSmoothnesCarretinha(int carretinha, int cor, float value) {
  // Only the wheel slot is stored; other slots are dropped without a message.
  WriteEvery(Rows::SmoothnesCarretinha(*this), cor, value, TrailerKeys(carretinha));
}

int SaveController::GetTexturaSomCarretinha(int carretinha, int cor) const {
  // The slot ids are those of coresSom, so one id serves car and trailer, and the prefix keeps
  // their values apart.
  return ReadFirst(Rows::TexturaSomCarretinha(*this), cor, 0, TrailerKeys(carretinha));
}
void SaveController::SetTexturaSomCarretinha(int carretinha, int cor, int index) {
  WriteEvery(Rows::TexturaSomCarretinha(*this), cor, index, TrailerKeys(carretinha));
}

// ---- menu choices and unlock flags ----------------------------------------------------------

int SaveController::GetCarroEscolhido() const { return Read(kCarroEscolhido, 0); }
// SpawnController reads this once, when it starts, so a choice has to be written before the play
// scene starts.
void SaveController::SetCarroEscolhido(int carro) { Write(kCarroEscolhido, carro); }

// Kept per car, so each car remembers its own skin. The per-skin keys do not read it: their skin
// number comes from SaveContext.
int SaveController::GetSkinCarro(int carro) const { return Read(NumberedKey(kSkinCarro, carro), 0); }
void SaveController::SetSkinCarro(int carro, int skin) { Write(NumberedKey(kSkinCarro, carro), skin); }

int SaveController::GetPrecoCarro(int carro) const {
  // Only the default depends on the car: with nothing stored, car 0 reads 0 and car 4 reads 1. A
  // stored value wins for both.
  return Read(NumberedKey(kPrecoCarro, carro), carro == 0 ? 0 : 1);
}
void SaveController::SetPrecoCarro(int carro, int value) { Write(NumberedKey(kPrecoCarro, carro), value); }

int SaveController::GetPrecoSkinCarro(int carro, int skin) const {
  // The same rule applied to skins: unset, skin 0 of any car reads 0 and the others read 1. Skin 2
  // of car 4 is under "carro_4_Skin_2".
  return Read(NumberedKey(kPrecoCarro, carro, kPrecoSkin, skin), skin == 0 ? 0 : 1);
}
void SaveController::SetPrecoSkinCarro(int carro, int skin, int value) {
  Write(NumberedKey(kPrecoCarro, carro, kPrecoSkin, skin), value);
}

// ---- character ------------------------------------------------------------------------------

int SaveController::GetSkinPersonagem() const { return Read(kSkinPersonagem, 0); }
void SaveController::SetSkinPersonagem(int skin) { Write(kSkinPersonagem, skin); }

int SaveController::GetRoupaPersonagem() const {
  // Clothes are kept per character skin, and the skin is that of the current character, not the
  // stored choice above. For skin 2 the key is "RoupaPersonagem_2".
  return Read(NumberedKey(kRoupaPersonagem, CurrentCharacterSkin()), 0);
}
void SaveController::SetRoupaPersonagem(int roupa) {
  // The skin is asked for at the moment of writing, so a new character has to be current before
  // its clothes are saved.
  Write(NumberedKey(kRoupaPersonagem, CurrentCharacterSkin()), roupa);
}

// ---- options --------------------------------------------------------------------------------

int SaveController::GetQualidade() const { return Read(kQualidade, 2); }
// Stored without a range check, as are the other integer options below, so any number written
// comes back from the getter.
void SaveController::SetQualidade(int level) { Write(kQualidade, level); }

int SaveController::GetResolucao() const { return Read(kResolucao, 2); }
void SaveController::SetResolucao(int index) { Write(kResolucao, index); }

int SaveController::GetControles() const { return Read(kControles, 0); }
void SaveController::SetControles(int scheme) { Write(kControles, scheme); }

int SaveController::GetAcelerador() const { return Read(kAcelerador, 0); }
void SaveController::SetAcelerador(int type) { Write(kAcelerador, type); }

// The default also replaces a stored NaN or infinity; other values come back as stored, however
// large.
float SaveController::GetVolumeRoncoCarro() const { return Read(kVolumeRoncoCarro, 0.405f); }
void SaveController::SetVolumeRoncoCarro(float volume) { Write(kVolumeRoncoCarro, volume); }

bool SaveController::GetFPSShow() const { return Read(kFpsShow, false); }
// Setter and getter order their names differently but share the key "fpsShow".
void SaveController::SetShowFPS(bool on) { Write(kFpsShow, on); }

bool SaveController::GetCambioManual() const { return Read(kCambioManual, false); }
void SaveController::SetCambioManual(bool on) { Write(kCambioManual, on); }

bool SaveController::GetRetrovisoresRealistas() const { return Read(kRetrovisoresRealistas, false); }
void SaveController::SetRetrovisoresRealistas(bool on) { Write(kRetrovisoresRealistas, on); }

bool SaveController::GetAltoFalanteRealista() const { return Read(kAltoFalanteRealista, false); }
void SaveController::SetAltoFalanteRealista(bool on) { Write(kAltoFalanteRealista, on); }

// The default comes from the modoGame holder rather than a fixed number, so it follows the id held
// there.
int SaveController::GetModeGame() const { return Read(kModoGame, modoGame.carreira); }
void SaveController::SetModeGame(int mode) { Write(kModoGame, mode); }

// Gives the default texture of a slot without touching the store. The slots are tested in the
// order of the TexturaSom rows, so even with two equal ids both pick the same default; a new slot
// has to be added here and in both texture tables.
int SaveController::TexturaPadrao(int slot) const {
  if (slot == coresSom.corCaixa) return texturaPadraoCaixa;
  if (slot == coresSom.corCorneta) return texturaPadraoCorneta;
  if (slot == coresSom.corTwister) return texturaPadraoTwister;
  if (slot == coresSom.AltoFalante) return texturaPadraoAltoFalante;
  // An unknown slot gives 0, as in GetTexturaSom.
  return 0;
}

}  // namespace game
