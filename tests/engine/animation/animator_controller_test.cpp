/*
 * Plays animator controllers frame by frame and checks which state they are in, which events they
 * send and when. A test builds a controller from parameters, layers, states and transitions, gives
 * it to an animator on a new object, and steps the world. Events reach the components of the
 * animator's object as messages, and a recorder there stores each with its frame number. The
 * expected lists therefore fix the frame of an event as well as its order.
 */
#include "engine/animation/animator_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Records every message its object gets, with the frame and an int argument (or -1).
class EventRecorder : public Component {
 public:
  // Entries read as frame:name, with the number in brackets only for an int argument:
  // "1:Passo(7)", but plain "3:Lado" for a float.
  std::vector<std::string> received;
  // Optional; lets a test act from inside an event, while the animator is still in the middle of
  // its frame.
  std::function<void(std::string_view)> onMessage;
  bool HandleMessage(std::string_view name, const MessageArg& arg) override {
    const int* i = std::get_if<int>(&arg);
    received.push_back(std::to_string(World::Current().GetTime().frameCount) + ":" + std::string(name) +
                       (i ? "(" + std::to_string(*i) + ")" : ""));
    // The entry is stored before the call and no field is read after it, because the callback may
    // destroy the object this recorder sits on.
    if (onMessage) onMessage(name);
    return true;
  }
};

// Frames of a quarter second, so that state times land exactly on event times.
constexpr float kFrame = 0.25f;

// Holds the world and the newest recorder. Steps of 0.25 s stay below the third of a second at
// which long frames are cut, so after n frames a state entered at the start is at n * 0.25 s.
class AnimatorControllerTest : public ::testing::Test {
 protected:
  AnimatorController* MakeController(const char* name = "Personagem") {
    return world.CreateAsset<AnimatorController>(name);
  }
  // Points recorder at the new object's recorder. Where a test makes one animator per case,
  // recorder follows the last one made.
  Animator* MakeAnimator(AnimatorController* controller) {
    GameObject* go = world.CreateGameObject("Player");
    recorder = go->AddComponent<EventRecorder>();
    auto* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController = controller;
    return a;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  World world;
  EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorControllerTest, LoopingStateFiresItsEventsOnceEachPassInTimeOrder) {
  AnimatorController* c = MakeController();
  AnimatorState& andar = c->AddLayer("Base").AddState("Andar", 0.25f, true);
  andar.AddEvent("Passo", 0.2f, 7).AddEvent("Inicio", 0.0f);  // declared out of time order
  MakeAnimator(c);
  // A long frame (cut to a third of a second) runs over the end of the loop: the pass's
  // events, then the next pass's start.
  world.Step(1.0f / 3);
  world.Step(1.0f / 3);
  // Frame 1 covers 0 to 0.333 s: the start, the step at 0.2, then the loop at 0.25 and its new
  // start. Frame 2 covers 0.333 to 0.667 s: the step at 0.45 and the start at 0.5; the next step,
  // at 0.7, is not reached.
  EXPECT_EQ(recorder->received, (std::vector<std::string>{"1:Inicio", "1:Passo(7)", "1:Inicio",
                                                          "2:Passo(7)", "2:Inicio"}));
}

TEST_F(AnimatorControllerTest, OneShotStateFiresEachEventOnceAndStaysOnItsLastPose) {
  AnimatorController* c = MakeController();
  c->AddLayer("Base")
      .AddState("EntrarCarro", 0.5f)
      .AddEvent("Entrar", 0.5f)
      .AddEvent("SETENTER", 0.0f)
      .AddEvent("AbrirPortaL", 0.25f)
      .AddEvent("Depois", 2.0f);  // past the end: read as the end
  Animator* a = MakeAnimator(c);
  Frames(8);
  // Frame 1 runs from 0 to 0.25 with both ends included, so it sends two events. Frame 2 reaches
  // 0.5 and sends Entrar, then Depois, which is read as 0.5 too and was declared later. The six
  // frames after the end send nothing.
  EXPECT_EQ(recorder->received,
            (std::vector<std::string>{"1:SETENTER", "1:AbrirPortaL", "2:Entrar", "2:Depois"}));
  const AnimatorStateInfo info = a->GetCurrentState(0);
  EXPECT_TRUE(info.IsName("EntrarCarro"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 4.0f);  // 2 s into a 0.5 s state
  EXPECT_EQ(info.length, 0.5f);
}

// How game code answers animation events: a message table on a component of the object.
class Porta : public Component {
 public:
  int aberturas = 0;
  int ultimoLado = 0;
  void AbrirPortaL() { ++aberturas; }
  void Lado(int lado) { ultimoLado = lado; }
  bool HandleMessage(std::string_view name, const MessageArg& arg) override {
    // Static, so the table is built at the first message and shared by all Porta objects; the
    // receiving object is passed in at dispatch.
    static const MessageTable<Porta> table = MessageTable<Porta>()
                                                 .On("AbrirPortaL", &Porta::AbrirPortaL)
                                                 .On("Lado", &Porta::Lado);
    return table.Dispatch(*this, name, arg);
  }
};

TEST_F(AnimatorControllerTest, EventReachesTheComponentsThatAnswerIt) {
  AnimatorController* c = MakeController();
  c->AddLayer("Base").AddState("EntrarCarro", 1.0f).AddEvent("AbrirPortaL", 0.5f).AddEvent("Lado", 0.75f, 2.0f);
  Animator* a = MakeAnimator(c);
  auto* porta = a->gameObject().AddComponent<Porta>();
  // A Porta on another object, to show that events stay on the animator's own object.
  auto* outra = world.CreateGameObject("Carro")->AddComponent<Porta>();
  Frames(4);
  EXPECT_EQ(porta->aberturas, 1);
  EXPECT_EQ(porta->ultimoLado, 2);  // a float argument read as int
  EXPECT_EQ(outra->aberturas, 0);
  // Both components got both events, so one component's answer does not keep a message from the
  // others.
  EXPECT_EQ(recorder->received, (std::vector<std::string>{"2:AbrirPortaL", "3:Lado"}));
}

TEST_F(AnimatorControllerTest, ControllerDeclaresItsParametersWithTheirDefaults) {
  AnimatorController* c = MakeController();
  c->AddParameter("HorizontalSpeed", Type::Float).defaultFloat = 0.5f;
  c->AddParameter("IsGrounded", Type::Bool).defaultBool = true;
  c->AddParameter("dance", Type::Trigger);
  c->AddParameter("EntrarCarro", Type::Float);  // the animator has it as a bool
  c->AddLayer("Base").AddState("Idle", 1.0f, true);
  GameObject* go = world.CreateGameObject("Player");
  auto* a = go->AddComponent<Animator>();
  a->AddParameter("EntrarCarro", Type::Bool);
  a->SetBool("EntrarCarro", true);

  LogCapture log;
  a->runtimeAnimatorController = c;
  // No frame is stepped in this test: parameters and the entry state can be read as soon as the
  // controller is assigned. Reading 0.5 and adding 1 shows that the default arrived.
  a->SetFloat("HorizontalSpeed", a->GetFloat("HorizontalSpeed") + 1.0f);
  EXPECT_EQ(a->GetFloat("HorizontalSpeed"), 1.5f);
  EXPECT_TRUE(a->GetBool("IsGrounded"));
  EXPECT_FALSE(a->IsTriggerSet("dance"));
  EXPECT_TRUE(a->GetBool("EntrarCarro"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  // The clash over EntrarCarro logs a single error that names it. The animator's own bool wins and
  // keeps the value set before the controller came.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsSubstring("'EntrarCarro'"));
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Idle"));
}

// The dance of the character: a trigger starts it from any state, another ends it.
TEST_F(AnimatorControllerTest, TriggerIsConsumedByTheTransitionItFires) {
  AnimatorController* c = MakeController();
  c->AddParameter("dance", Type::Trigger);
  c->AddParameter("danceOnOff", Type::Trigger);
  AnimatorControllerLayer& base = c->AddLayer("Base");
  base.AddState("Idle", 1.0f, true).AddEvent("IdleInicio", 0.0f);
  base.AddState("Dance", 2.0f, true).AddEvent("DancaInicio", 0.0f);
  // Holds from Idle as well as from any other state, so only the trigger decides when the dance
  // starts.
  base.AddAnyStateTransition("Dance").AddCondition(Mode::If, "dance");
  base.AddTransition("Dance", "Idle").AddCondition(Mode::If, "danceOnOff");
  Animator* a = MakeAnimator(c);
  Frames(1);

  a->SetTrigger("dance");
  a->SetTrigger("danceOnOff");  // no transition from Idle reads it: stays set
  Frames(1);
  // One transition per frame: danceOnOff already meets the condition from Dance to Idle, yet Dance
  // is kept until the next frame.
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Dance"));
  EXPECT_EQ(a->GetCurrentState(0).normalizedTime, 0.0f);  // entered at its start
  EXPECT_FALSE(a->IsTriggerSet("dance"));
  EXPECT_TRUE(a->IsTriggerSet("danceOnOff"));

  Frames(1);  // the kept trigger takes Dance back to Idle
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Idle"));
  EXPECT_FALSE(a->IsTriggerSet("danceOnOff"));
  Frames(2);  // and nothing more happens
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Idle"));
  // The entered state's start fires in the frame it is entered, once.
  EXPECT_EQ(recorder->received, (std::vector<std::string>{"1:IdleInicio", "2:DancaInicio", "3:IdleInicio"}));
}

TEST_F(AnimatorControllerTest, ConditionsOnParameters) {
  struct Case {
    const char* what;
    std::vector<AnimatorCondition> conditions;
    float speed;
    bool grounded;
    int marcha;
    bool moves;
  };
  // Each row puts its conditions on the one transition from Idle to Run. The last two rows fix the
  // rule for conditions that cannot be read: an undeclared parameter, or a mode that does not fit
  // the parameter's type, counts as not met and blocks the move.
  const std::vector<Case> cases = {
      {"float greater", {{Mode::Greater, "HorizontalSpeed", 0.1f}}, 0.5f, false, 0, true},
      {"float greater is strict", {{Mode::Greater, "HorizontalSpeed", 0.1f}}, 0.1f, false, 0, false},
      {"float less", {{Mode::Less, "HorizontalSpeed", 0.1f}}, 0.05f, false, 0, true},
      {"float less fails", {{Mode::Less, "HorizontalSpeed", 0.1f}}, 0.5f, false, 0, false},
      {"bool if", {{Mode::If, "IsGrounded", 0}}, 0, true, 0, true},
      {"bool if not", {{Mode::IfNot, "IsGrounded", 0}}, 0, true, 0, false},
      {"int equals", {{Mode::Equals, "marcha", 2}}, 0, false, 2, true},
      {"int not equal", {{Mode::NotEqual, "marcha", 2}}, 0, false, 2, false},
      {"all must hold", {{Mode::If, "IsGrounded", 0}, {Mode::Greater, "HorizontalSpeed", 1}}, 0.5f, true, 0, false},
      {"every one holds", {{Mode::If, "IsGrounded", 0}, {Mode::Greater, "HorizontalSpeed", 0}}, 0.5f, true, 0, true},
      {"unknown parameter", {{Mode::If, "Voando", 0}}, 0, true, 0, false},
      {"mode of another type", {{Mode::Greater, "IsGrounded", 0}}, 0, true, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new controller and animator for each row, so no state or parameter value carries over from
    // the row before.
    AnimatorController* c = MakeController(k.what);
    c->AddParameter("HorizontalSpeed", Type::Float);
    c->AddParameter("IsGrounded", Type::Bool);
    c->AddParameter("marcha", Type::Int);
    AnimatorControllerLayer& base = c->AddLayer("Base");
    base.AddState("Idle", 1.0f, true);
    base.AddState("Run", 1.0f, true);
    base.AddTransition("Idle", "Run").conditions = k.conditions;
    Animator* a = MakeAnimator(c);
    a->SetFloat("HorizontalSpeed", k.speed);
    a->SetBool("IsGrounded", k.grounded);
    a->SetInteger("marcha", k.marcha);
    // One frame is enough, since the transition has no exit time to wait for.
    Frames(1);
    EXPECT_EQ(a->GetCurrentState(0).IsName("Run"), k.moves);
  }
}

TEST_F(AnimatorControllerTest, ExitTimeWaitsForItsPointInTheState) {
  AnimatorController* c = MakeController();
  c->AddParameter("EntrarCarro", Type::Bool);
  AnimatorControllerLayer& base = c->AddLayer("Base");
  base.AddState("EntrarCarro", 1.0f);
  base.AddState("Andar", 1.0f, true);
  base.AddState("Dirigir", 1.0f, true);
  base.AddState("Sair", 1.0f);
  // The exit time is a share of the state's length and needs no condition here: with a length of 1
  // s it is reached in frame 3, at exactly 0.75.
  base.AddTransition("EntrarCarro", "Dirigir").SetExitTime(0.75f);
  base.AddTransition("Andar", "Sair").SetExitTime(0.5f).AddCondition(Mode::IfNot, "EntrarCarro");
  Animator* a = MakeAnimator(c);

  Frames(2);
  EXPECT_TRUE(a->GetCurrentState(0).IsName("EntrarCarro"));
  Frames(1);
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Dirigir"));

  // A looping state leaves only as a pass goes over the exit time with the conditions holding.
  a->SetBool("EntrarCarro", true);
  // Play needs no transition between the two states and starts Andar from 0, so n below counts
  // from here.
  a->Play("Andar");
  Frames(3);  // n = 0.75: the first pass went over 0.5 with the condition false
  a->SetBool("EntrarCarro", false);
  Frames(2);  // n = 1.25
  // The condition has held since n = 0.75, but the exit point of that pass was already behind. The
  // next crossing is at 1.5, so being past 0.5 is not enough to leave.
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Andar"));
  Frames(1);  // n = 1.5
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Sair"));
}

TEST_F(AnimatorControllerTest, PlayEntersAStateWhoseStartFiresInTheNextPhase) {
  AnimatorController* c = MakeController();
  AnimatorControllerLayer& base = c->AddLayer("Base");
  base.AddState("Idle", 1.0f, true);
  base.AddState("Sair", 1.0f).AddEvent("SETEXIT", 0.0f).AddEvent("Sair", 1.0f);
  Animator* a = MakeAnimator(c);
  Frames(2);
  a->Play("Sair");
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Sair"));
  EXPECT_EQ(a->GetCurrentState(0).normalizedTime, 0.0f);
  // Play changes the state at once, but its start event waits for the next animation phase.
  EXPECT_TRUE(recorder->received.empty());
  Frames(4);
  // Two frames ran before Play, so frame 3 covers 0 to 0.25 of the new state and frame 6 reaches
  // its end at 1.0.
  EXPECT_EQ(recorder->received, (std::vector<std::string>{"3:SETEXIT", "6:Sair"}));

  LogCapture log;
  a->Play("Voar");
  a->Play("Voar");
  // An unknown state name leaves the current state alone, and asking for it twice warns once.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Sair"));
}

TEST_F(AnimatorControllerTest, DisabledAnimatorFiresNothingAndGoesOnFromWhereItWas) {
  AnimatorController* c = MakeController();
  c->AddParameter("dance", Type::Trigger);
  AnimatorControllerLayer& base = c->AddLayer("Base");
  base.AddState("Idle", 1.0f, true).AddEvent("Passo", 0.5f);
  base.AddState("Dance", 1.0f, true);
  base.AddAnyStateTransition("Dance").AddCondition(Mode::If, "dance");
  Animator* a = MakeAnimator(c);
  Frames(1);
  a->SetEnabled(false);
  a->SetTrigger("dance");
  Frames(6);
  EXPECT_TRUE(recorder->received.empty());
  EXPECT_TRUE(a->GetCurrentState(0).IsName("Idle"));
  // Time stands at the 0.25 of the single enabled frame; the six frames while disabled add
  // nothing, and the trigger waits unread.
  EXPECT_EQ(a->GetCurrentState(0).normalizedTime, 0.25f);
  EXPECT_TRUE(a->IsTriggerSet("dance"));

  // Cleared before enabling, or the any-state transition would take the animator to Dance and
  // Passo would not be reached.
  a->ResetTrigger("dance");
  a->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(a->GetCurrentState(0).normalizedTime, 0.5f);
  // The world counted the disabled frames, so this is frame 8 (1 + 6 + 1), while the state only
  // moved from 0.25 to 0.5.
  EXPECT_EQ(recorder->received, (std::vector<std::string>{"8:Passo"}));
}

class IKCounter : public Component {
 public:
  // Points at a counter held by the test, because the destroy cases free this component before the
  // count is read. It must be set before an IK pass runs.
  int* calls = nullptr;
  void OnAnimatorIK(int) override { ++*calls; }
};

// Handlers that stop the animator: the events after it in the same frame are not sent, the
// IK pass does not run, and nothing touches the freed animator (the sanitizers would show it).
TEST_F(AnimatorControllerTest, HandlerThatStopsTheAnimatorEndsItsFrameSafely) {
  struct Case {
    const char* what;
    std::function<void(World&, Animator&)> stop;
  };
  const std::vector<Case> cases = {
      {"disable", [](World&, Animator& a) { a.SetEnabled(false); }},
      {"deactivate", [](World&, Animator& a) { a.gameObject().SetActive(false); }},
      {"destroy", [](World& w, Animator& a) { w.Destroy(&a.gameObject()); }},
      {"destroy at once", [](World& w, Animator& a) { w.DestroyImmediate(&a.gameObject()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    AnimatorController* c = MakeController(k.what);
    AnimatorControllerLayer& base = c->AddLayer("Base");
    // With the pass switched off, a count of zero would prove nothing.
    base.ikPass = true;
    // Both events are due at the same moment, so the second is still pending when the handler for
    // the first stops the animator.
    base.AddState("Sair", 1.0f).AddEvent("Sair", 0.0f).AddEvent("Depois", 0.0f);
    Animator* a = MakeAnimator(c);
    int ikCalls = 0;
    a->gameObject().AddComponent<IKCounter>()->calls = &ikCalls;
    // Kept outside the recorder, which may be gone with its object by the time the names are
    // compared.
    std::vector<std::string> seen;
    recorder->onMessage = [&, a](std::string_view name) {
      seen.emplace_back(name);
      if (name == "Sair") k.stop(world, *a);
    };
    // The second frame shows that the dropped event and the IK pass are not made up for later.
    Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Sair"}));
    EXPECT_EQ(ikCalls, 0);
  }
}

}  // namespace
}  // namespace engine
