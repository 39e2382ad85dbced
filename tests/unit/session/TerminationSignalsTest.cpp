/*
 * Raises real termination signals in the test process and checks that the callback given to
 * TerminationSignals receives them from the event loop, in the order raised, and not inside the
 * signal handler. Each test keeps the object in an inner block, so the checks after that block see
 * the signal dispositions its destruction leaves behind.
 */
#include "platform/session/TerminationSignals.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <vector>

namespace {

// Runs the event loop until the list has grown to `count` or two seconds have passed.
void ProcessUntil(const std::vector<int>& received, std::size_t count) {
  QElapsedTimer timer;
  timer.start();
  while (received.size() < count && timer.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
}

TEST(TerminationSignals, ReachTheEventLoopInOrder) {
  std::vector<int> received;
  {
    const platform::TerminationSignals endSignals([&](int signal) { received.push_back(signal); });
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) std::raise(signal);
    EXPECT_TRUE(received.empty()) << "called inside the signal handler";
    ProcessUntil(received, 3);
  }
  EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP, SIGINT}));
  struct sigaction after = {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_DFL);
}

TEST(TerminationSignals, OneIgnoredAtStartStaysIgnored) {
  std::signal(SIGHUP, SIG_IGN);
  std::vector<int> received;
  {
    const platform::TerminationSignals endSignals([&](int signal) { received.push_back(signal); });
    std::raise(SIGHUP);
    std::raise(SIGTERM);
    ProcessUntil(received, 1);
    // One more turn of the loop, so that a SIGHUP delivered late would still show up in the list.
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(received, (std::vector<int>{SIGTERM}));
  struct sigaction after = {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  // The disposition belongs to the whole process and would otherwise outlast this test.
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
