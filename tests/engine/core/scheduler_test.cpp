// Delayed calls and routines: timing in scaled time, cancellation, and what happens when
// their object is deactivated or destroyed mid-wait.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

class Host : public Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: the world must come first because the object is made
  // from it, and the component from the object.
  World world;
  GameObject* go = world.CreateGameObject("host");
  Host* host = go->AddComponent<Host>();
};

TEST_F(SchedulerTest, DelayedCallRunsOnceDueInScaledTime) {
  int calls = 0;
  host->Invoke("Fire", 0.5, [&] { ++calls; });
  EXPECT_TRUE(host->IsInvoking("Fire"));
  // The second argument is frames per second. At 0.45 s the call is not yet due; 0.1 s more passes
  // the 0.5 s mark.
  world.RunFor(0.45, 100);
  EXPECT_EQ(calls, 0);
  world.RunFor(0.1, 100);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(host->IsInvoking("Fire"));
  world.GetTime().timeScale = 0.0f;
  host->Invoke("Fire", 0.1, [&] { ++calls; });
  // RunFor counts real seconds, so it ends even at scale 0, while the call's clock stands still.
  world.RunFor(5.0, 10);
  EXPECT_EQ(calls, 1);  // paused time never reaches it
}

TEST_F(SchedulerTest, CancelByNameLeavesOtherNamesAndAllowsSeveralOfOneName) {
  std::vector<int> order;
  host->Invoke("A", 0.1, [&] { order.push_back(1); });
  host->Invoke("A", 0.2, [&] { order.push_back(2); });
  host->Invoke("B", 0.1, [&] { order.push_back(3); });
  // Removes both pending "A" calls, due at 0.1 and 0.2, so just the 3 from "B" is recorded.
  host->CancelInvoke("A");
  EXPECT_FALSE(host->IsInvoking("A"));
  EXPECT_TRUE(host->IsInvoking("B"));
  world.RunFor(0.5, 100);
  EXPECT_EQ(order, std::vector<int>{3});
}

TEST_F(SchedulerTest, RepeatingCallAndCancelFromInside) {
  int calls = 0;
  host->InvokeRepeating("Tick", 0.1, 0.1, [&] {
    // Cancels the repetition while its own callback is running. Without the cancel, a full second
    // would leave room for several more calls.
    if (++calls == 3) host->CancelInvoke("Tick");
  });
  world.RunFor(1.0, 100);
  EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, DelayedCallsGoOnWhileDisabledAndEndWithTheComponent) {
  int calls = 0;
  host->Invoke("X", 0.1, [&] { ++calls; });
  host->SetEnabled(false);
  world.RunFor(0.2, 100);
  EXPECT_EQ(calls, 1);
  // The component is still disabled here and accepts a new call. Destroying it drops that call,
  // although its object lives on.
  host->Invoke("X", 0.1, [&] { ++calls; });
  world.Destroy(host);
  world.RunFor(0.2, 100);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RoutineWaitsScaledSecondsAndRealSeconds) {
  std::vector<double> at;
  // The lambda takes a pointer instead of capturing: its closure dies at the end of this
  // statement, whereas parameters are copied into the coroutine and last across waits.
  host->StartRoutine([](std::vector<double>* out) -> Routine {
    co_await WaitForSeconds(0.4);
    out->push_back(Time::CurrentTime());
    co_await WaitForSecondsRealtime(1.0);
    out->push_back(Time::UnscaledTime());
  }(&at));
  world.GetTime().timeScale = 0.5f;
  // At half speed 0.79 real seconds are 0.395 scaled, just short of 0.4. The next 0.02 brings
  // 0.405. The real-time wait then starts near 0.8 and ends near 1.8, unaffected by the scale.
  world.RunFor(0.79, 100);
  EXPECT_TRUE(at.empty());
  world.RunFor(0.02, 100);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 0.4, 0.011);
  world.RunFor(1.02, 100);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[1], 1.8, 0.021);  // within two 10 ms frames
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineRunsAtOnceToItsFirstWaitAndNextFrameMeansTheNextFrame) {
  std::vector<std::uint64_t> frames;
  host->StartRoutine([](std::vector<std::uint64_t>* out) -> Routine {
    out->push_back(Time::FrameCount());
    co_await NextFrame();
    out->push_back(Time::FrameCount());
    co_await WaitUntil([] { return Time::FrameCount() >= 5; });
    out->push_back(Time::FrameCount());
  }(&frames));
  // The first entry is there before any frame has run, so StartRoutine itself ran the body up to
  // its first co_await.
  ASSERT_EQ(frames.size(), 1u);
  world.RunFrames(6);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 5}));
}

// WaitWhile is WaitUntil of the negation: it holds while the condition is true and goes on in
// the routine phase of the first frame that finds it false.
TEST_F(SchedulerTest, WaitWhileHoldsUntilTheConditionTurnsFalse) {
  bool ocupado = true;
  std::vector<std::uint64_t> frames;
  host->StartRoutine([](bool* busy, std::vector<std::uint64_t>* out) -> Routine {
    co_await WaitWhile([busy] { return *busy; });
    out->push_back(Time::FrameCount());
  }(&ocupado, &frames));
  world.RunFrames(3);
  EXPECT_TRUE(frames.empty());
  // Set between frames: the next frame's routine phase sees it.
  ocupado = false;
  world.RunFrames(1);
  EXPECT_EQ(frames, std::vector<std::uint64_t>{4});
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineDiesWithItsObjectsDeactivationOrDestruction) {
  int reached = 0;
  auto body = [](int* r) -> Routine {
    co_await WaitForSeconds(0.1);
    ++*r;
  };
  host->StartRoutine(body(&reached));
  // Deactivation ends the routine instead of pausing it: activating the object again later does
  // not bring the count to 1.
  go->SetActive(false);
  world.RunFor(0.3, 100);
  EXPECT_EQ(reached, 0);
  go->SetActive(true);
  host->StartRoutine(body(&reached));
  // The object goes at the end of the next frame, well before the 0.1 s wait is over at 100 frames
  // per second.
  world.Destroy(go);
  world.RunFor(0.3, 100);
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
  int after = 0;
  host->StartRoutine([](GameObject* self, int* a) -> Routine {
    co_await NextFrame();
    self->SetActive(false);  // stops this very routine while it runs
    // Still runs, because a stopped routine carries on to its next co_await. It is never resumed
    // from there, so the count ends at 1, not 2.
    ++*a;
    co_await NextFrame();
    ++*a;
  }(go, &after));
  world.RunFrames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(SchedulerTest, StoppingOneRoutineLeavesOthers) {
  int a = 0, b = 0;
  auto loop = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++*n;
    }
  };
  RoutineId ra = host->StartRoutine(loop(&a));
  host->StartRoutine(loop(&b));
  world.RunFrames(2);
  // Both loops have counted 2 frames by now. Only b goes on, to 4.
  host->StopRoutine(ra);
  world.RunFrames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  // An empty Routine has nothing to run, and the id returned for it reads as false.
  EXPECT_FALSE(host->StartRoutine(Routine()));
}

TEST_F(SchedulerTest, RoutineOnInactiveObjectDoesNotStart) {
  go->SetActive(false);
  int ran = 0;
  // Calling the lambda only creates the routine; its body waits for StartRoutine, which refuses
  // here, so even the part before any wait never runs.
  EXPECT_FALSE(host->StartRoutine([](int* r) -> Routine {
    ++*r;
    co_return;
  }(&ran)));
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace engine
