/*
 * Tests runSync, which drives a QCoro task to the end. It returns the task's value or rethrows its
 * exception. Given a time limit, it records a non-fatal test failure and throws RunSyncTimeout.
 */
#include "run_sync.h"

#include <QCoroTimer>
#include <QTimer>
#include <gtest/gtest-spi.h>

namespace {
QCoro::Task<int> answerAfter(std::chrono::milliseconds delay, int value) {
    QTimer timer;
    timer.start(delay);
    co_await timer;
    co_return value;
}

QCoro::Task<> failAfter(std::chrono::milliseconds delay) {
    co_await answerAfter(delay, 0);
    throw std::runtime_error("failed inside");
}
} // namespace

TEST(RunSyncTest, ReturnsTheResultOrRethrows) {
    EXPECT_EQ(runSync(answerAfter(std::chrono::milliseconds(10), 42)), 42);
    EXPECT_THROW(runSync(failAfter(std::chrono::milliseconds(10))), std::runtime_error);
}

TEST(RunSyncTest, TimeoutFailsTheTestAndLeavesTheLateTaskHarmless) {
    // The 20 ms limit ends before the 200 ms timer. The later 300 ms run gives the abandoned timer
    // time to fire while the event loop is running.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_THROW(runSync(answerAfter(std::chrono::milliseconds(200), 1), 20), RunSyncTimeout),
        "did not finish");
    // The abandoned task finishes later without touching the frame that is gone.
    EXPECT_EQ(runSync(answerAfter(std::chrono::milliseconds(300), 2)), 2);
}
