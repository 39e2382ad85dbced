/*
 * Checks which Qt platform ChooseDisplayPlatform leaves in QT_QPA_PLATFORM for a given set of
 * environment variables. Each case sets or clears the four variables it reads from the table,
 * makes the call and looks at the result, where an empty expectation means the variable must stay
 * unset.
 */
#include "platform/desktop/ChooseWindow.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

namespace {

// Sets or unsets a variable for one case and puts it back afterwards.
class ScopedVariable {
 public:
  // The old state is taken before the change. qgetenv gives an empty array for both an unset and
  // an empty variable, so had_ is needed to tell them apart.
  ScopedVariable(const char* name, std::optional<QByteArray> value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (had_) {
      qputenv(name_, before_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray before_;
};

TEST(ChooseDisplayPlatform, XWaylandUnlessTheCompositorOffersLayerShell) {
  using Value = std::optional<QByteArray>;
  const struct {
    const char* what;
    Value forced, qtPlatform, display, wayland;
    Value chosen;
  } cases[] = {
      {"an X11 session", {}, {}, ":1", {}, "xcb"},
      {"no display at all: Qt's own choice", {}, {}, {}, {}, {}},
      {"the user's platform for Qt is kept", {}, "wayland", ":1", {}, "wayland"},
      {"GLIMMERPINE_PLATFORM=xcb over the user's", "xcb", "wayland", ":1", {}, "xcb"},
      // No compositor answers on that socket: no layer-shell, so XWayland.
      {"a Wayland socket that nobody serves", {}, {}, ":1", "glimmer-test-no-such-socket", "xcb"},
  };
  for (const auto& c : cases) {
    // These guards end with each pass, so the value ChooseDisplayPlatform writes is undone too and
    // cannot reach the next case.
    const ScopedVariable forced("GLIMMERPINE_PLATFORM", c.forced);
    const ScopedVariable qt("QT_QPA_PLATFORM", c.qtPlatform);
    const ScopedVariable display("DISPLAY", c.display);
    const ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
    platform::ChooseDisplayPlatform();
    EXPECT_EQ(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), c.chosen.has_value()) << c.what;
    if (c.chosen) {
      EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), *c.chosen) << c.what;
    }
  }
}

}  // namespace
