#pragma once
// The light engine-sound synthesiser that each engine-roar variant of a car carries: layered
// takes (idle, low, medium, high, rev limiter, reversing) whose volume and pitch follow the
// engine speed. A take has an audio source only while it is audible and the listener is near.

#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "game/audio/camadas_motor.hpp"

namespace game {

class Motavox_mobile final : public engine::Component {
 public:
  ~Motavox_mobile() override;

  // Set by the car to the stored engine volume and by the options screen's slider.
  float masterVolume = 1.0f;
  engine::Ref<engine::AudioMixerGroup> audioMixer;
  bool destroyAudioSources = true;
  // Written by the driving bridge (or the garage's roar test).
  float engineCurrentRPM = 0.0f;
  float maxRPMLimit = 7000.0f;
  float dopplerLevel = 1.0f;
  float spatialBlend = 1.0f;  // 0 = flat, 1 = fully 3D
  float pitchMultiplier = 1.0f;
  float optimisationLevel = 0.01f;
  engine::AudioRolloffMode audioRolloffMode = engine::AudioRolloffMode::Custom;
  float minDistance = 1.0f;   // metres
  float maxDistance = 50.0f;  // metres
  bool isReversing = false;
  bool useRPMLimit = true;
  // Off: the reversing layer plays only where a caller switches it on.
  bool enableReverseGear = false;
  float carCurrentSpeed = 0.0f;

  // Each layer's take with its volume and pitch over the rpm ratio.
  engine::Ref<engine::AudioClip> idleClip;
  engine::AnimationCurve idleVolCurve;
  engine::AnimationCurve idlePitchCurve;
  engine::Ref<engine::AudioClip> lowOnClip;
  engine::AnimationCurve lowVolCurve;
  engine::AnimationCurve lowPitchCurve;
  engine::Ref<engine::AudioClip> medOnClip;
  engine::AnimationCurve medVolCurve;
  engine::AnimationCurve medPitchCurve;
  engine::Ref<engine::AudioClip> highOnClip;
  engine::AnimationCurve highVolCurve;
  engine::AnimationCurve highPitchCurve;
  engine::Ref<engine::AudioClip> maxRPMClip;
  engine::AnimationCurve maxRPMVolCurve;
  engine::Ref<engine::AudioClip> reversingClip;
  engine::AnimationCurve reversingVolCurve;
  engine::AnimationCurve reversingPitchCurve;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The layers, from the engine speed of this frame.
  void Update() override;
  // The listener test, in the physics step: the frame only reads its outcome.
  void FixedUpdate() override;

 private:
  // Made when a layer first sounds, removed when it falls silent or the listener goes far.
  engine::Ref<engine::AudioSource> idleSource;
  engine::Ref<engine::AudioSource> lowOnSource;
  engine::Ref<engine::AudioSource> medOnSource;
  engine::Ref<engine::AudioSource> highOnSource;
  engine::Ref<engine::AudioSource> maxRPMSource;
  engine::Ref<engine::AudioSource> reversingSource;
  float rpmRatio = 0.0f;  // engineCurrentRPM / maxRPMLimit

 public:
  engine::Ref<engine::GameObject> objAudioListner;
  bool isCameraNear = false;

 private:
  double startWait = 0.0;  // seconds of the wait before the sources are made; 0.15 once started
  bool sourcesReleased = false;
  bool warnedNoMaxRPM = false;

  void StartSteps();
  // Every take's source; the limiter's only while it is in use, the reversing one only while
  // the reverse gear is.
  void DestroyAllSources();
  engine::Routine DeferredStart();
};

}  // namespace game
