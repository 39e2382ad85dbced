#pragma once
#include <thread>

namespace platform {

// Loads fontconfig's configuration and font caches (about 7 ms) on a thread of its own, while
// the application starts; the first text measured then finds them loaded. Fontconfig sets its
// default configuration once, whichever thread asks for it first.
class FontconfigWarmUp {
 public:
  FontconfigWarmUp();
  FontconfigWarmUp(const FontconfigWarmUp&) = delete;
  FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;
  // Returns once the configuration is loaded: a text measured while it still loads would load a
  // second one beside it.
  void Wait();

 private:
  std::jthread thread_;
};

}  // namespace platform
