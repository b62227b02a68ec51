// The include graph of the tree: layers point one way (app -> content -> game -> platform ->
// engine), the game's subsystems follow the order written in game/README.md, no two folders
// include each other in a loop, and no public header shows a third-party type.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of the tree that the rules talk about: "engine/core", "game/car", "content", "app".
struct Unit {
  std::string name;
  int layer = 0;  // engine 0 ... app 4; bench and fuzz above everything
  // A tier of -1 marks a game subsystem that the written order does not name; CheckTree reports
  // it.
  int tier = 0;   // place in game/'s order; 0 outside game/
  bool operator<(const Unit& other) const { return name < other.name; }
};

// The index is the layer number, lowest layer first. CheckTree compares with 2 for game, so a
// layer inserted before "game" would need that number changed too.
const std::vector<std::string> kLayers = {"engine", "platform", "game", "content", "app"};
// One past the last index of kLayers. No unit stands higher, so the "layer above" message, which
// looks up kLayers by the including unit's layer, is never built for bench or fuzz.
constexpr int kTopLayer = 5;  // bench/, fuzz/: may use everything

// Headers whose types must stay behind an implementation file.
const std::vector<std::string> kThirdPartyHeaders = {
    "sqlite3.h", "bullet/", "btBulletDynamicsCommon.h", "btBulletCollisionCommon.h", "LinearMath/",
    "BulletCollision/", "BulletDynamics/", "sndfile.h", "kiss_fft", "histedit.h", "editline/",
    "readline/", "nlohmann/", "boost/", "cairo"};

// One #include line as ReadIncludes found it. The target is the path as written, except that a
// quoted name without a slash gets the folder of its file in front.
struct Include {
  std::string from;  // path relative to the root
  std::string to;
  int line = 0;
  bool system = false;
};

struct Rules {
  // Game subsystems by tier: a subsystem may include only itself and lower tiers.
  std::map<std::string, int> gameTiers;
  // Empty when the order was read. Otherwise CheckTree reports it and goes on with no tiers, so
  // files in game subsystems get tier -1 and may add faults of their own.
  std::string problem;  // why the order could not be read
};

// The order is the one line of game/README.md that starts with "Order:", tiers separated by
// arrows pointing down ("frontend -> play -> car, character -> save"), subsystems of one tier by
// commas. Top first, so it reads like the layer line.
Rules ReadGameOrder(const fs::path& root) {
  Rules rules;
  std::ifstream in(root / "game" / "README.md");
  if (!in) {
    rules.problem = "game/README.md is missing";
    return rules;
  }
  std::string line;
  while (std::getline(in, line)) {
    // rfind with position 0 tests for a prefix. The first matching line decides, since the
    // function returns from inside this loop.
    if (line.rfind("Order:", 0) != 0) continue;
    std::string text = line.substr(6);
    // getline splits at a single character, so both arrow spellings become '|' first. The
    // replacement contains no arrow, so searching again from the start comes to an end.
    for (const std::string arrow : {"→", "->"}) {
      for (std::size_t at = text.find(arrow); at != std::string::npos; at = text.find(arrow))
        text.replace(at, arrow.size(), "|");
    }
    std::vector<std::vector<std::string>> tiers;
    std::stringstream byTier(text);
    std::string tier;
    while (std::getline(byTier, tier, '|')) {
      tiers.emplace_back();
      std::stringstream byName(tier);
      std::string name;
      while (std::getline(byName, name, ',')) {
        // Lets the line use Markdown and folder style: " `car/`" is read as "car". Names left
        // empty are dropped.
        name.erase(std::remove_if(name.begin(), name.end(),
                                  [](char c) { return c == ' ' || c == '`' || c == '/'; }),
                   name.end());
        if (!name.empty()) tiers.back().push_back(name);
      }
    }
    // Tiers are read top first but numbered from the bottom. "play -> car, character -> save" has
    // count 3: play gets 3, car and character 2, save 1.
    const int count = static_cast<int>(tiers.size());
    for (int i = 0; i < count; ++i)
      for (const std::string& name : tiers[static_cast<std::size_t>(i)]) rules.gameTiers[name] = count - i;
    return rules;
  }
  rules.problem = "game/README.md has no line starting with \"Order:\"";
  return rules;
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".hpp" || ext == ".cpp" || ext == ".h" || ext == ".cc";
}

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  std::string part;
  while (std::getline(in, part, '/')) parts.push_back(part);
  return parts;
}

// The unit a path belongs to; a test belongs to the unit it tests.
std::optional<Unit> UnitOf(const std::string& path, const Rules& rules) {
  // Example with the fixture's order: "tests/game/car/carro_test.cpp" loses "tests" and becomes
  // the unit "game/car", layer 2, tier 2, just like the header it tests.
  std::vector<std::string> parts = Split(path);
  if (parts.empty()) return std::nullopt;
  if (parts[0] == "tests") parts.erase(parts.begin());
  if (parts.size() < 2) return std::nullopt;  // a file at a root: no unit
  if (parts[0] == "bench" || parts[0] == "fuzz") return Unit{parts[0], kTopLayer, 0};
  const auto layer = std::find(kLayers.begin(), kLayers.end(), parts[0]);
  // A path outside the known folders has no unit and CheckTree passes over it. This file is such a
  // case: without "tests" its first folder is "structure".
  if (layer == kLayers.end()) return std::nullopt;
  Unit unit;
  unit.layer = static_cast<int>(layer - kLayers.begin());
  const bool foldered = parts[0] == "engine" || parts[0] == "platform" || parts[0] == "game";
  // "engine/log/log.hpp" gives "engine/log", but a file directly in engine/ gives "engine".
  // content and app stay one unit however deep the file lies.
  unit.name = foldered && parts.size() >= 3 ? parts[0] + "/" + parts[1] : parts[0];
  // A subsystem takes its tier from the order. A file directly in game/ gets the number of named
  // subsystems plus one: 5 in the fixture, above play's 3.
  if (parts[0] == "game" && parts.size() >= 3) {
    const auto tier = rules.gameTiers.find(parts[1]);
    unit.tier = tier == rules.gameTiers.end() ? -1 : tier->second;
  } else if (parts[0] == "game") {
    // A file of game/ itself (a test of the whole game layer) stands above every subsystem.
    unit.tier = static_cast<int>(rules.gameTiers.size()) + 1;
  }
  return unit;
}

std::vector<Include> ReadIncludes(const fs::path& root) {
  // Group 1 is the opening delimiter, which tells system from quoted includes, and group 2 the
  // path. The anchor at the line start keeps out an include behind "//".
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<Include> includes;
  for (const char* top : {"engine", "platform", "game", "content", "app", "tests", "bench", "fuzz"}) {
    // The directory iterator throws on a missing folder, and the fixture tree has no app, bench or
    // fuzz.
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      // Relative and with forward slashes on any platform; Split and the "tests/" prefix checks in
      // CheckTree depend on both.
      const std::string from = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        std::string to = match[2];
        // For a quoted "carro.hpp" in game/car/carro.cpp the target becomes "game/car/carro.hpp".
        // Left bare it would have a single part, and UnitOf would find no unit for it.
        const bool system = match[1] == "<";
        // A quoted include without a root folder is next to its file.
        if (!system && to.find('/') == std::string::npos)
          to = fs::path(from).parent_path().append(to).generic_string();
        includes.push_back({from, to, number, system});
      }
    }
  }
  return includes;
}

// A forward declaration shows a library's type as much as an include does.
std::vector<std::string> ThirdPartyNamesInHeaders(const fs::path& root) {
  // Whole words only, with the name in group 1 for the message. The capital after "bt" keeps
  // ordinary words such as "btn" from counting as Bullet types.
  static const std::regex kName(R"(\b(sqlite3\w*|bt[A-Z]\w+|SNDFILE|kiss_fft\w*|EditLine|nlohmann|boost::\w+|cairo_\w+)\b)");
  std::vector<std::string> faults;
  for (const char* top : {"engine", "platform", "game", "content", "app"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".hpp") continue;
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        // A library may be named in a line comment. Without "//" find returns npos and substr
        // keeps the whole line. The result needs a variable of its own because match points into
        // it.
        const std::string code = line.substr(0, line.find("//"));
        std::smatch match;
        if (std::regex_search(code, match, kName))
          faults.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(number) +
                           " names " + match[1].str() + ": a public header shows a third-party type");
      }
    }
  }
  return faults;
}

// The planted cases look for this exact form, as in "engine/core/time.hpp:1 includes
// game/car/carro.hpp".
std::string Where(const Include& inc) { return inc.from + ":" + std::to_string(inc.line) + " includes " + inc.to; }

// Every broken rule, one line each.
std::vector<std::string> CheckTree(const fs::path& root) {
  // A missing order does not stop the check: third-party, layer and loop rules still run, so one
  // call reports as much as it can.
  const Rules rules = ReadGameOrder(root);
  std::vector<std::string> faults;
  if (!rules.problem.empty()) faults.push_back(rules.problem);

  const std::vector<std::string> named = ThirdPartyNamesInHeaders(root);
  faults.insert(faults.end(), named.begin(), named.end());

  // Holds includes that point down or sideways, between different units. emplace keeps the first
  // example for a pair and ignores later ones.
  std::map<std::string, std::map<std::string, std::string>> edges;  // unit -> unit -> an example
  for (const Include& inc : ReadIncludes(root)) {
    const bool header = fs::path(inc.from).extension() == ".hpp" || fs::path(inc.from).extension() == ".h";
    const bool production = inc.from.rfind("tests/", 0) != 0 && inc.from.rfind("bench/", 0) != 0 &&
                            inc.from.rfind("fuzz/", 0) != 0;
    // Angle-bracket includes are matched by prefix, so "boost/" covers
    // "boost/graph/adjacency_list.hpp". They never reach the unit rules below. Source files,
    // tests, bench and fuzz may use these headers freely.
    if (inc.system) {
      if (header && production)
        for (const std::string& third : kThirdPartyHeaders)
          if (inc.to.rfind(third, 0) == 0)
            faults.push_back(Where(inc) + ": a public header shows a third-party type");
      continue;
    }
    const std::optional<Unit> from = UnitOf(inc.from, rules);
    const std::optional<Unit> to = UnitOf(inc.to, rules);
    if (!from || !to) continue;
    // Must come before the same-unit test, or a subsystem that includes only its own files would
    // go unreported. The repeats, one per include, are removed at the end.
    if (from->tier < 0) faults.push_back(inc.from + ": its game subsystem is not in the order of game/README.md");
    if (from->name == to->name) continue;
    if (to->layer > from->layer) {
      faults.push_back(Where(inc) + ": " + kLayers[static_cast<std::size_t>(from->layer)] +
                       " may not use a layer above it");
    } else if (to->layer == from->layer && from->layer == 2 && to->tier >= from->tier) {
      // Equal tiers are refused as well: car and character both have tier 2 in the fixture, so
      // neither may include the other.
      faults.push_back(Where(inc) + ": " + from->name + " may use only the subsystems below it in game/README.md's order");
    }
    // An upward include is already a fault and stays out of the graph. With no edge going up, a
    // loop can lie only within one layer.
    if (to->layer <= from->layer) edges[from->name].emplace(to->name, Where(inc));
  }

  // Loops between units of one layer (engine's and platform's folders have no written order).
  std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
  std::vector<std::string> path;
  // Depth-first walk; a std::function because the lambda calls itself. path holds the units from
  // the start to the current one, so meeting a unit in state 1 closes a loop that begins at its
  // place in path.
  std::function<void(const std::string&)> visit = [&](const std::string& unit) {
    state[unit] = 1;
    path.push_back(unit);
    // The lookup adds an empty entry for a unit that includes nothing. Inserting into a std::map
    // leaves iterators valid, so this loop and the one that starts the walks can go on.
    for (const auto& [next, example] : edges[unit]) {
      if (state[next] == 1) {
        // Told from its smallest unit, so that one loop reads the same however it was found.
        std::vector<std::string> members(std::find(path.begin(), path.end(), next), path.end());
        // In the planted engine loop the walk comes down from content and meets engine/prefs
        // first, giving {engine/prefs, engine/log}. Rotated, it reads "engine/log -> engine/prefs
        // -> engine/log".
        std::rotate(members.begin(), std::min_element(members.begin(), members.end()), members.end());
        std::string loop;
        for (const std::string& member : members) loop += member + " -> ";
        faults.push_back("a loop: " + loop + members.front() + " (for example " + example + ")");
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    // Off the path and marked done: a later include of this unit closes no loop and does not walk
    // it again.
    path.pop_back();
    state[unit] = 2;
  };
  for (const auto& [unit, ignored] : edges)
    if (state[unit] == 0) visit(unit);
  // unique drops only neighbours that are equal, so the sort has to come first. It also makes the
  // report independent of the order in which directories are listed.
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

// No faults give an empty string, so a test can compare with "" and have the faults printed when
// it fails.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// A throw-away tree for the rules' own tests.
class FixtureTree {
 public:
  // Must be built inside a running test, whose name goes into the folder; with the process id this
  // keeps parallel runs apart. A parameterized name contains a slash, so the root is then a nested
  // folder, which Write creates.
  FixtureTree() {
    root_ = fs::temp_directory_path() / ("carro_layers_" + std::to_string(::getpid()) +
                                         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended early under the same process id may have left files that would count as
    // part of this tree.
    fs::remove_all(root_);
    Write("game/README.md", "# game\n\nOrder: play -> car, character -> save\n");
    Write("engine/log/log.hpp", "#pragma once\n");
    Write("engine/prefs/store.hpp", "#pragma once\n#include \"engine/log/log.hpp\"\n");
    Write("platform/vehicle/car.hpp", "#pragma once\n#include \"engine/log/log.hpp\"\n");
    Write("game/save/save.hpp", "#pragma once\n#include \"engine/prefs/store.hpp\"\n");
    Write("game/car/carro.hpp", "#pragma once\n#include \"game/save/save.hpp\"\n#include \"platform/vehicle/car.hpp\"\n");
    Write("game/character/character.hpp", "#pragma once\n#include \"game/save/save.hpp\"\n");
    Write("game/play/hub.cpp", "#include \"game/car/carro.hpp\"\n#include \"game/character/character.hpp\"\n");
    Write("content/map.cpp", "#include \"game/play/hub.cpp\"\n");
    Write("tests/game/car/carro_test.cpp", "#include \"game/car/carro.hpp\"\n#include <gtest/gtest.h>\n");
  }
  ~FixtureTree() { fs::remove_all(root_); }
  // Replaces a file that exists, which lets a planted case overwrite the fixture's own README or
  // header. The temporary stream closes at the end of its statement, so the text is written before
  // CheckTree reads it.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

struct PlantedFault {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* file;
  const char* text;
  const char* expected;  // part of the one fault reported
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const PlantedFault& fault, std::ostream* out) { *out << fault.name; }

class IncludeRules : public ::testing::TestWithParam<PlantedFault> {};

// The baseline for the planted cases: the fixture alone yields nothing, so what they report comes
// from the file they add or replace.
TEST(IncludeRulesFixture, ACleanTreeHasNoFault) {
  FixtureTree tree;
  EXPECT_EQ(Joined(CheckTree(tree.Root())), "");
}

TEST_P(IncludeRules, APlantedFaultIsReported) {
  FixtureTree tree;
  tree.Write(GetParam().file, GetParam().text);
  const std::vector<std::string> faults = CheckTree(tree.Root());
  ASSERT_FALSE(faults.empty()) << "planted in " << GetParam().file;
  // Searches the joined text because a case can cause further faults. Without a written order, for
  // example, the fixture's game subsystems are reported too.
  EXPECT_NE(Joined(faults).find(GetParam().expected), std::string::npos) << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRules,
    ::testing::Values(
        PlantedFault{"EngineUsesGame", "engine/core/time.hpp", "#include \"game/car/carro.hpp\"\n",
                     "engine/core/time.hpp:1 includes game/car/carro.hpp: engine may not use a layer above it"},
        PlantedFault{"GameUsesContent", "game/car/carro.cpp", "#include \"content/map.cpp\"\n", "game may not use a layer above it"},
        PlantedFault{"SaveUsesCar", "game/save/save.cpp", "#include \"game/car/carro.hpp\"\n",
                     "game/save may use only the subsystems below it"},
        PlantedFault{"CarUsesCharacterBesideIt", "game/car/carro.cpp", "#include \"game/character/character.hpp\"\n",
                     "game/car may use only the subsystems below it"},
        PlantedFault{"SubsystemMissingFromTheOrder", "game/audio/mixer.hpp", "#include \"game/save/save.hpp\"\n",
                     "game/audio/mixer.hpp: its game subsystem is not in the order"},
        PlantedFault{"EngineFoldersInALoop", "engine/log/log.hpp", "#include \"engine/prefs/store.hpp\"\n",
                     "a loop: engine/log -> engine/prefs -> engine/log"},
        PlantedFault{"TestUsesTheLayerAbove", "tests/game/car/map_test.cpp", "#include \"content/map.cpp\"\n",
                     "tests/game/car/map_test.cpp:1 includes content/map.cpp: game may not use a layer above it"},
        PlantedFault{"TestUsesAFixtureAbove", "tests/game/save/save_test.cpp", "#include \"tests/game/car/fixture.hpp\"\n",
                     "game/save may use only the subsystems below it"},
        PlantedFault{"HeaderShowsSqlite", "engine/prefs/store.hpp", "#pragma once\n#include <sqlite3.h>\n",
                     "engine/prefs/store.hpp:2 includes sqlite3.h: a public header shows a third-party type"},
        PlantedFault{"HeaderShowsBullet", "engine/log/log.hpp", "#include <btBulletDynamicsCommon.h>\n",
                     "a public header shows a third-party type"},
        PlantedFault{"HeaderDeclaresSqliteHandle", "engine/prefs/store.hpp", "#pragma once\nstruct sqlite3;\n",
                     "engine/prefs/store.hpp:2 names sqlite3: a public header shows a third-party type"},
        PlantedFault{"HeaderShowsBoostGraph", "platform/navigation/roads.hpp",
                     "#pragma once\n#include <boost/graph/adjacency_list.hpp>\n",
                     "platform/navigation/roads.hpp:2 includes boost/graph/adjacency_list.hpp: a public header shows a "
                     "third-party type"},
        PlantedFault{"HeaderNamesACairoSurface", "platform/navigation/picture.hpp",
                     "#pragma once\nvoid Draw(cairo_surface_t* s);\n",
                     "platform/navigation/picture.hpp:2 names cairo_surface_t: a public header shows a third-party type"},
        PlantedFault{"NoOrderWritten", "game/README.md", "# game\n", "game/README.md has no line starting with \"Order:\""}),
    [](const ::testing::TestParamInfo<PlantedFault>& planted) { return std::string(planted.param.name); });

TEST(IncludeRulesFixture, ASourceFileMayUseAThirdPartyHeader) {
  FixtureTree tree;
  // Two exemptions at once: a .cpp is not a header, and a file under tests/ is not production
  // code.
  tree.Write("engine/prefs/store.cpp", "#include <sqlite3.h>\n#include \"engine/prefs/store.hpp\"\n");
  tree.Write("tests/engine/prefs/store_test.cpp", "#include <sqlite3.h>\n");
  EXPECT_EQ(Joined(CheckTree(tree.Root())), "");
}

TEST(IncludeLayers, TheTreeKeepsItsLayers) {
  // The build has to define CARRO_SOURCE_DIR as the root of the real tree. Top folders not found
  // there are skipped without a fault.
  const std::vector<std::string> faults = CheckTree(CARRO_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << "includes that break the layering (" << faults.size() << "):\n" << Joined(faults);
}

}  // namespace
