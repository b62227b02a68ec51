#include "engine/animation/animation_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

Animator* MakeAnimator(World& world, const char* name = "Porta") {
  auto* a = world.CreateGameObject(name)->AddComponent<Animator>();
  a->AddParameter("aberto", AnimatorParameterType::Bool);
  return a;
}

TEST(AnimationSystemTest, AnimatorsJoinWhenEnabledAndLeaveWhenDisabledOrDestroyed) {
  World world;
  AnimationSystem& system = world.GetSystem<AnimationSystem>();
  Animator* a = MakeAnimator(world);
  Animator* b = MakeAnimator(world);
  EXPECT_EQ(system.Count(), 2u);
  a->SetEnabled(false);
  EXPECT_EQ(system.Count(), 1u);
  a->SetEnabled(true);
  b->gameObject().SetActive(false);
  EXPECT_EQ(system.Count(), 1u);
  world.Destroy(&a->gameObject());
  world.FlushDestroyed();
  EXPECT_EQ(system.Count(), 0u);
}

TEST(AnimationSystemTest, AnimatorWaitingForDestructionIsNotApplied) {
  World world;
  Animator* a = MakeAnimator(world);
  a->SetBool("aberto", true);
  world.Destroy(&a->gameObject());
  // Still alive during the frame's animation phase; destroyed at its end.
  Ref<Animator> handle = a;
  bool appliedInPhase = true;
  world.AddPhaseHook(FramePhase::Animation, [&] {
    if (handle) appliedInPhase = handle->AppliedBool("aberto");
  });
  world.Step(1.0f / 60);
  EXPECT_FALSE(appliedInPhase);
  EXPECT_FALSE(handle);
}

// An animator enabled during the animation phase (by another system's hook now, by an
// animation event later) is applied from the next frame, not in the pass that is running.
TEST(AnimationSystemTest, AnimatorEnabledDuringThePhaseAppliesFromTheNextFrame) {
  World world;
  MakeAnimator(world);  // the system's hook comes first
  Ref<Animator> late;
  world.AddPhaseHook(FramePhase::Animation, [&] {
    if (late) return;
    late = MakeAnimator(world, "Capo");
    late->SetBool("aberto", true);
  });
  world.Step(1.0f / 60);
  ASSERT_TRUE(late);
  EXPECT_FALSE(late->AppliedBool("aberto"));
  world.Step(1.0f / 60);
  EXPECT_TRUE(late->AppliedBool("aberto"));
}

TEST(AnimationSystemTest, EachWorldAnimatesOnlyItsOwnAnimators) {
  World outer;
  Animator* a = MakeAnimator(outer);
  a->SetBool("aberto", true);
  {
    World inner;
    EXPECT_NE(&inner.GetSystem<AnimationSystem>(), &outer.GetSystem<AnimationSystem>());
    MakeAnimator(inner);
    inner.RunFrames(2);
    EXPECT_FALSE(a->AppliedBool("aberto"));
  }
  outer.RunFrames(1);
  EXPECT_TRUE(a->AppliedBool("aberto"));
}

// Beside an animator, reads the animation system from its destroy callback, which comes after the
// animator's disable callback on the same object.
class SystemWatcher final : public Component {
 public:
  std::vector<std::size_t>* counts = nullptr;
  std::vector<const AnimationSystem*>* systems = nullptr;
  void OnDestroy() override {
    const AnimationSystem& system = World::Current().GetSystem<AnimationSystem>();
    systems->push_back(&system);
    counts->push_back(system.Count());
  }
};

// The system outlives the objects: while the world ends, each animator leaves the system it joined,
// from its disable callback, and that system is still the world's own (not one made again on
// demand after the first was freed).
TEST(AnimationSystemTest, WorldEndsWithAnimatorsStillEnabled) {
  auto world = std::make_unique<World>();
  const AnimationSystem* joined = &world->GetSystem<AnimationSystem>();
  std::vector<std::size_t> counts;
  std::vector<const AnimationSystem*> systems;
  std::vector<Ref<Animator>> handles;
  for (int i = 0; i < 3; ++i) {
    Animator* a = MakeAnimator(*world);
    auto* watcher = a->gameObject().AddComponent<SystemWatcher>();
    watcher->counts = &counts;
    watcher->systems = &systems;
    handles.emplace_back(a);
  }
  world->RunFrames(1);
  ASSERT_EQ(joined->Count(), 3u);
  world.reset();
  EXPECT_EQ(counts, (std::vector<std::size_t>{2, 1, 0}));
  EXPECT_EQ(systems, std::vector<const AnimationSystem*>(3, joined));
  for (const Ref<Animator>& handle : handles) EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
