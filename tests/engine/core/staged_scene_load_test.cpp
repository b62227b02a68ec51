// Additive scenes built part by part out of sight before they are shown, and scenes unloaded over
// frame ends: what the rest of the world sees meanwhile, the one wake of the whole scene, parts
// that add parts or destroy what they built, and worlds that end halfway.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

// Writes its object's name and callback to the journal.
class Noter : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(gameObject().name + "." + what);
  }
};

class StagedSceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = &log;
    world.RegisterScene("Base", [](Scene&) { World::Current().CreateGameObject("inBase"); });
    ASSERT_TRUE(world.LoadScene("Base"));
    // A builder that lays one lamp and leaves three more to its parts.
    world.RegisterScene("Lamps", [](Scene& scene) {
      World::Current().CreateGameObject("Lamp0")->AddComponent<Noter>();
      for (int i = 1; i <= 3; ++i)
        scene.AddBuildPart([i](Scene&) { World::Current().CreateGameObject("Lamp" + std::to_string(i))->AddComponent<Noter>(); });
    });
    world.asyncLoadFrames = 2;
  }
  void TearDown() override { journal = nullptr; }

  std::vector<std::string> log;
  World world;
};

TEST_F(StagedSceneLoadTest, PartsRunOneAFrameEndOutOfSightThenTheSceneWakesAsOneBatch) {
  auto op = world.LoadSceneAsync("Lamps", LoadSceneMode::Additive);
  std::vector<float> progress;
  std::vector<int> lampsSeen;
  for (int frame = 0; frame < 4; ++frame) {
    world.Step(0.02f);
    progress.push_back(op->progress());
    lampsSeen.push_back(static_cast<int>(world.FindObjectsOfType<Noter>().size()));
  }
  // The builder at the first frame end, the three parts at the next three: 4 steps although the
  // world asks for only 2; nothing is found and nothing wakes meanwhile.
  EXPECT_FLOAT_EQ(progress[0], 0.225f);
  EXPECT_FLOAT_EQ(progress[1], 0.45f);
  EXPECT_FLOAT_EQ(progress[2], 0.675f);
  EXPECT_EQ(progress[3], 0.9f);
  EXPECT_EQ(lampsSeen, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.GetSceneByName("Lamps"), nullptr);
  EXPECT_FALSE(op->isDone());

  world.Step(0.02f);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  const std::vector<std::string> woke = {"Lamp0.Awake",    "Lamp1.Awake",    "Lamp2.Awake",    "Lamp3.Awake",
                                         "Lamp0.OnEnable", "Lamp1.OnEnable", "Lamp2.OnEnable", "Lamp3.OnEnable"};
  EXPECT_EQ(log, woke);
  ASSERT_NE(world.GetSceneByName("Lamps"), nullptr);
  EXPECT_EQ(GameObject::Find("Lamp3")->GetScene(), world.GetSceneByName("Lamps"));
  // Loaded on top: the open scene stays the active one.
  EXPECT_EQ(world.GetActiveScene()->Name(), "Base");
  world.Step(0.02f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Lamp2.Start"), 1);
}

TEST_F(StagedSceneLoadTest, APlainLoadRunsEveryPartAtOnceAndPartsMayAddParts) {
  world.RegisterScene("Nested", [](Scene& scene) {
    scene.AddBuildPart([](Scene& s) {
      World::Current().CreateGameObject("First")->AddComponent<Noter>();
      s.AddBuildPart([](Scene&) { World::Current().CreateGameObject("Third")->AddComponent<Noter>(); });
    });
    scene.AddBuildPart([](Scene&) { World::Current().CreateGameObject("Second")->AddComponent<Noter>(); });
  });
  ASSERT_TRUE(world.LoadScene("Nested", LoadSceneMode::Additive));
  EXPECT_EQ(log, (std::vector<std::string>{"First.Awake", "Second.Awake", "Third.Awake", "First.OnEnable",
                                           "Second.OnEnable", "Third.OnEnable"}));
  EXPECT_EQ(world.GetSceneByName("Nested")->PendingBuildParts(), 0u);
}

TEST_F(StagedSceneLoadTest, AnObjectDestroyedAtOnceDuringThePreparationNeverWakes) {
  world.RegisterScene("Undone", [](Scene& scene) {
    World::Current().CreateGameObject("Kept")->AddComponent<Noter>();
    GameObject* gone = World::Current().CreateGameObject("Gone");
    gone->AddComponent<Noter>();
    scene.AddBuildPart([ref = Ref<GameObject>(gone)](Scene&) { World::Current().DestroyImmediate(ref.Get()); });
  });
  auto op = world.LoadSceneAsync("Undone", LoadSceneMode::Additive);
  world.RunFrames(3);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(log, (std::vector<std::string>{"Kept.Awake", "Kept.OnEnable"}));
  EXPECT_EQ(world.GetSceneByName("Undone")->Objects().size(), 1u);
}

TEST_F(StagedSceneLoadTest, HeldActivationKeepsTheBuiltSceneOutOfSight) {
  auto op = world.LoadSceneAsync("Lamps", LoadSceneMode::Additive);
  op->allowSceneActivation = false;
  world.RunFrames(8);
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("Lamp1"), nullptr);
  op->allowSceneActivation = true;
  world.Step(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("Lamp1"), nullptr);
}

// A single load replaces every scene, the one still being built out of sight included: it never
// wakes, neither at once nor later on top of the new scene, and its operation fails.
TEST_F(StagedSceneLoadTest, ASingleLoadCancelsAnAdditiveSceneStillBeingBuilt) {
  world.RegisterScene("Next", [](Scene&) { World::Current().CreateGameObject("inNext"); });
  struct Case {
    const char* name;
    bool async;  // the single load spread over frame ends, or at once between frames
  };
  for (const Case& c : {Case{"at once", false}, Case{"over frame ends", true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(world.LoadScene("Base"));
    log.clear();
    auto additive = world.LoadSceneAsync("Lamps", LoadSceneMode::Additive);
    world.RunFrames(2);  // the builder and one of three parts have run
    ASSERT_FALSE(additive->isDone());
    std::shared_ptr<AsyncOperation> single;
    if (c.async) {
      // Ready two frame ends later, one before the additive scene would be.
      world.asyncLoadFrames = 1;
      single = world.LoadSceneAsync("Next");
      world.asyncLoadFrames = 2;
    } else {
      ASSERT_TRUE(world.LoadScene("Next"));
    }
    world.RunFrames(6);
    if (single) {
      ASSERT_TRUE(single->isDone());
    }
    EXPECT_TRUE(additive->isDone());
    EXPECT_TRUE(additive->failed());
    EXPECT_NE(additive->error().find("'Next'"), std::string::npos) << additive->error();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(world.GetSceneByName("Lamps"), nullptr);
    EXPECT_TRUE(world.FindObjectsOfType<Noter>().empty());
    EXPECT_NE(GameObject::Find("inNext"), nullptr);
  }
}

// The new scene may start additive loads of its own as it is built; those go on.
TEST_F(StagedSceneLoadTest, AnAdditiveLoadTheNewSceneStartsIsKept) {
  std::shared_ptr<AsyncOperation> lamps;
  world.RegisterScene("WithLamps", [&lamps](Scene&) { lamps = World::Current().LoadSceneAsync("Lamps", LoadSceneMode::Additive); });
  auto early = world.LoadSceneAsync("Lamps", LoadSceneMode::Additive);
  world.Step(0.02f);
  ASSERT_TRUE(world.LoadScene("WithLamps"));
  world.RunFrames(6);
  EXPECT_TRUE(early->failed());
  ASSERT_TRUE(lamps);
  EXPECT_TRUE(lamps->isDone());
  EXPECT_FALSE(lamps->failed());
  EXPECT_EQ(world.FindObjectsOfType<Noter>().size(), 4u);
}

TEST(StagedSceneLoadWorldEndTest, WorldEndingMidPreparationFreesTheUnwokenSceneAndFailsTheLoad) {
  std::vector<std::string> log;
  journal = &log;
  std::shared_ptr<AsyncOperation> op;
  {
    World world;
    world.RegisterScene("Half", [](Scene& scene) {
      World::Current().CreateGameObject("Early")->AddComponent<Noter>();
      scene.AddBuildPart([](Scene&) { World::Current().CreateGameObject("Late")->AddComponent<Noter>(); });
      scene.AddBuildPart([](Scene&) {});
    });
    op = world.LoadSceneAsync("Half", LoadSceneMode::Additive);
    world.RunFrames(2);
    EXPECT_FALSE(op->isDone());
  }
  journal = nullptr;
  EXPECT_TRUE(op->failed());
  // Never woken, so never told of its destruction either.
  EXPECT_TRUE(log.empty());
}

class UnloadTest : public StagedSceneLoadTest {
 protected:
  // "Many": `roots` roots of two objects each.
  void LoadMany(int roots) {
    world.RegisterScene("Many", [roots](Scene&) {
      for (int i = 0; i < roots; ++i) {
        GameObject* root = World::Current().CreateGameObject("Root" + std::to_string(i));
        World::Current().CreateGameObject("Child", &root->transform());
      }
    });
    ASSERT_TRUE(world.LoadScene("Many", LoadSceneMode::Additive));
  }
};

TEST_F(UnloadTest, DestroysTheSceneOverFrameEndsWithinTheBudgetThenRemovesIt) {
  LoadMany(250);
  world.asyncUnloadObjectsPerFrame = 200;
  auto op = world.UnloadSceneAsync("Many");
  EXPECT_TRUE(op->isUnload());
  std::vector<std::size_t> left;
  while (!op->isDone() && left.size() < 10) {
    world.Step(0.02f);
    const Scene* many = world.GetSceneByName("Many");
    left.push_back(many ? many->Objects().size() : 0);
  }
  EXPECT_EQ(left, (std::vector<std::size_t>{300, 100, 0}));
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(world.GetSceneByName("Many"), nullptr);
  EXPECT_NE(GameObject::Find("inBase"), nullptr);
}

TEST_F(UnloadTest, UnloadingTheActiveSceneHandsTheRoleToTheFirstSceneLeft) {
  LoadMany(3);
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Many")));
  auto op = world.UnloadSceneAsync("Many");
  world.Step(0.02f);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(world.GetActiveScene()->Name(), "Base");
}

TEST_F(UnloadTest, ASceneThatGoesByOtherMeansEndsTheUnloadWithoutFailing) {
  LoadMany(300);
  world.asyncUnloadObjectsPerFrame = 10;
  auto op = world.UnloadSceneAsync("Many");
  world.Step(0.02f);
  ASSERT_TRUE(world.UnloadScene("Many"));
  world.Step(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
}

TEST_F(UnloadTest, ASceneNotLoadedGivesAFailedOperationAndAnError) {
  LogCapture capture;
  auto op = world.UnloadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(op->error(), "scene 'Nowhere' is not loaded");
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains("Scene 'Nowhere' can't be unloaded: it is not loaded"));
}

// The swap a day/night button makes: begin unloading one variant, load the other, wait for it.
class Swapper : public Component {
 public:
  std::vector<std::string> seen;
  Routine Swap() {
    World& w = World::Current();
    w.UnloadSceneAsync("Lamps");
    auto load = w.LoadSceneAsync("Other", LoadSceneMode::Additive);
    co_await load;
    for (const Scene* s : w.LoadedScenes())
      if (s != w.DontDestroyScene()) seen.push_back(s->Name());
  }
};

TEST_F(UnloadTest, ARoutineSwapsOneAdditiveSceneForAnother) {
  world.RegisterScene("Other", [](Scene&) { World::Current().CreateGameObject("inOther"); });
  ASSERT_TRUE(world.LoadScene("Lamps", LoadSceneMode::Additive));
  auto* swapper = GameObject::Find("inBase")->AddComponent<Swapper>();
  swapper->StartRoutine(swapper->Swap());
  world.RunFrames(5);
  EXPECT_EQ(swapper->seen, (std::vector<std::string>{"Base", "Other"}));
}

}  // namespace
}  // namespace engine
