#pragma once
// A bench for the engine-sound synthesisers: a world with a listener and an engine object, takes
// named after their layers and curves with known values, and what the object plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/audio/motavox.hpp"
#include "game/audio/motavox_mobile.hpp"

namespace game::teste {

using engine::AnimationCurve;

constexpr float kQuadro = 1.0f / 60.0f;

// With maxRPMLimit 7000, ratio r is 7000 r rpm. Volumes: idle 1 at 0 to 0 at 0.3; low up from 0.1
// to 1 at 0.3 and down to 0 at 0.5; medium the same from 0.3 over 0.55 to 0.8; high from 0.55 to 1
// at 0.8 and on; the limiter from 0.9 to 1 at 1 and on. Every pitch runs 0.5 at 0 to 2 at 1.
inline AnimationCurve Pitch() { return AnimationCurve::Linear({{0.0f, 0.5f}, {1.0f, 2.0f}}); }
inline AnimationCurve ReversingVol() { return AnimationCurve::Linear({{0.0f, 0.4f}, {0.5f, 0.8f}, {1.0f, 0.8f}}); }
inline AnimationCurve ReversingPitch() { return AnimationCurve::Linear({{0.0f, 0.6f}, {1.0f, 1.6f}}); }

struct Banco {
  engine::World world;
  engine::GameObject* ouvinte = world.CreateGameObject("Ouvinte");
  engine::GameObject* motor = world.CreateGameObject("Motor");

  engine::AudioClip* Clip(const std::string& nome) {
    for (engine::AudioClip* c : clips)
      if (c->name == nome) return c;
    clips.push_back(world.CreateAsset<engine::AudioClip>(nome));
    return clips.back();
  }

  // Curves, takes and the listener of either variant: the fields they share have the same names.
  template <class M>
  void Vestir(M& m) {
    m.objAudioListner = ouvinte;
    m.idleClip = Clip("idle");
    m.idleVolCurve = AnimationCurve::Linear({{0.0f, 1.0f}, {0.3f, 0.0f}});
    m.idlePitchCurve = Pitch();
    m.lowOnClip = Clip("low");
    m.lowVolCurve = AnimationCurve::Linear({{0.1f, 0.0f}, {0.3f, 1.0f}, {0.5f, 0.0f}});
    m.lowPitchCurve = Pitch();
    m.medOnClip = Clip("med");
    m.medVolCurve = AnimationCurve::Linear({{0.3f, 0.0f}, {0.55f, 1.0f}, {0.8f, 0.0f}});
    m.medPitchCurve = Pitch();
    m.highOnClip = Clip("high");
    m.highVolCurve = AnimationCurve::Linear({{0.55f, 0.0f}, {0.8f, 1.0f}});
    m.highPitchCurve = Pitch();
    m.maxRPMClip = Clip("limiter");
    m.maxRPMVolCurve = AnimationCurve::Linear({{0.9f, 0.0f}, {1.0f, 1.0f}});
    m.reversingClip = Clip("re");
    m.reversingVolCurve = ReversingVol();
    m.reversingPitchCurve = ReversingPitch();
  }

  // The full variant also gets its off-load takes, under the same curves.
  Motavox& Completo() {
    auto* m = motor->AddComponent<Motavox>();
    Vestir(*m);
    m->lowOffClip = Clip("lowOff");
    m->medOffClip = Clip("medOff");
    m->highOffClip = Clip("highOff");
    return *m;
  }
  Motavox_mobile& Movel() {
    auto* m = motor->AddComponent<Motavox_mobile>();
    Vestir(*m);
    return *m;
  }

  // The live sources of the engine object that are playing, by take, sorted.
  std::vector<std::string> Tocando() const {
    std::vector<std::string> out;
    for (const engine::AudioSource* s : motor->GetComponents<engine::AudioSource>())
      if (s->IsPlaying() && s->clip) out.push_back(s->clip->name);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The live source of one take, or null.
  engine::AudioSource* Fonte(const std::string& take) const {
    for (engine::AudioSource* s : motor->GetComponents<engine::AudioSource>())
      if (s->clip && s->clip->name == take) return s;
    return nullptr;
  }

  void Quadros(int n) {
    for (int i = 0; i < n; ++i) world.Step(kQuadro);
  }

 private:
  std::vector<engine::AudioClip*> clips;
};

}  // namespace game::teste
