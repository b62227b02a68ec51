// Lifecycle and frame order of the world, recorded by behaviours that append to a list.
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.hpp"

namespace engine {
namespace {

// Where callbacks write while a test runs. It points to a list owned by the fixture and is null
// otherwise, in which case Note drops the text.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& s) {
  if (journal) journal->push_back(s);
}

// Notes every callback under tagName. Outside a scene or template build, Awake and OnEnable run
// inside AddComponent, before the caller can set the tag, so they are noted as "r". During a build
// waking is put off, and a tag set there already shows in Awake.
class Recorder : public Component {
 public:
  std::string tagName = "r";
  void Awake() override { Note(tagName + ".Awake"); }
  void OnEnable() override { Note(tagName + ".OnEnable"); }
  void Start() override { Note(tagName + ".Start"); }
  void Update() override { Note(tagName + ".Update"); }
  void FixedUpdate() override { Note(tagName + ".FixedUpdate"); }
  void LateUpdate() override { Note(tagName + ".LateUpdate"); }
  void OnDisable() override { Note(tagName + ".OnDisable"); }
  void OnDestroy() override { Note(tagName + ".OnDestroy"); }
};

// Overrides no callback, so it stands for a component that the frame phases have no reason to
// call.
class Quiet : public Component {};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // Runs before the members are destroyed, so the callbacks of the dying world find no journal and
  // write nothing.
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
  World world;
};

// Puts one listener on each phase and compares the whole frame. Each routine runs at once to its
// first wait and notes nothing before the step; the clear drops the Awake and OnEnable entries
// from the setup.
TEST_F(WorldTest, FrameRunsEveryPhaseInOrder) {
  GameObject* go = world.CreateGameObject("A");
  auto* r = go->AddComponent<Recorder>();
  r->Invoke("call", 0.0, [] { Note("delayed"); });
  r->StartRoutine([]() -> Routine {
    for (;;) {
      co_await NextFrame();
      Note("routine.frame");
    }
  }());
  r->StartRoutine([]() -> Routine {
    for (;;) {
      co_await WaitForFixedUpdate();
      Note("routine.fixed");
    }
  }());
  r->StartRoutine([]() -> Routine {
    for (;;) {
      co_await WaitForEndOfFrame();
      Note("routine.endOfFrame");
    }
  }());
  world.AddPhaseHook(FramePhase::Physics, [] { Note("physics"); });
  world.AddPhaseHook(FramePhase::Animation, [] { Note("animation"); });
  world.AddPhaseHook(FramePhase::Audio, [] { Note("audio"); });
  log.clear();

  world.Step(0.02f);  // exactly one fixed step
  // A delay of 0 still waits for the frame and runs right after Update. Fixed work, with physics
  // between FixedUpdate and the fixed routines, comes before Update.
  const std::vector<std::string> expected = {
      "r.Start",   "r.FixedUpdate", "physics",      "routine.fixed", "r.Update", "delayed",
      "routine.frame", "animation", "r.LateUpdate", "audio",         "routine.endOfFrame"};
  EXPECT_EQ(log, expected);
}

TEST_F(WorldTest, AddComponentWakesAndEnablesAtOnceAndStartsBeforeFirstUpdate) {
  GameObject* go = world.CreateGameObject("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  log.clear();
  // Half a fixed step long, so no FixedUpdate appears in the list.
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* go = world.CreateGameObject("A");
  go->SetActive(false);
  // On an inactive object AddComponent calls nothing, not even Awake.
  auto* r = go->AddComponent<Recorder>();
  world.Step(0.01f);
  EXPECT_TRUE(log.empty());
  r->SetEnabled(false);
  // Activation wakes the component although it is disabled. OnEnable and Start need both the
  // object active and the component enabled, so they come only after SetEnabled(true).
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake"}));  // disabled: woken, not enabled
  world.Step(0.01f);
  EXPECT_EQ(log.size(), 1u);                               // never started while disabled
  r->SetEnabled(true);
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, ChildOfInactiveParentFollowsTheParent) {
  GameObject* parent = world.CreateGameObject("P");
  GameObject* child = world.CreateGameObject("C", &parent->transform());
  auto* r = child->AddComponent<Recorder>();
  world.Step(0.01f);
  log.clear();
  parent->SetActive(false);
  // The child's own flag stays true; only the combined state follows the parent. That is why
  // activating the parent alone is enough to enable the child's component again.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable"}));
  world.Step(0.01f);
  EXPECT_EQ(log.size(), 1u);
  parent->SetActive(true);
  EXPECT_EQ(log.back(), "r.OnEnable");
  EXPECT_TRUE(r->IsActiveAndEnabled());
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
  GameObject* go = world.CreateGameObject("A");
  GameObject* child = world.CreateGameObject("B", &go->transform());
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> handle(r);
  Ref<GameObject> childHandle(child);

  class Killer : public Component {
   public:
    Ref<GameObject> target;
    // Destroys the target in the middle of a frame and at once notes whether the handle still
    // reaches it.
    void Update() override {
      World::Current().Destroy(target.Get());
      Note(std::string("killer.after:") + (target ? "alive" : "gone"));
    }
  };
  GameObject* k = world.CreateGameObject("K");
  k->AddComponent<Killer>()->target = go;
  world.Step(0.01f);
  EXPECT_FALSE(handle);
  // The child was never named in the Destroy call: it goes with its parent.
  EXPECT_FALSE(childHandle);
  // Still alive right after Destroy, gone by the end of the frame; disable before destroy.
  auto at = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
  EXPECT_LT(at("killer.after:alive"), at("r.OnDisable"));
  EXPECT_LT(at("r.OnDisable"), at("r.OnDestroy"));
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(WorldTest, DestroyDuringUpdateSkipsTheRestOfTheFrameForTheVictim) {
  // a destroys b in its Update; b must not update afterwards in that frame.
  class Destroyer : public Component {
   public:
    Ref<Component> victim;
    void Update() override {
      Note("a.Update");
      World::Current().Destroy(victim.Get());
    }
  };
  // The destroyer is attached first and therefore updates first, so the victim is already marked
  // when its turn comes.
  auto* a = world.CreateGameObject("a")->AddComponent<Destroyer>();
  auto* b = world.CreateGameObject("b")->AddComponent<Recorder>();
  b->tagName = "b";
  a->victim = b;
  log.clear();
  world.Step(0.01f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.Update"), 0);
  // Skipping the victim's update must not skip its end: OnDestroy still comes, exactly once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "b.OnDestroy"), 1);
}

// The frame lists keep each component's runnable state beside its entry. After components leave
// the lists (destroyed, or never answering Update) the rest move up; switching one off and on
// again must still reach its own entry, and the order stays the order of attachment.
TEST_F(WorldTest, SwitchingOffAndOnAfterTheListsShrinkKeepsEachComponentAndTheOrder) {
  // Answers Update alone, so the log of a step is simply the names of those that updated, in
  // order.
  class UpdateOnly : public Component {
   public:
    std::string tagName;
    void Update() override { Note(tagName); }
  };
  std::vector<UpdateOnly*> all;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    // A Quiet goes in before each of the six, so the entries that leave are spread between those
    // that stay. For example, d is attached eighth, but ends up second once the quiet ones, b and
    // c are gone.
    world.CreateGameObject(std::string("quiet-") + name)->AddComponent<Quiet>();
    all.push_back(world.CreateGameObject(name)->AddComponent<UpdateOnly>());
    all.back()->tagName = name;
  }
  world.Step(0.005f);
  // After the next step all[1] and all[2] point to freed components and must not be used. The
  // table below touches only indexes 0, 3, 4 and 5.
  world.Destroy(all[1]);                  // b: the component alone
  world.Destroy(&all[2]->gameObject());   // c: its whole object
  world.Step(0.005f);

  // The steps build on one another and can't be reordered: when d comes back on, f is still
  // inactive, so a, d and e update.
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> updated;
  } steps[] = {
      {"d switched off", [&] { all[3]->SetEnabled(false); }, {"a", "e", "f"}},
      {"f's object deactivated", [&] { all[5]->gameObject().SetActive(false); }, {"a", "e"}},
      {"d switched on again", [&] { all[3]->SetEnabled(true); }, {"a", "d", "e"}},
      {"f's object active again", [&] { all[5]->gameObject().SetActive(true); }, {"a", "d", "e", "f"}},
      {"a destroyed at once", [&] { world.DestroyImmediate(all[0]); }, {"d", "e", "f"}},
      {"e switched off after that", [&] { all[4]->SetEnabled(false); }, {"d", "f"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Clearing after the change leaves just what the following frame writes.
    log.clear();
    world.Step(0.005f);
    EXPECT_EQ(log, step.updated);
  }
}

// A component switched on during the pass by one before it in the list still updates in that pass.
TEST_F(WorldTest, AComponentSwitchedOnByAnEarlierOneUpdatesInTheSameFrame) {
  class Switcher : public Component {
   public:
    Ref<Component> other;
    void Update() override { other->SetEnabled(true); }
  };
  auto* switcher = world.CreateGameObject("s")->AddComponent<Switcher>();
  auto* r = world.CreateGameObject("r")->AddComponent<Recorder>();
  switcher->other = r;
  // Gets r's Start out of the way. Since Start runs once, it does not show up again in the frame
  // under test.
  world.Step(0.005f);
  r->SetEnabled(false);
  log.clear();
  // r begins this frame disabled. The switcher, attached before it, enables it during the Update
  // pass, so OnEnable lands in the middle of the pass and r's own Update follows.
  world.Step(0.005f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, ComponentAddedDuringUpdateStartsNextFrame) {
  class Adder : public Component {
   public:
    // Without this flag every Update would attach one more Recorder.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject().AddComponent<Recorder>();
    }
  };
  world.CreateGameObject("A")->AddComponent<Adder>();
  world.Step(0.005f);  // short frames: no fixed step
  // Waking happens inside AddComponent, but the newcomer gets neither Start nor LateUpdate in the
  // frame that added it.
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  log.clear();
  world.Step(0.005f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, FixedStepsFollowGameTime) {
  world.CreateGameObject("A")->AddComponent<Recorder>();
  log.clear();
  world.RunFor(1.0, 60.0f);
  // One second at 60 frames gives 60 updates but 50 fixed steps, so a fixed step is 0.02 s of game
  // time. At half speed the same second holds 0.5 s of game time, hence 25.
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 50);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 60);
  world.GetTime().timeScale = 0.5f;
  log.clear();
  world.RunFor(1.0, 60.0f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 25);
}

TEST_F(WorldTest, RefsReadEmptyAfterDestroyAndConvertToBase) {
  GameObject* go = world.CreateGameObject("A");
  Ref<Recorder> r(go->AddComponent<Recorder>());
  // A handle to a derived type converts to its base without a cast. Going back takes RefCast,
  // which checks the real type and gives an empty handle for Quiet.
  Ref<Component> base = r;
  EXPECT_EQ(base.Get(), r.Get());
  EXPECT_EQ(RefCast<Recorder>(base).Get(), r.Get());
  EXPECT_FALSE(RefCast<Quiet>(base));
  world.Destroy(go);
  EXPECT_TRUE(r);  // until the end of the frame
  // Carries out the pending destruction without running a frame. Both handles then read empty, the
  // converted one as well.
  world.FlushDestroyed();
  EXPECT_FALSE(r);
  EXPECT_FALSE(base);
}

TEST_F(WorldTest, FindObjectOfTypeSkipsInactiveObjectsAndSearchesEveryScene) {
  world.RegisterScene("Other", [](Scene&) { World::Current().CreateGameObject("x")->AddComponent<Quiet>(); });
  GameObject* off = world.CreateGameObject("off");
  off->AddComponent<Quiet>();
  off->SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Quiet>(), nullptr);
  // Additive, so the inactive object stays loaded. The count of 1 below shows that it is skipped,
  // not gone.
  ASSERT_TRUE(world.LoadScene("Other", LoadSceneMode::Additive));
  Quiet* found = world.FindObjectOfType<Quiet>();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject().name, "x");
  EXPECT_EQ(world.FindObjectsOfType<Quiet>().size(), 1u);
}

TEST_F(WorldTest, SceneBuildWakesTogetherThenEnablesThenStartsInExecutionOrder) {
  // Two types of their own, because the execution order is set by type.
  class Hub : public Recorder {};
  class Spawner : public Recorder {};
  world.RegisterScene("Map", [](Scene& scene) {
    // The lower number goes first: spawn comes before hub in Awake, OnEnable and Start, although
    // hub is created first.
    scene.SetExecutionOrder<Spawner>(-10);
    World& w = World::Current();
    w.CreateGameObject("hub")->AddComponent<Hub>()->tagName = "hub";
    w.CreateGameObject("spawn")->AddComponent<Spawner>()->tagName = "spawn";
  });
  ASSERT_TRUE(world.LoadScene("Map"));
  // The build is woken in two passes: every Awake runs before the first OnEnable, so an OnEnable
  // may rely on the others having woken.
  EXPECT_EQ(log, (std::vector<std::string>{"spawn.Awake", "hub.Awake", "spawn.OnEnable", "hub.OnEnable"}));
  log.clear();
  world.Step(0.01f);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "spawn.Start");
  EXPECT_EQ(log[1], "hub.Start");
}

// A builder may take away part of what it built (a template's part a scene does not want): the part
// and its children never wake, the rest of the build does.
TEST_F(WorldTest, AnObjectDestroyedAtOnceDuringItsBuildNeverWakes) {
  world.RegisterScene("Map", [](Scene&) {
    World& w = World::Current();
    GameObject* keep = w.CreateGameObject("keep");
    keep->AddComponent<Recorder>()->tagName = "keep";
    GameObject* part = w.CreateGameObject("part", &keep->transform());
    part->AddComponent<Recorder>()->tagName = "part";
    w.CreateGameObject("partChild", &part->transform())->AddComponent<Recorder>()->tagName = "child";
    // Takes partChild along with it. As neither has woken yet, they get no Awake and no OnDestroy
    // either.
    w.DestroyImmediate(part);
  });
  ASSERT_TRUE(world.LoadScene("Map"));
  world.Step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"keep.Awake", "keep.OnEnable", "keep.Start", "keep.Update",
                                           "keep.LateUpdate"}));
  // The only Recorder left is the one on "keep", and the destroyed part is no longer among its
  // children.
  EXPECT_EQ(world.FindObjectOfType<Recorder>()->gameObject().transform().ChildCount(), 0);
}

TEST_F(WorldTest, SingleLoadDestroysAllButSurvivors) {
  world.RegisterScene("A", [](Scene&) { World::Current().CreateGameObject("inA")->AddComponent<Quiet>(); });
  world.RegisterScene("B", [](Scene&) {});
  ASSERT_TRUE(world.LoadScene("A"));
  GameObject* keeper = world.CreateGameObject("keeper");
  // Exempts the keeper from the single load below, which destroys the other objects of the open
  // scenes.
  world.DontDestroyOnLoad(keeper);
  Ref<GameObject> keep(keeper);
  Ref<GameObject> inA(GameObject::Find("inA"));
  ASSERT_TRUE(inA);
  // Called between frames, so the change is complete on return and the handles can be checked
  // without a step.
  ASSERT_TRUE(world.LoadScene("B"));
  EXPECT_FALSE(inA);
  EXPECT_TRUE(keep);
  EXPECT_EQ(world.GetActiveScene()->Name(), "B");
  EXPECT_EQ(world.GetSceneByName("A"), nullptr);
}

TEST_F(WorldTest, LoadDuringAFrameHappensAtItsEnd) {
  world.RegisterScene("B", [](Scene&) { Note("B built"); });
  class Loader : public Component {
   public:
    void Update() override {
      // Called during a frame, the load is only requested. The Update that asked for it finishes
      // first, and the builder runs after it.
      World::Current().LoadScene("B");
      Note("after load call");
    }
  };
  world.CreateGameObject("l")->AddComponent<Loader>();
  world.Step(0.01f);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "after load call");
  EXPECT_EQ(log[1], "B built");
}

TEST_F(WorldTest, UnknownSceneIsAnErrorNotACrash) {
  // Collects log messages while it is in scope, so the expected error can be counted.
  LogCapture capture;
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  EXPECT_TRUE(capture.ContainsSubstring("Nowhere"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(WorldTest, InstantiateBuildsAFreshTreeAndWakesInside) {
  // The builder receives a root that already exists and adds to it. It runs again for each
  // Instantiate, which is why a and b have different wheels.
  world.RegisterTemplate("Carros/Test", [](GameObject& root) {
    root.AddComponent<Recorder>()->tagName = "root";
    GameObject* wheel = World::Current().CreateGameObject("Wheel", &root.transform());
    wheel->AddComponent<Recorder>()->tagName = "wheel";
  });
  GameObject* a = world.Instantiate("Carros/Test", Vector3(1, 2, 3));
  ASSERT_NE(a, nullptr);
  // Like a scene, the new tree wakes as a batch, parent before child, after the builder has set
  // the tags.
  EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "wheel.Awake", "root.OnEnable", "wheel.OnEnable"}));
  // The name comes from the last part of the template path, with "(Clone)" added.
  EXPECT_EQ(a->name, "Test(Clone)");
  EXPECT_EQ(a->transform().Position(), Vector3(1, 2, 3));
  GameObject* b = world.Instantiate("Carros/Test");
  EXPECT_NE(a->transform().Find("Wheel"), b->transform().Find("Wheel"));
  LogCapture capture;
  EXPECT_EQ(world.Instantiate("Carros/Missing"), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(WorldTest, MessagesReachEveryAnsweringComponent) {
  class Door : public Component {
   public:
    int opened = 0;
    float last = 0;
    void Abrir() { ++opened; }
    void Regular(float v) { last = v; }
    bool HandleMessage(std::string_view name, const MessageArg& arg) override {
      // Built once, on the first message, and shared by all Doors. It maps a name to a member
      // function, and Dispatch calls that function on this object with the argument.
      static const auto table = MessageTable<Door>().On("Abrir", &Door::Abrir).On("Regular", &Door::Regular);
      return table.Dispatch(*this, name, arg);
    }
  };
  GameObject* go = world.CreateGameObject("car");
  auto* d1 = go->AddComponent<Door>();
  auto* d2 = go->AddComponent<Door>();
  go->AddComponent<Quiet>();
  // Both Doors on the object receive the message; the Quiet beside them does not answer. A name
  // that nobody answers is simply ignored.
  go->SendMessage("Abrir");
  go->SendMessage("Regular", 0.5f);
  go->SendMessage("Nobody answers");
  EXPECT_EQ(d1->opened, 1);
  EXPECT_EQ(d2->opened, 1);
  EXPECT_FLOAT_EQ(d2->last, 0.5f);
}

TEST_F(WorldTest, CallbacksNotOverriddenLeaveTheLists) {
  auto* q = world.CreateGameObject("q")->AddComponent<Quiet>();
  // Gives the world some frames in which to find that the component answers none of the frame
  // callbacks.
  world.RunFrames(3);
  // Nothing to observe directly but the lack of a crash and of calls; the component must
  // keep working for the things it does use.
  int calls = 0;
  q->Invoke("x", 0.0, [&] { ++calls; });
  // Delayed calls do not depend on those lists, so the call still arrives in the next frame.
  world.Step(0.01f);
  EXPECT_EQ(calls, 1);
}

TEST_F(WorldTest, WorldTeardownRunsDestroyCallbacks) {
  {
    // The newest world becomes the current one, and its end makes the outer world current again.
    World inner;
    inner.CreateGameObject("x")->AddComponent<Recorder>()->tagName = "inner";
    EXPECT_EQ(&World::Current(), &inner);
  }
  EXPECT_EQ(&World::Current(), &world);
  // The journal is still connected here, so the callback made while the inner world was being
  // destroyed is recorded.
  EXPECT_EQ(log.back(), "inner.OnDestroy");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// An Object but not a Component: it needs no GameObject and belongs to no scene.
class Paint final : public Object {};

TEST(WorldAssetTest, AssetsAreFoundByTypeAndNameAndOutliveSceneChanges) {
  World world;
  world.RegisterScene("A", [](Scene&) {});
  Paint* red = world.CreateAsset<Paint>();
  red->name = "Vermelho";
  Ref<Paint> handle(red);
  EXPECT_EQ(world.FindAsset<Paint>("Vermelho"), red);
  EXPECT_EQ(world.FindAsset<Paint>("Azul"), nullptr);
  // A single load clears the open scenes. The asset is held by the world itself, so its handle
  // stays valid.
  ASSERT_TRUE(world.LoadScene("A"));
  EXPECT_TRUE(handle);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The type whose single object the slot tests look up and cache.
class Unico final : public Component {};

// A cached singleton belongs to its world: a second world alive at once neither sees the first
// one's object nor lends it its own, and the first one's slot is as it was once the second ends.
TEST(WorldInstanceSlotTest, EachWorldKeepsItsOwnCachedObject) {
  World fora;
  Unico* deFora = fora.CreateGameObject("fora")->AddComponent<Unico>();
  // The free function asks the current world; the member function of the same name, used below,
  // asks the world it is called on.
  ASSERT_EQ(CachedObjectOfType<Unico>(), deFora);
  {
    World dentro;
    // Finding nothing is not remembered: once the inner world has an object of the type, the same
    // call returns it.
    EXPECT_EQ(CachedObjectOfType<Unico>(), nullptr);
    // The slot itself exists, so the pointer can be followed; the handle inside it is empty.
    EXPECT_FALSE(*InstanceSlot<Unico>());
    Unico* deDentro = dentro.CreateGameObject("dentro")->AddComponent<Unico>();
    EXPECT_EQ(CachedObjectOfType<Unico>(), deDentro);
    EXPECT_EQ(fora.CachedObjectOfType<Unico>(), deFora);
    EXPECT_EQ(fora.InstanceSlot<Unico>().Get(), deFora);
  }
  EXPECT_EQ(CachedObjectOfType<Unico>(), deFora);
}

// Worlds need not end in the order they began: the one ended first takes its slots with it, and
// the current world never falls back to one that has ended.
TEST(WorldInstanceSlotTest, AnOlderWorldEndingFirstLeavesTheNewerOneAsItWas) {
  auto antigo = std::make_unique<World>();
  Unico* doAntigo = antigo->CreateGameObject("antigo")->AddComponent<Unico>();
  ASSERT_EQ(CachedObjectOfType<Unico>(), doAntigo);
  auto novo = std::make_unique<World>();
  Unico* doNovo = novo->CreateGameObject("novo")->AddComponent<Unico>();
  // Taken while the object still lives. After the reset the raw pointer dangles, and only the
  // handle can tell that the object is gone.
  const Ref<Unico> handleAntigo(doAntigo);

  // Ends the older world while the newer one is current. The current world and its cached object
  // must stay as they were.
  antigo.reset();
  EXPECT_FALSE(handleAntigo);
  EXPECT_EQ(World::CurrentOrNull(), novo.get());
  EXPECT_EQ(CachedObjectOfType<Unico>(), doNovo);
  novo.reset();
  // With both worlds ended there is no current one, and the lookup gives null instead of reaching
  // for either.
  EXPECT_EQ(World::CurrentOrNull(), nullptr);
  EXPECT_EQ(CachedObjectOfType<Unico>(), nullptr);
}

TEST(WorldInstanceSlotTest, WithoutAWorldThereIsNothingToFind) {
  // A precondition: a world left alive elsewhere in the process would make the two checks below
  // meaningless.
  ASSERT_EQ(World::CurrentOrNull(), nullptr);
  // With no world there is no slot at all, so the pointer itself is null, unlike the empty slot of
  // a world that has no such object yet.
  EXPECT_EQ(InstanceSlot<Unico>(), nullptr);
  EXPECT_EQ(CachedObjectOfType<Unico>(), nullptr);
}

// The slot keeps what it found: a search that would now find another does not replace it while
// it lives, and an ended object is looked for again.
TEST(WorldInstanceSlotTest, TheCachedObjectStaysUntilItIsDestroyed) {
  World world;
  Unico* primeiro = world.CreateGameObject("primeiro")->AddComponent<Unico>();
  ASSERT_EQ(world.CachedObjectOfType<Unico>(), primeiro);
  // A fresh search skips inactive objects and would now find the second one. The cached handle is
  // still valid, so no search is made.
  primeiro->gameObject().SetActive(false);
  Unico* segundo = world.CreateGameObject("segundo")->AddComponent<Unico>();
  EXPECT_EQ(world.CachedObjectOfType<Unico>(), primeiro);
  // Empties the cached handle at once, so the next call searches again and finds the second
  // object.
  world.DestroyImmediate(&primeiro->gameObject());
  EXPECT_EQ(world.CachedObjectOfType<Unico>(), segundo);
}

}  // namespace
}  // namespace engine
