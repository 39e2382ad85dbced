#include "platform/session/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <exception>

namespace platform {
namespace {

std::atomic<DisplayLoss*> gWatcher{nullptr};
std::atomic<QtMessageHandler> gPrevious{nullptr};

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> onLost) : onLost_(std::move(onLost)) {
  gWatcher = this;
  previous_ = qInstallMessageHandler(Handle);
  gPrevious = previous_;
}

DisplayLoss::~DisplayLoss() {
  qInstallMessageHandler(previous_);
  gWatcher = nullptr;
}

bool DisplayLoss::IsLossMessage(const QString& message) {
  // The texts of Qt 6.4 to 6.8: xcb's event loop and its Xlib error handler, and Wayland's
  // reading of events (also "... broke during blocking read event").
  return message.startsWith(QLatin1String("The X11 connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection broke")) ||
         message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void DisplayLoss::Handle(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (const QtMessageHandler previous = gPrevious) {
    previous(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
  DisplayLoss* watcher = gWatcher;
  QCoreApplication* application = QCoreApplication::instance();
  if (!watcher || !application || !IsLossMessage(message)) return;
  if (QThread::currentThread() == application->thread()) {
    watcher->RunOnce();
    return;
  }
  // Qt's thread that reads the display ends the process as this returns; the GUI thread may be
  // anywhere in its loop. It is woken without the display, and this thread waits for its call.
  const auto runOnce = [watcher] { watcher->RunOnce(); };
  QMetaObject::invokeMethod(application, runOnce, Qt::QueuedConnection);
  std::unique_lock lock(watcher->mutex_);
  watcher->ran_.wait_for(lock, kWaitForGuiThread, [watcher] { return watcher->done_; });
}

void DisplayLoss::RunOnce() {
  {
    const std::lock_guard lock(mutex_);
    if (started_) return;  // also a message of the call itself
    started_ = true;
  }
  try {
    onLost_();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glimmerpine: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "glimmerpine: an unknown error at the display's end\n");
  }
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  ran_.notify_all();
}

}  // namespace platform
