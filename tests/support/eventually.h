#pragma once

#include <QTest>

#include <functional>

// Lets the event loop run until the condition holds or the time is up, and says which.
// Wrap it in a gtest assertion: Qt's QTRY_ macros report to a QtTest run only, and inside a
// gtest body a failing one just returns from the test.
inline bool eventually(const std::function<bool()>& condition, int timeoutMs = 5000) {
    return QTest::qWaitFor(condition, timeoutMs);
}
