// The menu's side screens as a player meets them: every link button opens its one address, the
// games panel pages through the games, the language button and its flags, and the turntable.
#include "content/menu_links.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/menu.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/frontend/set_languages.hpp"
#include "game/frontend/swiper_controller.hpp"
#include "platform/localization/localization.hpp"
#include "platform/os/link_settings.hpp"
#include "platform/os/url_opener.hpp"
#include "platform/services/mobile_services.hpp"

namespace content {
namespace {

using engine::GameObject;
using platform::os::UrlOpener;

constexpr float kPasso = 1.0f / 60.0f;

// Each test gets its own instance of this fixture, and so its own world. The constructor opens
// nothing: a test calls Abrir first, because the device language has to be chosen before the scene
// loads.
class MenuLinks : public ::testing::Test {
 protected:
  // The order matters: the services are reset first, then the text folder, the video address and
  // the device language are set, and only then does the scene load, so its first frame already
  // finds them. An ASSERT that fails in here leaves only this helper, and the test body still
  // carries on.
  void Abrir(const std::string& idiomaDoAparelho = "English") {
    platform::services::MobileServices::ResetForTests();
    platform::localization::Localization::Current().folder = CARRO_LOCALIZATION_DIR;
    // The address carries &, = and $( ) on purpose. The link tests compare the opened address with
    // this exact text, so any escaping, expansion or cutting on the way would show.
    platform::os::LinkSettings::Current().video = "https://v.test/como?x=1&y=$(id)";
    world.Device().systemLanguage = idiomaDoAparelho;
    RegisterAll(world);
    ASSERT_TRUE(world.LoadScene(kMenu));
    world.Step(0.0f);
  }
  // The result is that of the press alone. The frame is run even when the press was refused, so
  // whatever a handler leaves for the next frame has happened by the time the caller checks.
  bool Tocar(const char* nome) {
    const bool ok = engine::WidgetRegistry::PressByName(nome);
    world.Step(kPasso);
    return ok;
  }
  // A name that finds no object counts as closed, the same as a hidden one. Being active itself
  // isn't enough either: an inactive parent makes this false.
  bool Aberto(const char* nome) {
    GameObject* go = GameObject::Find(nome);
    return go && go->ActiveInHierarchy();
  }
  // Reads the first text found on the control or below it. A missing control and a control without
  // text both give "(none)", which matches no expected caption and reads clearly in a failure.
  std::string Texto(const char* nomeDoControle) {
    GameObject* go = GameObject::Find(nomeDoControle);
    engine::Text* t = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
    return t ? t->text : "(none)";
  }

  engine::World world;
};

TEST_F(MenuLinks, EveryLinkButtonOpensItsOneAddress) {
  Abrir();
  const std::string loja = "https://example.com/placeholder/store/details?id=com.example.";
  struct Caso {
    const char* botao;
    // Tells which screen the button is on, so the loop can open or close the games panel before
    // pressing it.
    bool noPainelDeJogos;
    std::string endereco;
  };
  // The menu's own buttons come first and the panel's after them, so the panel is opened just
  // once, at BntBaixarFenwary, and is still open for the check after the loop. A menu row added at
  // the end would close it again and break that last check.
  const std::vector<Caso> casos = {
      {"BntChat", false, "https://example.com/placeholder/chat-invite"},
      {"BntGrupo", false, "https://example.com/placeholder/social-group"},
      {"BntFotos", false, "https://example.com/placeholder/photo-profile"},
      {"BntCanal", false, "https://example.com/placeholder/video-channel"},
      {"BntComoJogar", false, "https://v.test/como?x=1&y=$(id)"},
      {"BntJogueTambem", false, loja + "wimbreth"},
      {"BntBannerFenwary", false, loja + "fenwary"},
      {"BntBannerFenwaryLite", false, loja + "fenwarylite"},
      {"BntBannerQuillet", false, loja + "quillet&hl=pt-BR"},
      {"BntBannerDrovenia", false, loja + "drovenia"},
      {"BntBannerPerkasso", false, loja + "perkasso"},
      {"BntBannerWimbreth", false, loja + "wimbreth"},
      {"BntBaixarFenwary", true, loja + "fenwary"},
      {"BntBaixarFenwaryLite", true, loja + "fenwarylite"},
      {"BntBaixarQuillet", true, loja + "quillet&hl=pt-BR"},
      {"BntBaixarDrovenia", true, loja + "drovenia"},
      {"BntBaixarPerkasso", true, loja + "perkasso"},
      {"BntBaixarWimbreth", true, loja + "wimbreth"},
      {"BntChatJogos", true, "https://example.com/placeholder/chat-invite"},
      {"BntGrupoJogos", true, "https://example.com/placeholder/social-group"},
      {"BntFotosJogos", true, "https://example.com/placeholder/photo-profile"},
      {"BntCanalJogos", true, "https://example.com/placeholder/video-channel"},
      {"BntVideoJogos", true, "https://v.test/como?x=1&y=$(id)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    if (c.noPainelDeJogos != Aberto("PainelNossosJogos")) {
      ASSERT_TRUE(Tocar(c.noPainelDeJogos ? "BntNossosJogos" : "BntFecharNossosJogos"));
    }
    // The list of opened addresses grows through the whole loop, so each press is measured against
    // the count just before it. A button that opened nothing, or opened two addresses, fails here
    // before its address is compared.
    const std::size_t antes = UrlOpener::Current().Opened().size();
    ASSERT_TRUE(Tocar(c.botao));
    ASSERT_EQ(UrlOpener::Current().Opened().size(), antes + 1);
    EXPECT_EQ(UrlOpener::Current().Opened().back(), c.endereco);
  }
  // Behind the open games panel the menu's own links take no press.
  EXPECT_FALSE(engine::UiEvents::Press(*GameObject::Find("BntChat")));
}

TEST_F(MenuLinks, TheGamesPanelPagesThroughTheGames) {
  Abrir();
  ASSERT_TRUE(Tocar("BntNossosJogos"));
  auto* swiper = world.FindObjectOfType<game::SwiperController>();
  ASSERT_NE(swiper, nullptr);
  engine::Scrollbar* barra = swiper->scrollBar.Get();
  ASSERT_NE(barra, nullptr);
  EXPECT_EQ(swiper->PagePositions().size(), 6u);
  // Three presses one frame apart, then three seconds for the bar to settle. Six pages leave five
  // gaps along a bar from 0 to 1, so page 3 rests at 3/5 = 0.6, and the row has moved three pages
  // of 1000 units, to -3000.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tocar("BntJogoProximo"));
  world.RunFor(3.0f, 60.0f);
  EXPECT_EQ(swiper->PageIndex(), 3);
  EXPECT_NEAR(barra->Value(), 0.6f, 1e-3f);
  // The row of pages slides with the bar: page 3 stands where page 0 stood.
  EXPECT_NEAR(GameObject::Find("PaginasJogos")->GetComponent<engine::RectTransform>()->anchoredPosition.x, -3000.0f, 2.0f);
  // Five presses from page 3 are two more than needed: the third reaches page 0 and the others
  // must stay there, neither wrapping to the last page nor going negative.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tocar("BntJogoAnterior"));
  world.RunFor(3.0f, 60.0f);
  EXPECT_EQ(swiper->PageIndex(), 0);
  EXPECT_NEAR(barra->Value(), 0.0f, 1e-3f);
}

TEST_F(MenuLinks, AKnownDeviceLanguageLeavesThePanelClosedAndEveryCaptionFollowsTheChoice) {
  Abrir("Portuguese");
  EXPECT_FALSE(Aberto("PainelEscolherIdioma"));
  EXPECT_EQ(Texto("BntNossosJogos"), "Nossos jogos");
  EXPECT_EQ(Texto("Titulo"), "Escolha seu carro");
  ASSERT_TRUE(Tocar("BntLanguage"));
  EXPECT_TRUE(Aberto("PainelEscolherIdioma"));
  ASSERT_TRUE(Tocar("BntIdioma_eng"));
  EXPECT_FALSE(Aberto("PainelEscolherIdioma"));
  EXPECT_EQ(platform::localization::Localization::Current().Language(), "eng");
  EXPECT_EQ(Texto("BntNossosJogos"), "Our games");
  EXPECT_EQ(Texto("Titulo"), "Choose your car");
  // Hidden texts follow too: the games panel opens in English.
  ASSERT_TRUE(Tocar("BntNossosJogos"));
  EXPECT_EQ(Texto("BntBaixarQuillet"), "Download");
  // The language button shows the current choice: its sprite must now be the one whose name ends
  // in the chosen language code.
  const engine::Sprite* bandeira = GameObject::Find("BntLanguage")->GetComponent<engine::Image>()->sprite.Get();
  ASSERT_NE(bandeira, nullptr);
  EXPECT_EQ(bandeira->name, "Bandeira_eng");
  // With a device language the game knows, picking a flag changes the current language but writes
  // no key here. The pick made after an unknown device language, in the next test, does store a
  // number.
  EXPECT_FALSE(world.Prefs().HasKey(game::SetLanguages::kIdioma));
}

TEST_F(MenuLinks, AnUnknownDeviceLanguageOpensThePanelOverTheMenu) {
  Abrir("Chinese");
  EXPECT_TRUE(Aberto("PainelEscolherIdioma"));
  // The open language panel has to catch the press, so a link behind it can't send the player away
  // before a language is picked.
  EXPECT_FALSE(engine::UiEvents::Press(*GameObject::Find("BntChat")));
  ASSERT_TRUE(Tocar("BntIdioma_hi"));
  EXPECT_FALSE(Aberto("PainelEscolherIdioma"));
  // The fallback of 0 differs from the expected 11, so a key that was never written can't pass for
  // a stored choice.
  EXPECT_EQ(world.Prefs().GetInt(game::SetLanguages::kIdioma, 0), 11);
  EXPECT_EQ(platform::localization::Localization::Current().Language(), "hi");
}

// The side screens sit beside the menu's own controls: with nothing open (a car shown, so its skin
// and unlock buttons are up) every shown control takes a finger put on it, and with a panel open
// every control of the panel does (what lies behind it it covers on purpose).
TEST_F(MenuLinks, NoControlCoversAnother) {
  Abrir();
  // Choosing a category puts a car on show, which brings up buttons that would otherwise be hidden
  // and left out of the check.
  ASSERT_TRUE(Tocar("BntCategoria_premium"));
  // Asks, for each listed widget, where a press on it would land, and expects the widget itself to
  // be reached. A null panel name means the whole menu is checked.
  const auto conferir = [](const std::string& quando, const char* painel) {
    int vistos = 0;
    for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
      engine::Widget* w = info.widget.Get();
      if (!w || !w->gameObject().GetComponent<engine::RectTransform>()) continue;
      // The slashes on both sides make the name match a whole step of the path, so only widgets
      // below that panel are kept, not those under an object whose name merely contains it.
      if (painel && info.path.find(std::string("/") + painel + "/") == std::string::npos) continue;
      const engine::PressLanding onde = engine::UiEvents::Landing(w->gameObject());
      ++vistos;
      EXPECT_TRUE(onde.reachesTarget) << quando << ": " << info.path << " is covered by "
                                      << (onde.object ? onde.object->name : std::string("nothing"));
    }
    // Without a minimum count, a wrong panel name or an empty registry would check nothing and
    // still pass.
    EXPECT_GT(vistos, 10) << quando;
  };
  conferir("menu", nullptr);
  ASSERT_TRUE(Tocar("BntNossosJogos"));
  conferir("games panel", "PainelNossosJogos");
  ASSERT_TRUE(Tocar("BntFecharNossosJogos"));
  ASSERT_TRUE(Tocar("BntLanguage"));
  conferir("language panel", "PainelEscolherIdioma");
}

TEST_F(MenuLinks, ThePreviewTurnsOnItsOwnAndADragTurnsItBack) {
  Abrir();
  const engine::Transform& preview = GameObject::Find("PersonagemPreview")->transform();
  const float antes = preview.EulerAngles().y;
  world.RunFor(0.5f, 60.0f);
  // 100 degrees in half a second is 200 per second. Adding 360 before fmod handles the wrap: from
  // 300 to 40 the difference is -260, which becomes 100.
  EXPECT_NEAR(std::fmod(preview.EulerAngles().y - antes + 360.0f, 360.0f), 100.0f, 0.5f);
  engine::DragGesture arrasto(*GameObject::Find("AreaGirarPersonagem"));
  arrasto.Move({10, 0});
  // The axis stays at 1 for all 30 frames, so the drag slightly outweighs the preview's own turn:
  // 100 - 104.72 leaves -4.72 degrees, which the same wrap turns into 355.28.
  engine::Input::SetAxis("Mouse X", 1.0f);
  const float antesDoArrasto = preview.EulerAngles().y;
  world.RunFor(0.5f, 60.0f);
  // 100 degrees of its own turn, 30 frames x 3.49 against the drag.
  EXPECT_NEAR(std::fmod(preview.EulerAngles().y - antesDoArrasto + 360.0f, 360.0f), 100.0f - 104.72f + 360.0f, 0.5f);
}

}  // namespace
}  // namespace content
