#pragma once
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <functional>

namespace platform {

// Whether a client owns an X selection, as a manager does (a compositor, a tray). Asked once;
// from then on the X server reports each change of owner (XFixes), so no frame waits for the
// server or brings an answer back that wakes the program.
class SelectionWatch : private QAbstractNativeEventFilter {
 public:
  explicit SelectionWatch(const char* selection) : selection_(selection) {}
  ~SelectionWatch() override;
  // False where there is no X server.
  bool Owned();
  // Without XFixes the answer is asked again at the next Owned().
  void ForgetUnlessFollowed();
  // The selection got or lost its owner after Owned() was first asked.
  std::function<void()> OnChanged;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  const char* const selection_;
  xcb_atom_t atom_ = XCB_NONE;
  int xfixesEvent_ = 0;  // the event that reports a new owner of a selection; 0: not followed
  bool known_ = false;
  bool owned_ = false;
};

}  // namespace platform
