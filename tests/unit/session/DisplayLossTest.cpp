#include "platform/session/DisplayLoss.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Qt's last words on a broken display, in 6.4 and 6.8, and messages that only look alike.
TEST(DisplayLoss, KnowsQtsLastWordsOnABrokenDisplay) {
  const struct {
    const char* message;
    bool loss;
  } cases[] = {
      {"The X11 connection broke (error 1). Did the X11 server die?", true},
      {"The X11 connection broke: I/O error (code 1)", true},
      {"The Wayland connection broke. Did the Wayland compositor die?", true},
      {"The Wayland connection broke during blocking read event. Did the Wayland compositor die?",
       true},
      {"The Wayland connection experienced a fatal error: Protocol error", true},
      {"The Wayland connection experienced a fatal error during blocking read event: Broken pipe",
       true},
      {"qt.qpa.xcb: X server does not support XInput 2", false},
      {"QXcbConnection: XCB error: 3 (BadWindow)", false},
      {"Did the X11 server die? The X11 connection broke", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DisplayLoss::IsLossMessage(QString::fromLatin1(c.message)), c.loss)
        << c.message;
  }
}

std::vector<std::string> gPassedOn;
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
  gPassedOn.push_back(message.toStdString());
}

// The handler installed before keeps every message; the call comes once, on the GUI thread,
// however often Qt repeats itself (its Xlib and xcb paths both speak on one loss). A message of
// the call itself goes to standard error: Qt calls no handler from inside a handler.
TEST(DisplayLoss, CallsOnceOnTheGuiThreadAndPassesEveryMessageOn) {
  gPassedOn.clear();
  const QtMessageHandler before = qInstallMessageHandler(Capture);
  int calls = 0;
  {
    const platform::DisplayLoss watcher([&] {
      ++calls;
      EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
      qWarning("a warning while saving");
    });
    qWarning("an ordinary warning");
    EXPECT_EQ(calls, 0);
    qWarning("The X11 connection broke: I/O error (code 1)");
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    EXPECT_EQ(calls, 1);
  }
  qWarning("after the watcher");
  qInstallMessageHandler(before);
  EXPECT_EQ(gPassedOn, (std::vector<std::string>{
                           "an ordinary warning", "The X11 connection broke: I/O error (code 1)",
                           "The X11 connection broke (error 1). Did the X11 server die?",
                           "after the watcher"}));
}

// Qt 6.4's Wayland plugin warns from its thread that reads the display and ends the process as
// the warning returns: the call runs on the GUI thread before that.
TEST(DisplayLoss, AWarningFromAnotherThreadWaitsForTheCallOnTheGuiThread) {
  std::atomic<int> calls{0};
  std::atomic<bool> onGuiThread{false};
  std::atomic<bool> calledBeforeReturn{false}, returned{false};
  const platform::DisplayLoss watcher([&] {
    onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    ++calls;
  });
  std::thread reader([&] {
    qWarning("The Wayland connection broke. Did the Wayland compositor die?");
    calledBeforeReturn = calls > 0;
    returned = true;
  });
  QElapsedTimer waited;
  waited.start();
  while (!returned && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  reader.join();
  EXPECT_TRUE(calledBeforeReturn);
  EXPECT_TRUE(onGuiThread);
  EXPECT_EQ(calls, 1);
}

// A GUI thread that never comes back to its loop does not keep the process from ending.
TEST(DisplayLoss, AWarningFromAnotherThreadReturnsWhenTheGuiThreadIsBusy) {
  std::atomic<int> calls{0};
  const platform::DisplayLoss watcher([&] { ++calls; });
  std::thread reader([] { qWarning("The Wayland connection experienced a fatal error: x"); });
  reader.join();  // this thread runs no loop meanwhile
  EXPECT_EQ(calls, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 1);  // the call, when the loop runs at last, is harmless and once
}

}  // namespace
