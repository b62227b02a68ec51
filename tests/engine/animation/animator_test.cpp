#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

using Type = AnimatorParameterType;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    animator = MakeAnimator();
    go = &animator->gameObject();
  }

  // What a wheel's controller would declare.
  Animator* MakeAnimator() {
    auto* a = world.CreateGameObject("Roda")->AddComponent<Animator>();
    EXPECT_TRUE(a->AddParameter("aro", Type::Float));
    EXPECT_TRUE(a->AddParameter("fora", Type::Float));
    EXPECT_TRUE(a->AddParameter("marcha", Type::Int));
    EXPECT_TRUE(a->AddParameter("aberto", Type::Bool));
    EXPECT_TRUE(a->AddParameter("mudar", Type::Trigger));
    return a;
  }

  World world;
  GameObject* go = nullptr;
  Animator* animator = nullptr;
};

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
    a->SetFloat("aro", 0.25f);
    a->SetInteger("marcha", 2);
    a->SetBool("aberto", true);
    a->SetTrigger("mudar");

    LogCapture log;
    c.wrongAccess(*a);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(a->GetFloat("aro"), 0.25f);
    EXPECT_EQ(a->GetInteger("marcha"), 2);
    EXPECT_TRUE(a->GetBool("aberto"));
    EXPECT_TRUE(a->IsTriggerSet("mudar"));
  }
}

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
  world.RunFrames(2);
  EXPECT_TRUE(animator->IsTriggerSet("mudar"));
  animator->ResetTrigger("mudar");
  EXPECT_FALSE(animator->IsTriggerSet("mudar"));
  animator->ResetTrigger("mudar");
  EXPECT_FALSE(animator->IsTriggerSet("mudar"));
}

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

}  // namespace
}  // namespace engine
