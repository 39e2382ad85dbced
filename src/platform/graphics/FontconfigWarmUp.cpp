/*
 * Runs FcInit on a background thread that Wait joins; later waits return at once.
 */
#include "platform/graphics/FontconfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontconfigWarmUp::FontconfigWarmUp() : thread_([] { FcInit(); }) {}

void FontconfigWarmUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
