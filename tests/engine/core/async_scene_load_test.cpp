// Scene loads spread over frames: the progress a loader reads each frame, when the scene is swapped
// in, holding at 0.9, additive loads, unknown names, routines waiting on a load, and a world that
// ends mid-load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Steps a World by hand and checks, frame by frame, what a scene load reports and when its effects
// appear. The fixture starts each test in a scene "Old" holding one object, and registers "Next",
// whose builder notes the frame it runs in. The rule behind most numbers is that a load over N
// frames moves on at frame ends, stands at 0.9 after N of them and activates at the next, so it
// takes N + 1 steps. Tests that leave asyncLoadFrames alone count on a default of 10. The empty
// component gives objects a part to run routines on or to hold a reference to.
class Quiet : public Component {};

// Reads the operation's progress in every Update until it is done; starts it in its first
// Update unless handed one.
class Loader : public Component {
 public:
  // Left empty, the loader starts the load itself, and the test can take the operation from here
  // after the first step.
  std::shared_ptr<AsyncOperation> op;
  // Owned by the test and written without a null check, so it must be set before the first step.
  std::vector<float>* readings = nullptr;
  void Update() override {
    if (!op) op = World::Current().LoadSceneAsync("Next");
    // A reading comes before the frame end that moves the load on, so a load started in this same
    // Update first reads 0. The value 1 is never recorded, because the operation is done by then.
    if (!op->isDone()) readings->push_back(op->progress());
  }
};

class AsyncSceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // LoadScene runs this builder at once when called between frames, which is why SetUp can look
    // up "inOld" right after it.
    world.RegisterScene("Old", [](Scene&) { World::Current().CreateGameObject("inOld")->AddComponent<Quiet>(); });
    world.RegisterScene("Next", [this](Scene&) {
      World::Current().CreateGameObject("inNext")->AddComponent<Quiet>();
      builtAtFrame.push_back(World::Current().GetTime().frameCount);
    });
    ASSERT_TRUE(world.LoadScene("Old"));
    // The reference turns false once the object is destroyed, so the tests use it to tell whether
    // the old scene is still there.
    inOld = Ref<GameObject>(GameObject::Find("inOld"));
    ASSERT_TRUE(inOld);
  }

  // Steps until the operation is done, at most `limit` frames; returns the frames it took.
  int RunUntilDone(const AsyncOperation& op, int limit = 100) {
    // A load that never finishes gives back `limit` rather than hanging the test, so callers check
    // the count or isDone() afterwards.
    int frames = 0;
    while (!op.isDone() && frames < limit) {
      world.Step(0.02f);
      ++frames;
    }
    return frames;
  }

  World world;
  Ref<GameObject> inOld;
  // One entry per build of "Next". For a single load that is the activation frame; an additive
  // scene is built earlier, before it can be found.
  std::vector<std::uint64_t> builtAtFrame;
};

// Zero and negative settings count as one frame, which is why the expected count is given apart
// from the setting.
struct ProgressCase {
  int setting;        // world.asyncLoadFrames
  int frames;         // what it counts as
  bool startInFrame;  // from a component's Update, else between frames
};

// "10_frames_as_10_in_frame", "-5_frames_as_1_between_frames": a negative number cannot stand in a
// test name, so its sign is spelt out.
std::string ProgressCaseName(const ProgressCase& c) {
  const std::string setting = (c.setting < 0 ? "minus" : "") + std::to_string(c.setting < 0 ? -c.setting : c.setting);
  return setting + "_frames_as_" + std::to_string(c.frames) + (c.startInFrame ? "_in_frame" : "_between_frames");
}
// GoogleTest finds this by argument-dependent lookup and prints the case by name in failure
// messages instead of as raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << ProgressCaseName(c); }

class AsyncProgressTest : public AsyncSceneLoadTest, public ::testing::WithParamInterface<ProgressCase> {};

// With N = 3 the loader reads 0, 0.3, 0.6 and 0.9 in frames 1 to 4, and the scene is built at the
// end of frame 4. Starting between frames or inside frame 1 gives the same readings, since the
// first frame end to count is that of frame 1 either way.
TEST_P(AsyncProgressTest, ClimbsToNineTenthsThenSwapsTheSceneInAtTheNextFrameEnd) {
  const ProgressCase& c = GetParam();
  world.asyncLoadFrames = c.setting;
  std::vector<float> readings;
  auto* loader = world.CreateGameObject("loader")->AddComponent<Loader>();
  loader->readings = &readings;
  std::shared_ptr<AsyncOperation> op;
  if (!c.startInFrame) {
    op = world.LoadSceneAsync("Next");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->progress(), 0.0f);
    // Handing over the operation keeps the loader from starting a second load.
    loader->op = op;
  }
  world.Step(0.02f);  // frame 1: the loader's first reading (and its start, in the frame case)
  // The loader has this only after its first Update. Even with N = 1 activation waits for the end
  // of frame 2, so the loader still exists here.
  if (c.startInFrame) op = loader->op;
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->sceneName(), "Next");
  RunUntilDone(*op);

  // One reading a frame: 0, 0.9/N, ..., 0.9, the last one exactly.
  ASSERT_EQ(readings.size(), static_cast<std::size_t>(c.frames) + 1);
  for (int k = 0; k < c.frames; ++k)
    EXPECT_FLOAT_EQ(readings[k], 0.9f * static_cast<float>(k) / static_cast<float>(c.frames)) << "frame " << k + 1;
  // Compared exactly, so that callers may test for 0.9f with equality or >=.
  EXPECT_EQ(readings.back(), 0.9f);
  // Reached 0.9 at the end of frame N; swapped in at the end of frame N + 1.
  EXPECT_EQ(builtAtFrame, std::vector<std::uint64_t>{static_cast<std::uint64_t>(c.frames) + 1});
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(world.GetActiveScene()->Name(), "Next");
  // The load was a single one, so the old scene's object went with it.
  EXPECT_FALSE(inOld);
}

INSTANTIATE_TEST_SUITE_P(Frames, AsyncProgressTest,
                         ::testing::Values(ProgressCase{10, 10, true}, ProgressCase{10, 10, false},
                                           ProgressCase{3, 3, true}, ProgressCase{7, 7, false},
                                           ProgressCase{1, 1, true}, ProgressCase{0, 1, true},
                                           ProgressCase{-5, 1, false}),
                         [](const ::testing::TestParamInfo<ProgressCase>& c) { return ProgressCaseName(c.param); });

// Adding 0.9 / n up n times could end slightly beside 0.9 through rounding; these counts check
// that progress neither passes it on the way nor misses it at the end. Loads are additive so that
// one world can serve them all.
TEST_F(AsyncSceneLoadTest, ProgressLandsOnNineTenthsExactlyForAnyFrameCount) {
  for (int n : {3, 6, 7, 9, 10, 11, 13, 29, 30, 49, 97, 100}) {
    world.asyncLoadFrames = n;
    auto op = world.LoadSceneAsync("Next", LoadSceneMode::Additive);
    // Set before the first step, so the load stays at 0.9 for as long as the check needs. Once
    // released, it takes a single further frame end to finish.
    op->allowSceneActivation = false;
    for (int k = 1; k <= n; ++k) {
      world.Step(0.02f);
      ASSERT_LE(op->progress(), 0.9f) << n << " frames, step " << k;
    }
    EXPECT_EQ(op->progress(), 0.9f) << n << " frames";
    op->allowSceneActivation = true;
    world.Step(0.02f);
    EXPECT_TRUE(op->isDone()) << n << " frames";
  }
}

// Two frames of loading and one for activation make 3; had the later setting been used, it would
// have taken 51.
TEST_F(AsyncSceneLoadTest, TheFrameCountIsReadWhenTheLoadStarts) {
  world.asyncLoadFrames = 2;
  auto op = world.LoadSceneAsync("Next");
  world.asyncLoadFrames = 50;
  EXPECT_EQ(RunUntilDone(*op), 3);
}

// The raw pointers are kept beside the references so that the checks can show the survivor is the
// same object at the same address, not a rebuilt copy.
TEST_F(AsyncSceneLoadTest, SingleActivationKeepsTheSurvivorsAsTheyWere) {
  GameObject* keeper = world.CreateGameObject("keeper");
  Quiet* keeperPart = keeper->AddComponent<Quiet>();
  world.DontDestroyOnLoad(keeper);
  Ref<GameObject> keep(keeper);
  Ref<Quiet> keepPart(keeperPart);
  world.asyncLoadFrames = 4;
  auto op = world.LoadSceneAsync("Next");
  // Four frame ends bring the load to 0.9 and no further; the fifth, stepped separately below,
  // swaps the scenes.
  world.RunFrames(4);
  EXPECT_TRUE(inOld) << "the old scene stays until activation";
  EXPECT_EQ(world.GetActiveScene()->Name(), "Old");
  world.Step(0.02f);
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(inOld);
  EXPECT_EQ(keep.Get(), keeper);
  EXPECT_EQ(keepPart.Get(), keeperPart);
  EXPECT_EQ(keeper->GetScene(), world.DontDestroyScene());
  EXPECT_EQ(world.GetActiveScene()->Name(), "Next");
  EXPECT_EQ(world.GetSceneByName("Old"), nullptr);
  EXPECT_NE(GameObject::Find("inNext"), nullptr);
}

// The load reaches 0.9 after frame 2 and then stands still through frame 30. Permission given
// between frames takes effect at the end of frame 31, and the builder hasn't run before that.
TEST_F(AsyncSceneLoadTest, HeldActivationWaitsAtNineTenthsUntilAllowed) {
  world.asyncLoadFrames = 2;
  auto op = world.LoadSceneAsync("Next");
  op->allowSceneActivation = false;
  world.RunFrames(30);
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(builtAtFrame.empty());
  EXPECT_TRUE(inOld);
  op->allowSceneActivation = true;
  world.Step(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(builtAtFrame, std::vector<std::uint64_t>{31});
  EXPECT_FALSE(inOld);
}

TEST_F(AsyncSceneLoadTest, AdditiveLoadKeepsTheOldScene) {
  world.asyncLoadFrames = 3;
  auto op = world.LoadSceneAsync("Next", LoadSceneMode::Additive);
  EXPECT_EQ(op->mode(), LoadSceneMode::Additive);
  EXPECT_EQ(RunUntilDone(*op), 4);
  EXPECT_TRUE(inOld);
  // An additive scene doesn't become the active one, so new objects still go to "Old".
  EXPECT_EQ(world.GetActiveScene()->Name(), "Old");
  std::vector<std::string> names;
  for (Scene* s : world.LoadedScenes()) names.push_back(s->Name());
  // Scenes are listed in the order they were loaded, with the one for survivors last.
  EXPECT_EQ(names, (std::vector<std::string>{"Old", "Next", "DontDestroyOnLoad"}));
}

// The synchronous call comes first to supply the expected log text, so both ways of loading must
// report an unknown name in the same words.
TEST_F(AsyncSceneLoadTest, UnknownNameGivesAFailedOperationAndChangesNothing) {
  LogCapture sync;
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  ASSERT_EQ(sync.Entries().size(), 1u);

  LogCapture capture;
  auto op = world.LoadSceneAsync("Nowhere");
  ASSERT_NE(op, nullptr);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  // The operation is done at once but its progress stays 0, so code that waits for 0.9 or 1 would
  // wait forever; isDone() and failed() are what to check.
  EXPECT_EQ(op->progress(), 0.0f);
  EXPECT_EQ(op->error(), "no scene named 'Nowhere'");
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(capture.Entries()[0].text, sync.Entries()[0].text);
  // Twice the default load length, to show that no late activation or second log entry follows.
  world.RunFrames(20);
  EXPECT_EQ(op->progress(), 0.0f);
  EXPECT_TRUE(inOld);
  EXPECT_EQ(world.GetActiveScene()->Name(), "Old");
  EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(AsyncSceneLoadTest, RoutineOnAnObjectOfTheOldSceneSeesEveryStepAndDiesWithIt) {
  std::vector<float> seen;
  std::shared_ptr<AsyncOperation> op;
  GameObject* host = world.CreateGameObject("host");
  Ref<GameObject> hostRef(host);
  auto* part = host->AddComponent<Quiet>();
  // A local class can't use the test's local variables, so pointers to them are handed over as
  // fields before the first step.
  class Starter : public Component {
   public:
    Quiet* part = nullptr;
    std::vector<float>* seen = nullptr;
    std::shared_ptr<AsyncOperation>* op = nullptr;
    void Start() override {
      // The lambda captures nothing and takes its data as parameters. Parameters are copied into
      // the coroutine's frame, while captures would live in the temporary lambda, which is gone by
      // the time the routine resumes.
      part->StartRoutine([](std::vector<float>* out, std::shared_ptr<AsyncOperation>* slot) -> Routine {
        std::shared_ptr<AsyncOperation> load = World::Current().LoadSceneAsync("Next");
        *slot = load;
        while (!load->isDone()) {
          // StartRoutine runs the body up to its first wait, so the first reading, 0, falls in
          // frame 1. One more follows in each frame up to 0.9 in frame 11, at whose end the load
          // destroys the host.
          out->push_back(load->progress());
          co_await NextFrame();
        }
        out->push_back(-1.0f);  // never reached: the load destroys this object first
      }(seen, op));
    }
  };
  auto* starter = host->AddComponent<Starter>();
  starter->part = part;
  starter->seen = &seen;
  starter->op = &op;
  world.Step(0.02f);
  ASSERT_NE(op, nullptr);
  RunUntilDone(*op);
  // Gives a routine that had wrongly survived the chance to resume and add its -1, which would
  // break the count of 11.
  world.RunFrames(3);

  ASSERT_EQ(seen.size(), 11u);
  for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(seen[k], 0.09f * static_cast<float>(k)) << "frame " << k + 1;
  EXPECT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(hostRef);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
  EXPECT_EQ(world.GetActiveScene()->Name(), "Next");
}

// Five frame ends of loading and one for activation end with frame 6. The routine resumes in frame
// 7, and since waiting on a finished load doesn't suspend, both entries carry the number 7.
TEST_F(AsyncSceneLoadTest, RoutineOnASurvivorAwaitsTheLoadAndGoesOnInTheNewScene) {
  world.asyncLoadFrames = 5;
  GameObject* keeper = world.CreateGameObject("keeper");
  world.DontDestroyOnLoad(keeper);
  auto* part = keeper->AddComponent<Quiet>();
  std::vector<std::string> after;
  auto op = world.LoadSceneAsync("Next");
  part->StartRoutine([](std::shared_ptr<AsyncOperation> load, std::vector<std::string>* out) -> Routine {
    co_await load;
    out->push_back(World::Current().GetActiveScene()->Name() + " " + std::to_string(Time::FrameCount()));
    co_await load;  // already done: goes straight on
    out->push_back("again " + std::to_string(Time::FrameCount()));
  }(op, &after));
  world.RunFrames(6);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(after.empty()) << "activation is at the end of frame 6; the wait ends in frame 7";
  world.Step(0.02f);
  EXPECT_EQ(after, (std::vector<std::string>{"Next 7", "again 7"}));
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

// No frame is stepped here: the routine must get past the wait inside StartRoutine itself, because
// a failed load is already done when it is returned.
TEST_F(AsyncSceneLoadTest, AwaitingAFailedLoadGoesStraightOn) {
  // Catches the error that the unknown name is expected to log.
  LogCapture quiet;
  auto* part = world.CreateGameObject("host")->AddComponent<Quiet>();
  int reached = 0;
  part->StartRoutine([](int* out) -> Routine {
    co_await World::Current().LoadSceneAsync("Nowhere");
    *out = 1;
  }(&reached));
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(quiet.Count(LogLevel::Error), 1);
}

TEST_F(AsyncSceneLoadTest, TwoLoadsRunApartAndActivateInStartOrder) {
  std::vector<std::string> built;
  world.RegisterScene("B", [&built](Scene&) { built.push_back("B"); });
  world.RegisterScene("C", [&built](Scene&) { built.push_back("C"); });
  world.asyncLoadFrames = 3;
  auto b = world.LoadSceneAsync("B", LoadSceneMode::Additive);
  auto c = world.LoadSceneAsync("C", LoadSceneMode::Additive);
  // The two loads already under way keep their 3 frames; the third, started last, needs only 2
  // steps and overtakes them.
  world.asyncLoadFrames = 1;
  auto quick = world.LoadSceneAsync("Next", LoadSceneMode::Additive);
  world.RunFrames(2);
  EXPECT_TRUE(quick->isDone());
  EXPECT_FALSE(b->isDone());
  // Two of three frames: 0.9 * 2 / 3 = 0.6.
  EXPECT_FLOAT_EQ(b->progress(), 0.6f);
  EXPECT_FLOAT_EQ(c->progress(), 0.6f);
  world.RunFrames(2);
  EXPECT_TRUE(b->isDone());
  EXPECT_TRUE(c->isDone());
  EXPECT_EQ(built, (std::vector<std::string>{"B", "C"}));
  std::vector<std::string> names;
  for (Scene* s : world.LoadedScenes()) names.push_back(s->Name());
  // The order is that of activation, not of starting, so "Next" comes before "B" and "C".
  EXPECT_EQ(names, (std::vector<std::string>{"Old", "Next", "B", "C", "DontDestroyOnLoad"}));
}

// "Chain" activates at the end of frame 2 and starts the second load there. That frame end doesn't
// count for the new load, so it reads 0 after frame 2, 0.9 after frame 3 and is done after frame
// 4.
TEST_F(AsyncSceneLoadTest, LoadStartedByAnActivatedSceneCountsFromTheNextFrameEnd) {
  std::shared_ptr<AsyncOperation> chained;
  world.RegisterScene("Chain", [&chained](Scene&) {
    chained = World::Current().LoadSceneAsync("Next", LoadSceneMode::Additive);
  });
  world.asyncLoadFrames = 1;
  auto first = world.LoadSceneAsync("Chain");
  world.RunFrames(2);
  ASSERT_TRUE(first->isDone());
  ASSERT_NE(chained, nullptr);
  EXPECT_EQ(chained->progress(), 0.0f);
  // The additive scene is built out of sight at the first frame end it counts, and shown at the next.
  world.Step(0.02f);
  EXPECT_EQ(chained->progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("inNext"), nullptr);
  world.Step(0.02f);
  EXPECT_TRUE(chained->isDone());
  EXPECT_NE(GameObject::Find("inNext"), nullptr);
  // Built in frame 3, though the object could be found only after frame 4.
  EXPECT_EQ(builtAtFrame, std::vector<std::uint64_t>{3});
}

// Unlike a chained asynchronous load, a plain LoadScene called from a builder adds no frame: both
// scenes are there after frame 2. The outer scene stays active because the inner one is additive.
TEST_F(AsyncSceneLoadTest, LoadAskedForByAnActivatedSceneHappensAtTheSameFrameEnd) {
  world.RegisterScene("WithExtra", [](Scene&) { World::Current().LoadScene("Next", LoadSceneMode::Additive); });
  world.asyncLoadFrames = 1;
  auto op = world.LoadSceneAsync("WithExtra");
  world.RunFrames(2);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(builtAtFrame, std::vector<std::uint64_t>{2});
  EXPECT_EQ(world.GetActiveScene()->Name(), "WithExtra");
  EXPECT_NE(world.GetSceneByName("Next"), nullptr);
}

TEST(AsyncSceneLoadWorldEndTest, WorldEndingMidLoadLeavesAFailedOperationAndNoCrash) {
  // Declared outside the inner block so that it outlives the world and can be read after the
  // world's end.
  std::shared_ptr<AsyncOperation> op;
  {
    World world;
    world.RegisterScene("Next", [](Scene&) {});
    GameObject* host = world.CreateGameObject("host");
    auto* part = host->AddComponent<Quiet>();
    op = world.LoadSceneAsync("Next");
    // The routine is left waiting with its own copy of the pointer, so the world ends with both a
    // load and a waiter pending.
    part->StartRoutine([](std::shared_ptr<AsyncOperation> load) -> Routine { co_await load; }(op));
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.27f);
  }
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  // Progress stays where the load stopped: three of the default ten frames, 0.9 * 3 / 10 = 0.27.
  EXPECT_FLOAT_EQ(op->progress(), 0.27f);
  EXPECT_NE(op->error().find("'Next'"), std::string::npos);
  // The test holds the last reference, which shows that the world and the waiting routine's frame
  // both gave up theirs.
  EXPECT_EQ(op.use_count(), 1);
}

}  // namespace
}  // namespace engine
