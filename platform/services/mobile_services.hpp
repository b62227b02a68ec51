#pragma once
// The stand-in for the device's mobile services library: the game only starts it once at
// launch. Its state belongs to the process, like the real library's, not to a world.

namespace platform::services {

class MobileServices {
 public:
  static bool IsInitialized();
  // Marks the services started; every call counts, so a test can see a second start.
  static void Initialize();
  static int InitializeCount();
  // Back to never started, for a test that starts the services itself.
  static void ResetForTests();
};

}  // namespace platform::services
