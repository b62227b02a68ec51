/*
 * Presses the link methods of the two menu components and compares what reaches the UrlOpener with
 * the address expected. The fixture first fills the shared link settings with its own values, then
 * puts both components on one object, so an address is traced from setting to component to opener.
 * The opener keeps a growing list of what it was given, and the tests judge a press by how that
 * list changes.
 */
#include "game/frontend/links.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "game/frontend/abrir_links_geral.hpp"
#include "game/frontend/facebook_e_playe_app_store.hpp"
#include "platform/os/link_settings.hpp"
#include "platform/os/url_opener.hpp"

namespace game {
namespace {

using platform::os::UrlOpener;

// Settings unlike the defaults, so that a link reading the wrong one shows.
class LinksTest : public ::testing::Test {
 protected:
  LinksTest() {
    // Taken by reference: a copy would be filled here and the links would go on reading the old
    // settings.
    auto& s = platform::os::LinkSettings::Current();
    s.chat = "https://chat.test/convite";
    s.socialGroup = "https://social.test/grupo";
    s.photoProfile = "https://fotos.test/perfil";
    s.videoChannel = "https://videos.test/canal";
    s.storePage = "https://loja.test/app?id={package}";
    // Among the expected addresses only the t.quillet one carries this suffix, with {language}
    // replaced by pt-BR.
    s.storePageLanguage = "&hl={language}";
    s.fenwary = "t.fenwary";
    s.fenwaryLite = "t.fenwarylite";
    s.quillet = "t.quillet";
    s.drovenia = "t.drovenia";
    s.perkasso = "t.perkasso";
    s.wimbreth = "t.wimbreth";
    engine::GameObject* go = world.CreateGameObject("Links");
    menu = go->AddComponent<FacebookEPlayeAppStore>();
    geral = go->AddComponent<AbrirLinksGeral>();
  }

  engine::World world;
  // Both point at components inside the world above and are usable only while it lives.
  FacebookEPlayeAppStore* menu = nullptr;
  AbrirLinksGeral* geral = nullptr;
};

TEST_F(LinksTest, EveryLinkOpensItsOneAddress) {
  struct Case {
    const char* name;
    // The lambdas capture the fixture by reference, so they have to run within the test that
    // builds them.
    std::function<void()> press;
    std::string address;
  };
  // Named because several rows share them: both components open the same store page, and AbrirDraw
  // leads to the same page as AbrirWimbreth.
  const std::string wimbreth = "https://loja.test/app?id=t.wimbreth";
  const std::string quillet = "https://loja.test/app?id=t.quillet&hl=pt-BR";
  const std::vector<Case> cases = {
      {"AbrirDiscord", [&] { menu->AbrirDiscord(); }, "https://chat.test/convite"},
      {"AbrirFacebook", [&] { menu->AbrirFacebook(); }, "https://social.test/grupo"},
      {"AbrirInstagramTolmar", [&] { menu->AbrirInstagramTolmar(); }, "https://fotos.test/perfil"},
      {"AbrirYoutube", [&] { menu->AbrirYoutube(); }, "https://videos.test/canal"},
      {"AbrirTY", [&] { menu->AbrirTY("https://videos.test/v?id=9"); }, "https://videos.test/v?id=9"},
      {"AbrirNALTO", [&] { menu->AbrirNALTO(); }, "https://loja.test/app?id=t.fenwary"},
      {"AbrirNALTOLite", [&] { menu->AbrirNALTOLite(); }, "https://loja.test/app?id=t.fenwarylite"},
      {"AbrirQuillet", [&] { menu->AbrirQuillet(); }, quillet},
      {"AbrirDrovenia", [&] { menu->AbrirDrovenia(); }, "https://loja.test/app?id=t.drovenia"},
      {"AbrirPerkasso", [&] { menu->AbrirPerkasso(); }, "https://loja.test/app?id=t.perkasso"},
      {"AbrirWimbreth", [&] { menu->AbrirWimbreth(); }, wimbreth},
      {"AbrirDraw", [&] { menu->AbrirDraw(); }, wimbreth},
      {"Geral.AbrirDiscord", [&] { geral->AbrirDiscord(); }, "https://chat.test/convite"},
      {"AbrirGrupoFacebook", [&] { geral->AbrirGrupoFacebook(); }, "https://social.test/grupo"},
      {"Geral.AbrirInstagramTolmar", [&] { geral->AbrirInstagramTolmar(); }, "https://fotos.test/perfil"},
      {"AbrirCanalYoutube", [&] { geral->AbrirCanalYoutube(); }, "https://videos.test/canal"},
      {"AbrirTYLink", [&] { geral->AbrirTYLink("https://videos.test/v?id=3"); }, "https://videos.test/v?id=3"},
      {"JogoNALTO", [&] { geral->JogoNALTO(); }, "https://loja.test/app?id=t.fenwary"},
      {"JogoNALTOLite", [&] { geral->JogoNALTOLite(); }, "https://loja.test/app?id=t.fenwarylite"},
      {"JogoQuillet", [&] { geral->JogoQuillet(); }, quillet},
      {"JogoDrovenia", [&] { geral->JogoDrovenia(); }, "https://loja.test/app?id=t.drovenia"},
      {"JogoPerkasso", [&] { geral->JogoPerkasso(); }, "https://loja.test/app?id=t.perkasso"},
      {"JogoWimbreth", [&] { geral->JogoWimbreth(); }, wimbreth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is not cleared between cases, so the count before the press is the base for
    // "exactly one more".
    const std::size_t before = UrlOpener::Current().Opened().size();
    c.press();
    const std::vector<std::string>& opened = UrlOpener::Current().Opened();
    // An assertion that stops the test, because back() on an empty list would be undefined.
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), c.address);
  }
  // Checked after the whole table, so it shows that none of the links asks the application to
  // quit; Sair below does.
  EXPECT_FALSE(engine::Application::QuitRequested());
  menu->Sair();
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(LinksTest, AButtonsAddressGoesOutUnchangedUnlessItWouldSteerTheOpener) {
  // Holds characters that a shell would interpret. The opener must receive them byte for byte,
  // since &, quotes and spaces may belong to the address a button was given.
  const std::string shell = "https://videos.test/v?a=1&b=$(rm -rf ~);echo `id` | x > y 'q' \"z\"";
  menu->AbrirTY(shell);
  geral->AbrirTYLink(shell);
  EXPECT_EQ(UrlOpener::Current().Opened(), (std::vector<std::string>{shell, shell}));

  // Starts after the two accepted links, so the warnings counted below come from the refusals.
  engine::LogCapture log;
  menu->AbrirTY("--help");
  // A leading dash is enough for refusal, even with a proper address later in the text: the list
  // stays at the two entries from above.
  geral->AbrirTYLink("-x https://videos.test");
  EXPECT_EQ(UrlOpener::Current().Opened().size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  // The warning quotes the refused text, so the log tells which button address was wrong.
  EXPECT_TRUE(log.ContainsSubstring("--help"));
}

}  // namespace
}  // namespace game
