#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/timers/Timer.h"

namespace {

constexpr int kShortMs = 5;
// Only ends a loop that would otherwise wait for ever; no test expects it to fire.
constexpr int kDeadlineMs = 10000;

// Runs the event loop for a while, with nothing to end it early.
void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A handler that opens a modal loop in its first tick, as a message box does, and counts the
// ticks that come meanwhile.
struct NestedLoopHandler {
  platform::Timer& timer;
  int ticks = 0;
  int depth = 0;
  int deepest = 0;
  int ticksWhileOpen = 0;  // the ticks that ran inside the first tick's loop
  QEventLoop* loop = nullptr;
  std::function<void(int tick)> inNestedTick = [](int) {};

  void operator()() {
    ++ticks;
    ++depth;
    deepest = std::max(deepest, depth);
    if (ticks == 1) {
      QEventLoop box;
      loop = &box;
      QTimer::singleShot(kDeadlineMs, &box, &QEventLoop::quit);
      box.exec();
      loop = nullptr;
      ticksWhileOpen = ticks - 1;
    } else {
      inNestedTick(ticks);
    }
    --depth;
  }
};

TEST(Timer, KeepsTickingInAModalLoopOpenedByItsOwnHandler) {
  platform::Timer timer;
  timer.SetInterval(kShortMs);
  NestedLoopHandler handler{timer};
  handler.inNestedTick = [&](int tick) {
    if (tick == 4) handler.loop->quit();
  };
  timer.OnTimer = [&] { handler(); };
  timer.SetEnabled(true);
  QEventLoop outer;
  QTimer::singleShot(kDeadlineMs, &outer, &QEventLoop::quit);
  // Ends the test once the first tick's loop is over.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (handler.ticks > 0 && handler.depth == 0) outer.quit();
  });
  poll.start(1);
  outer.exec();

  EXPECT_EQ(handler.ticksWhileOpen, 3);  // ticks 2 to 4, the last of which closed the loop
  EXPECT_EQ(handler.deepest, 2);         // each ran in full inside the first, none inside another
  EXPECT_TRUE(timer.Enabled());
}

// Disabled by a tick inside the loop, the timer stays disabled when the outer tick returns.
TEST(Timer, DisabledInsideANestedTickStaysDisabledAfterTheOuterOne) {
  platform::Timer timer;
  timer.SetInterval(kShortMs);
  NestedLoopHandler handler{timer};
  handler.inNestedTick = [&](int) {
    timer.SetEnabled(false);
    handler.loop->quit();
  };
  timer.OnTimer = [&] { handler(); };
  timer.SetEnabled(true);
  QEventLoop outer;
  QTimer::singleShot(kDeadlineMs, &outer, &QEventLoop::quit);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (handler.ticks > 0 && handler.depth == 0) outer.quit();
  });
  poll.start(1);
  outer.exec();
  RunFor(20 * kShortMs);

  EXPECT_EQ(handler.ticks, 2);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(Timer, DisabledInsideItsHandlerTicksNoMore) {
  platform::Timer timer;
  timer.SetInterval(kShortMs);
  int ticks = 0;
  timer.OnTimer = [&] {
    ++ticks;
    timer.SetEnabled(false);
  };
  timer.SetEnabled(true);
  RunFor(20 * kShortMs);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(Timer, AnIntervalChangeStartsTheNewPeriodAndLeavesEnabledAsItWas) {
  platform::Timer timer;
  timer.SetInterval(kDeadlineMs * 6);
  EXPECT_EQ(timer.RemainingTime(), -1);  // not enabled by a change of interval
  timer.SetEnabled(true);
  EXPECT_GT(timer.RemainingTime(), kDeadlineMs);

  // Shortened, it fires by the new interval; lengthened by its own handler, it waits the new one.
  int ticks = 0;
  QEventLoop loop;
  timer.OnTimer = [&] {
    ++ticks;
    timer.SetInterval(kDeadlineMs * 6);
    loop.quit();
  };
  timer.SetInterval(kShortMs);
  QTimer::singleShot(kDeadlineMs, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_GT(timer.RemainingTime(), kDeadlineMs);
}

}  // namespace
