#pragma once
#include <QAbstractNativeEventFilter>
#include <functional>

namespace platform {

// Whether a compositing manager runs on the X screen. Asked once; from then on the X server
// reports each change of the compositor's selection (XFixes), so no frame waits for the server
// or brings an answer back that wakes the program.
class CompositorWatch : private QAbstractNativeEventFilter {
 public:
  ~CompositorWatch() override;
  // True also where there is no X server: Wayland and offscreen windows have their alpha shown.
  bool Running();
  // Without XFixes the answer is asked again at the next Running(), when the window is mapped.
  void ForgetUnlessFollowed();
  // A compositor came or went after Running() was first asked.
  std::function<void()> OnChanged;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  int xfixesEvent_ = 0;  // the event that reports a new owner of a selection; 0: not followed
  bool known_ = false;
  bool running_ = false;
};

}  // namespace platform
