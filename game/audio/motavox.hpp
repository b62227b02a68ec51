#pragma once
// The full engine-sound synthesiser: nine looped takes (idle; low, medium and high speed, each on
// load and off load; the rev limiter; the reversing whine) blended by engine speed and a gas
// pedal it can simulate, with an optional engine shake when the pedal goes down and a reverb zone
// on its object. A take has an audio source only while it is audible and the listener is near.

#include "engine/animation/animation_curve.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_reverb_zone.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "game/audio/camadas_motor.hpp"

namespace game {

class Motavox final : public engine::Component {
 public:
  // The stored numbers are these values.
  enum class GasPedalMode { Simulated = 0, NotSimulated = 1 };
  enum class EngineShakeMode { Off = 0, Random = 1, AllwaysOn = 2 };
  enum class ShakeLengthMode { Fix = 0, Random = 1 };

  ~Motavox() override;

  float masterVolume = 1.0f;
  engine::Ref<engine::AudioMixerGroup> audioMixer;  // every source made goes there when set
  // Quiet sources are removed, and so are all of them while the listener is far.
  bool destroyAudioSources = true;
  float engineCurrentRPM = 0.0f;
  bool gasPedalPressing = false;
  float gasPedalValue = 1.0f;  // 0 = off load, 1 = on load
  GasPedalMode gasPedalValueSetting = GasPedalMode::Simulated;
  float gasPedalSimSpeed = 5.5f;  // per second
  float maxRPMLimit = 7000.0f;    // the engine speed of ratio 1
  float dopplerLevel = 1.0f;
  float spatialBlend = 1.0f;  // 0 = flat, 1 = fully 3D; 1 once started
  float pitchMultiplier = 1.0f;
  engine::AudioReverbPreset reverbZoneSetting = engine::AudioReverbPreset::Off;

 private:
  engine::AudioReverbPreset appliedReverbZone = engine::AudioReverbPreset::Off;

 public:
  float optimisationLevel = 0.01f;  // a take quieter than this has no source
  engine::AudioRolloffMode audioRolloffMode = engine::AudioRolloffMode::Custom;
  float minDistance = 1.0f;   // metres
  float maxDistance = 50.0f;  // metres; also how far the listener may be before all goes quiet
  bool isReversing = false;
  bool useRPMLimit = true;
  bool enableReverseGear = true;
  float carCurrentSpeed = 1.0f;  // km/h: the reversing take follows it

  engine::Ref<engine::AudioClip> idleClip;
  engine::AnimationCurve idleVolCurve;
  engine::AnimationCurve idlePitchCurve;
  // Both takes of a speed share its curves.
  engine::Ref<engine::AudioClip> lowOffClip;
  engine::Ref<engine::AudioClip> lowOnClip;
  engine::AnimationCurve lowVolCurve;
  engine::AnimationCurve lowPitchCurve;
  engine::Ref<engine::AudioClip> medOffClip;
  engine::Ref<engine::AudioClip> medOnClip;
  engine::AnimationCurve medVolCurve;
  engine::AnimationCurve medPitchCurve;
  engine::Ref<engine::AudioClip> highOffClip;
  engine::Ref<engine::AudioClip> highOnClip;
  engine::AnimationCurve highVolCurve;
  engine::AnimationCurve highPitchCurve;
  engine::Ref<engine::AudioClip> maxRPMClip;  // plays at the high take's pitch
  engine::AnimationCurve maxRPMVolCurve;
  engine::Ref<engine::AudioClip> reversingClip;
  engine::AnimationCurve reversingVolCurve;
  engine::AnimationCurve reversingPitchCurve;

  void Start() override;
  // Starts DeferredStart, then puts the reverb zone right.
  void OnEnable() override;
  void OnDisable() override;
  // The pedal, the shake and the layers, from the engine speed of this frame.
  void Update() override;
  // The listener test and the reverb check, in the physics step: the frame only reads them.
  void FixedUpdate() override;

 private:
  engine::Ref<engine::AudioSource> idleSource;
  engine::Ref<engine::AudioSource> lowOffSource;
  engine::Ref<engine::AudioSource> lowOnSource;
  engine::Ref<engine::AudioSource> medOffSource;
  engine::Ref<engine::AudioSource> medOnSource;
  engine::Ref<engine::AudioSource> highOffSource;
  engine::Ref<engine::AudioSource> highOnSource;
  engine::Ref<engine::AudioSource> maxRPMSource;
  engine::Ref<engine::AudioSource> reversingSource;
  float rpmRatio = 0.0f;
  float shakenRpmRatio = 0.0f;

 public:
  engine::Ref<engine::GameObject> objAudioListner;  // filled at start when empty
  bool isCameraNear = false;
  EngineShakeMode engineShakeSetting = EngineShakeMode::Off;
  ShakeLengthMode shakeLenghtSetting = ShakeLengthMode::Fix;
  float shakeLength = 50.0f;         // shake frequency factor in Fix mode
  float shakeVolumeChange = 0.35f;   // how far the pedal swings down during a shake
  float randomChance = 0.5f;         // a press shakes when its roll is below this (Random mode)

 private:
  float shakeCeiling = 1.0f;
  float appliedShakeVolumeChange = 0.0f;
  float shakeAmplitude = 0.0f;
  float shakeCentre = 0.0f;
  float shakeProgress = 0.0f;  // 0..1 through the current burst
  float pressRoll = 0.0f;      // 0: not drawn for this press yet
  double startWait = 0.0;      // s; 0.15 once started
  bool sourcesReleased = false;
  bool warnedNoMaxRPM = false;

  void StartSteps();
  void ShakeValues();
  // The pedal and the rpm ratio of this frame, with the shake when a burst is on.
  void PedalAndRatio(float plainRatio);
  void MovePedal(float toward);
  void ShakeStep(float plainRatio);
  // A frame with the pedal held: a step of the burst, or the pedal easing toward pressed.
  void PressedFrame(bool inBurst, float plainRatio);
  // Every take's source (the limiter's only while in use, the reversing one only while the
  // reverse gear is), then the reverb zone.
  void DestroyAllSources();
  void ApplyReverbZone();
  engine::Routine DeferredStart();
};

}  // namespace game
