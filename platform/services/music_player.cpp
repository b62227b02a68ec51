/*
 * Each frame Update compares the answer of `wanted` with whether the AudioSource on the same
 * object is playing, and acts only when they differ. Update and Next both start a track through
 * PlayCurrent, which loops it. Stopping leaves the track index alone, so the next start picks the
 * same track.
 */
#include "platform/services/music_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace platform::services {

// Out of line so that the class's vtable lives in this file.
MusicPlayer::~MusicPlayer() = default;

MusicPlayer* MusicPlayer::DevicePicker() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  MusicPlayer* found = nullptr;
  world->ForEachActiveObject([&found](engine::GameObject& go) {
    for (MusicPlayer* p : go.GetComponents<MusicPlayer>())
      if (p->kind == Kind::DevicePicker) {
        found = p;
        break;
      }
    // The break leaves only this object's components; false ends the walk over the objects.
    return found == nullptr;
  });
  return found;
}

void MusicPlayer::Next() {
  if (tracks.empty()) return;
  currentTrack_ = (currentTrack_ + 1) % static_cast<int>(tracks.size());
  const engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (source && source->IsPlaying()) PlayCurrent();
}

void MusicPlayer::PlayCurrent() {
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source || tracks.empty()) return;
  // Past empty entries, at most once round the list.
  for (std::size_t tried = 0; tried < tracks.size() && !tracks[static_cast<std::size_t>(currentTrack_)]; ++tried)
    currentTrack_ = (currentTrack_ + 1) % static_cast<int>(tracks.size());
  const engine::Ref<engine::AudioClip>& track = tracks[static_cast<std::size_t>(currentTrack_)];
  // Still empty after a full round: no entry has a clip, and the source stays untouched.
  if (!track) return;
  source->clip = track;
  source->loop = true;
  source->Play();
}

void MusicPlayer::Update() {
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  // A switched-off source could not play anyway (and would say so every frame).
  if (!source || !source->Enabled()) return;
  // The public list may have shrunk: index 4 with three tracks left becomes 0 before PlayCurrent
  // uses it.
  if (currentTrack_ < 0 || currentTrack_ >= static_cast<int>(tracks.size())) currentTrack_ = 0;
  const bool want = wanted && wanted();
  if (want && !source->IsPlaying()) PlayCurrent();
  else if (!want && source->IsPlaying()) source->Stop();
}

}  // namespace platform::services
