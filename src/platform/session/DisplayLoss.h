#pragma once
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace platform {

// Qt ends the process when the connection to the display breaks (the X server or the Wayland
// compositor went away), with no event or signal before: its X11 plugin warns "The X11
// connection broke ..." and calls exit(1) on the GUI thread; its Wayland plugin warns "The
// Wayland connection broke ..." (or "... experienced a fatal error") and calls _exit, from the
// GUI thread or from its thread that reads the display. The warning is the last moment the
// program runs, so this watches Qt's messages for it and has `onLost` called there, once, on the
// GUI thread, after the message went on to the handler installed before. A warning from another
// thread waits for that call, at most kWaitForGuiThread, so the process ends after it. The call
// must not wait for the display. One watcher at a time.
class DisplayLoss {
 public:
  explicit DisplayLoss(std::function<void()> onLost);
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

  // Whether a message of Qt is its last word on a broken display connection.
  static bool IsLossMessage(const QString& message);

  static constexpr std::chrono::seconds kWaitForGuiThread{3};

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
  // On the GUI thread: calls onLost_ unless it was called already.
  void RunOnce();

  std::function<void()> onLost_;
  QtMessageHandler previous_ = nullptr;
  std::mutex mutex_;
  std::condition_variable ran_;
  bool started_ = false, done_ = false;
};

}  // namespace platform
