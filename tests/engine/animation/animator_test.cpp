/*
 * Drives an Animator inside a small World and checks its named, typed parameters, the pose applied
 * from them, and the inverse kinematics callbacks. Most tests start from the fixture's animator,
 * write through its setters, and either read the value straight back or step frames and read the
 * Applied value. That split runs through the tests: a Get sees a write at once, while an Applied
 * read sees it only once an animation phase has run, which falls between Update and LateUpdate.
 * Where messages are counted, the LogCapture is created after the setup, so that the count covers
 * just the calls under test.
 */
#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

using Type = AnimatorParameterType;

// GoogleTest builds a new fixture object for each test, so no value, pose or already spent warning
// carries over from one test to the next.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    animator = MakeAnimator();
    go = &animator->gameObject();
  }

  // What a wheel's controller would declare.
  Animator* MakeAnimator() {
    auto* a = world.CreateGameObject("Roda")->AddComponent<Animator>();
    // These are EXPECT and not ASSERT because an ASSERT macro returns without a value on failure,
    // which does not compile in a function that returns a pointer.
    EXPECT_TRUE(a->AddParameter("aro", Type::Float));
    EXPECT_TRUE(a->AddParameter("fora", Type::Float));
    EXPECT_TRUE(a->AddParameter("marcha", Type::Int));
    EXPECT_TRUE(a->AddParameter("aberto", Type::Bool));
    EXPECT_TRUE(a->AddParameter("mudar", Type::Trigger));
    return a;
  }

  World world;
  // Both pointers refer to objects created in the world above, so they are of use only while it
  // lives.
  GameObject* go = nullptr;
  Animator* animator = nullptr;
};

// No frame is stepped here: the getters must return what was just written. The trigger is left
// alone and reads as not set, and using declared names with their own types must log nothing at
// any level.
TEST_F(AnimatorTest, ParametersAreKeptByName) {
  LogCapture log;
  animator->SetFloat("aro", 0.5f);
  animator->SetFloat("fora", -2.0f);
  animator->SetInteger("marcha", 3);
  animator->SetBool("aberto", true);
  EXPECT_EQ(animator->GetFloat("aro"), 0.5f);
  EXPECT_EQ(animator->GetFloat("fora"), -2.0f);
  EXPECT_EQ(animator->GetInteger("marcha"), 3);
  EXPECT_TRUE(animator->GetBool("aberto"));
  EXPECT_FALSE(animator->IsTriggerSet("mudar"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorTest, UnknownNameIsIgnoredWithOneWarning) {
  LogCapture log;
  for (int frame = 0; frame < 3; ++frame) {
    // Writing to an undeclared name does not declare it. The three rounds make six accesses in
    // total, a write and a read each, and still give one warning.
    animator->SetFloat("tala", 1.0f);
    EXPECT_EQ(animator->GetFloat("tala"), 0.0f);
  }
  EXPECT_FALSE(animator->HasParameter("tala"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsSubstring("'tala'"));
}

TEST_F(AnimatorTest, AccessOfTheWrongTypeChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> wrongAccess;
  };
  // Each wrong access would show if it were let through. SetInteger would turn 0.25 into 7,
  // SetInteger with 0 or ResetTrigger would clear the bool, and SetBool with false would clear the
  // trigger.
  const std::vector<Case> cases = {
      {"SetInteger on a float", [](Animator& a) { a.SetInteger("aro", 7); }},
      {"SetBool on a float", [](Animator& a) { a.SetBool("aro", true); }},
      {"SetTrigger on a float", [](Animator& a) { a.SetTrigger("aro"); }},
      {"SetFloat on an int", [](Animator& a) { a.SetFloat("marcha", 9.0f); }},
      {"SetInteger on a bool", [](Animator& a) { a.SetInteger("aberto", 0); }},
      {"SetBool on a trigger", [](Animator& a) { a.SetBool("mudar", false); }},
      {"ResetTrigger on a bool", [](Animator& a) { a.ResetTrigger("aberto"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animator* a = MakeAnimator();  // fresh, so that its warning is not already spent
    // These values all differ from the defaults, so an access that wrongly resets a parameter is
    // caught as well as one that overwrites it.
    a->SetFloat("aro", 0.25f);
    a->SetInteger("marcha", 2);
    a->SetBool("aberto", true);
    a->SetTrigger("mudar");

    // A capture made inside the loop counts one case's warning alone; one shared by the cases
    // would add them up.
    LogCapture log;
    c.wrongAccess(*a);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(a->GetFloat("aro"), 0.25f);
    EXPECT_EQ(a->GetInteger("marcha"), 2);
    EXPECT_TRUE(a->GetBool("aberto"));
    EXPECT_TRUE(a->IsTriggerSet("mudar"));
  }
}

// The trigger is set before GetBool reads it, so the false result shows that the declared type
// decides, not the stored flag. The message names the declared type first and the type asked for
// second.
TEST_F(AnimatorTest, GettersOfTheWrongTypeReadZero) {
  animator->SetFloat("aro", 0.75f);
  animator->SetTrigger("mudar");
  LogCapture log;
  EXPECT_EQ(animator->GetInteger("aro"), 0);
  EXPECT_FALSE(animator->GetBool("mudar"));
  EXPECT_TRUE(log.ContainsSubstring("'aro' is Float, used as Int"));
  EXPECT_TRUE(log.ContainsSubstring("'mudar' is Trigger, used as Bool"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilReset) {
  animator->SetTrigger("mudar");
  animator->SetTrigger("mudar");  // not counted: one reset clears it
  // Two frames pass with no reset in between, and the trigger must still be set after them.
  world.RunFrames(2);
  EXPECT_TRUE(animator->IsTriggerSet("mudar"));
  animator->ResetTrigger("mudar");
  EXPECT_FALSE(animator->IsTriggerSet("mudar"));
  // Resetting a trigger that is already clear leaves it clear.
  animator->ResetTrigger("mudar");
  EXPECT_FALSE(animator->IsTriggerSet("mudar"));
}

// The second declaration asks for another type, so a replaced entry would no longer read as a
// float of 0.5. The caller learns of the refusal from the false return and from one logged error.
TEST_F(AnimatorTest, DeclaringANameTwiceKeepsTheFirstDeclaration) {
  animator->SetFloat("aro", 0.5f);
  LogCapture log;
  EXPECT_FALSE(animator->AddParameter("aro", Type::Bool));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(animator->GetFloat("aro"), 0.5f);
}

TEST_F(AnimatorTest, ParametersSurviveDisablingAndDeactivation) {
  animator->SetFloat("aro", 0.5f);
  animator->SetTrigger("mudar");
  animator->SetEnabled(false);
  world.RunFrames(2);
  // Set while disabled: there when enabled again.
  animator->SetInteger("marcha", 4);
  // From here the component is disabled and its object inactive too. One parameter was written
  // with only the first in force, the next is written with both, and each must be kept.
  go->SetActive(false);
  world.RunFrames(2);
  animator->SetBool("aberto", true);
  go->SetActive(true);
  animator->SetEnabled(true);
  world.RunFrames(1);

  EXPECT_EQ(animator->GetFloat("aro"), 0.5f);
  EXPECT_EQ(animator->GetInteger("marcha"), 4);
  EXPECT_TRUE(animator->GetBool("aberto"));
  EXPECT_TRUE(animator->IsTriggerSet("mudar"));
}


// ---- applied pose ----------------------------------------------------------------------

// Reads the pose before and after the animation phase of each frame.
class PoseReader : public Component {
 public:
  // Assigned by the test after AddComponent and before the first frame, because Update uses it
  // straight away.
  Ref<Animator> animator;
  std::vector<float> inUpdate, inLateUpdate;
  void Update() override {
    // The pose is recorded before the parameter is raised, so this entry still shows what the
    // previous frame applied.
    inUpdate.push_back(animator->AppliedFloat("aro"));
    animator->SetFloat("aro", animator->GetFloat("aro") + 1.0f);
  }
  void LateUpdate() override { inLateUpdate.push_back(animator->AppliedFloat("aro")); }
};

// In the first frame Update reads 0 and sets 1, the animation phase applies it, and LateUpdate
// reads 1. The second frame's Update then still finds 1 and sets 2, so the two lists stay one step
// apart.
TEST_F(AnimatorTest, PoseFollowsTheParametersInTheAnimationPhase) {
  auto* reader = go->AddComponent<PoseReader>();
  reader->animator = animator;
  world.RunFrames(3);
  // The value set in a frame's Update shows from that frame's LateUpdate on.
  EXPECT_EQ(reader->inUpdate, (std::vector<float>{0.0f, 1.0f, 2.0f}));
  EXPECT_EQ(reader->inLateUpdate, (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

TEST_F(AnimatorTest, PoseShowsEveryTypeAndNothingBeforeTheFirstPhase) {
  animator->SetFloat("aro", 0.5f);
  animator->SetInteger("marcha", 3);
  animator->SetBool("aberto", true);
  // The parameters are set but no frame has run, so the pose still reads as zero for each type.
  EXPECT_EQ(animator->AppliedFloat("aro"), 0.0f);
  EXPECT_EQ(animator->AppliedInteger("marcha"), 0);
  EXPECT_FALSE(animator->AppliedBool("aberto"));
  world.RunFrames(1);
  EXPECT_EQ(animator->AppliedFloat("aro"), 0.5f);
  EXPECT_EQ(animator->AppliedInteger("marcha"), 3);
  EXPECT_TRUE(animator->AppliedBool("aberto"));
}

// One read uses the wrong type and the other an undeclared name. Each gives zero or false and a
// warning of its own, which makes two. The frame is run first so that a pose of 0.5 exists to be
// misread.
TEST_F(AnimatorTest, AppliedReadsOfUnknownOrWrongTypeReadZero) {
  animator->SetFloat("aro", 0.5f);
  world.RunFrames(1);
  LogCapture log;
  EXPECT_EQ(animator->AppliedInteger("aro"), 0);
  EXPECT_FALSE(animator->AppliedBool("tala"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// Every way an animator stops: its pose is kept while stopped, and the parameters set
// meanwhile show from the first animation phase after it runs again (not at once).
TEST_F(AnimatorTest, StoppedAnimatorKeepsItsPoseAndAppliesTheKeptParametersWhenItRunsAgain) {
  struct Case {
    const char* what;
    std::function<void(Animator&, bool run)> setRunning;
  };
  // The last case switches only the parent, leaving the animator's own enabled flag and its own
  // object's active flag as they were, so being stopped must also follow from the hierarchy.
  const std::vector<Case> cases = {
      {"disabled", [](Animator& a, bool run) { a.SetEnabled(run); }},
      {"object inactive", [](Animator& a, bool run) { a.gameObject().SetActive(run); }},
      {"parent inactive", [](Animator& a, bool run) { a.transform().Parent()->gameObject().SetActive(run); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own parent and child, since the third needs a parent to switch off and
    // the others must not inherit a stopped state.
    GameObject* parent = world.CreateGameObject("Roda");
    Animator* a = world.CreateGameObject("Aro", &parent->transform())->AddComponent<Animator>();
    a->AddParameter("aro", Type::Float);
    a->AddParameter("aberto", Type::Bool);
    a->SetFloat("aro", 0.25f);
    // One running frame applies 0.25 and false. This is the pose that has to hold while the
    // animator is stopped.
    world.RunFrames(1);

    c.setRunning(*a, false);
    a->SetFloat("aro", 0.75f);
    a->SetBool("aberto", true);
    world.RunFrames(3);
    EXPECT_EQ(a->AppliedFloat("aro"), 0.25f);
    EXPECT_FALSE(a->AppliedBool("aberto"));

    c.setRunning(*a, true);
    // Running again does not apply anything by itself: until the next frame the old 0.25 is still
    // read, although the parameter has held 0.75 for three frames.
    EXPECT_EQ(a->AppliedFloat("aro"), 0.25f);
    world.RunFrames(1);
    EXPECT_EQ(a->AppliedFloat("aro"), 0.75f);
    EXPECT_TRUE(a->AppliedBool("aberto"));
  }
}

TEST_F(AnimatorTest, AnimatorMadeOnAnInactiveObjectAppliesFromItsActivation) {
  GameObject* hidden = world.CreateGameObject("Lona");
  // The object is switched off before the component is added, so the animator has no running frame
  // behind it. It still accepts declarations and values, and the first frame after activation
  // applies them.
  hidden->SetActive(false);
  auto* a = hidden->AddComponent<Animator>();
  a->AddParameter("aberto", Type::Bool);
  a->SetBool("aberto", true);
  world.RunFrames(2);
  EXPECT_FALSE(a->AppliedBool("aberto"));
  hidden->SetActive(true);
  world.RunFrames(1);
  EXPECT_TRUE(a->AppliedBool("aberto"));
}

// ---- inverse kinematics ----------------------------------------------------------------

// Puts the right hand and the head on two targets, as the character's IK control does.
class MaoNoVolante : public Component {
 public:
  Ref<Animator> animator;
  bool ikActive = true;
  // Holds the layer index of each call in order, across frames, so it serves both as the order of
  // the passes and as their count.
  std::vector<int> layers;
  // Runs once for each layer pass, so twice a frame in the test below. The setters store absolute
  // values, so writing them again in the second pass gives the same result.
  void OnAnimatorIK(int layerIndex) override {
    layers.push_back(layerIndex);
    if (!ikActive) {
      // Only weights are cleared in this branch. The goal positions are not written, and the test
      // relies on finding them unchanged afterwards.
      animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
      animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.0f);
      animator->SetLookAtWeight(0.0f);
      return;
    }
    animator->SetLookAtWeight(1.0f);
    animator->SetLookAtPosition({0.0f, 1.6f, 2.0f});
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 3.0f);  // clamped to 1
    animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
    animator->SetIKPosition(AvatarIKGoal::RightHand, {0.3f, 1.0f, 0.5f});
    animator->SetIKRotation(AvatarIKGoal::RightHand, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    animator->SetIKHintPosition(AvatarIKHint::RightElbow, {0.5f, 0.9f, 0.2f});
    animator->SetIKHintPositionWeight(AvatarIKHint::RightElbow, -1.0f);  // clamped to 0
  }
};

TEST_F(AnimatorTest, IKPassRunsOncePerFrameForEachLayerThatAsksAndKeepsTheGoals) {
  auto* controller = world.CreateAsset<AnimatorController>("Personagem");
  // Layers 0 and 2 ask for the pass and layer 1 does not. Two of them share a name, so the test
  // tells them apart by index.
  for (bool ik : {true, false, true}) {
    AnimatorControllerLayer& layer = controller->AddLayer(ik ? "IK" : "Maos");
    layer.ikPass = ik;
    layer.AddState("Idle", 1.0f, true);
  }
  auto* mao = go->AddComponent<MaoNoVolante>();
  mao->animator = animator;
  // A second receiver on the same object, disabled, shows that the callback goes to enabled
  // components only.
  auto* desligada = go->AddComponent<MaoNoVolante>();
  desligada->animator = animator;
  desligada->SetEnabled(false);

  world.RunFrames(2);
  EXPECT_TRUE(mao->layers.empty());  // no controller, no pass
  animator->runtimeAnimatorController = controller;
  world.RunFrames(2);
  // Two frames with passes for layers 0 and 2 give four calls, in layer order within each frame.
  EXPECT_EQ(mao->layers, (std::vector<int>{0, 2, 0, 2}));
  EXPECT_TRUE(desligada->layers.empty());

  EXPECT_EQ(animator->LookAtWeight(), 1.0f);
  EXPECT_EQ(animator->LookAtPosition(), Vector3(0.0f, 1.6f, 2.0f));
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(0.3f, 1.0f, 0.5f));
  EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightHand), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(animator->GetIKHintPosition(AvatarIKHint::RightElbow), Vector3(0.5f, 0.9f, 0.2f));
  EXPECT_EQ(animator->GetIKHintPositionWeight(AvatarIKHint::RightElbow), 0.0f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);  // never set

  // Switched off, the component clears its weights; the positions stay as last set.
  mao->ikActive = false;
  world.RunFrames(1);
  EXPECT_EQ(animator->LookAtWeight(), 0.0f);
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(0.3f, 1.0f, 0.5f));

  // A disabled animator runs no pass.
  animator->SetEnabled(false);
  world.RunFrames(2);
  // Two frames with the weights on and one with them off make three frames of two passes, so six
  // calls. The two frames with the animator disabled add none.
  EXPECT_EQ(mao->layers.size(), 6u);
}

}  // namespace
}  // namespace engine
