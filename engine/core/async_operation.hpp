#pragma once
// A scene load spread over frames (World::LoadSceneAsync). The caller and the world share it,
// so it stays readable after the load, a failure or the end of the world.
//
// Progress is frame based: it climbs to 0.9 over the world's asyncLoadFrames frame ends, waits
// there while allowSceneActivation is false, and the scene is swapped in at a frame end after
// that; then it reads 1 and isDone(). An additive load builds its scene out of sight meanwhile,
// the builder at the first frame end and one build part at each one after, and takes as many more
// frame ends as it has parts beyond asyncLoadFrames - 1.
//
// An unload (World::UnloadSceneAsync) is an operation too: its progress is the share of the
// scene's objects destroyed so far.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class AsyncOperation {
 public:
  // Set to false to hold a finished preparation at 0.9 (a loading screen waiting for a tap);
  // set back to true and the scene is activated at the next frame end.
  bool allowSceneActivation = true;

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Done without loading: an unknown scene, or the world ended before activation.
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return sceneName_; }
  LoadSceneMode mode() const { return mode_; }
  bool isUnload() const { return unload_; }

 private:
  friend class World;
  AsyncOperation(std::string sceneName, LoadSceneMode mode, int frames)
      : sceneName_(std::move(sceneName)), mode_(mode), frames_(frames < 1 ? 1 : frames) {}

  void Fail(std::string why) {
    done_ = true;
    failed_ = true;
    error_ = std::move(why);
  }

  std::string sceneName_;
  LoadSceneMode mode_;
  int frames_;    // frame ends to reach 0.9
  int step_ = 0;  // frame ends counted so far, up to frames_
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;

  // An additive load's scene while it is built out of sight, and the objects waiting to wake.
  std::unique_ptr<Scene> staged_;
  std::vector<GameObject*> stagedObjects_;
  bool builderRan_ = false;

  // An unload: the scene by id (it may go by other means meanwhile) and its object count at start.
  bool unload_ = false;
  std::uint64_t unloadSceneId_ = 0;
  std::size_t unloadTotal_ = 0;
};

// `co_await op;` in a routine: goes on at once when the load is already done (or failed), else in
// the routine phase of the first frame after it is done. Prefer it to WaitUntil with a lambda
// holding the shared_ptr: GCC 12 destroys a capturing lambda written inside a co_await
// expression twice.
struct AsyncOperationAwaiter {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const noexcept { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    wait = RoutineWait{};
    wait.kind = WaitKind::Condition;
    wait.condition = [load = op] { return load->isDone(); };
  }
  void await_resume() const noexcept {}
};
inline AsyncOperationAwaiter operator co_await(const std::shared_ptr<AsyncOperation>& op) { return {op}; }

}  // namespace engine
