#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

// Thrown (after the test is marked failed) when a coroutine does not finish in time.
struct RunSyncTimeout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace run_sync_detail {

template <class T> struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    QEventLoop* loop = nullptr; // null once runSync has returned
};

// Owns the outcome jointly with runSync: after a timeout the task may still finish later and
// must not write into a stack frame that is gone.
template <class T> QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value = true;
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    if (outcome->loop)
        outcome->loop->quit();
}

template <class T> void wait(QCoro::Task<T> task, const std::shared_ptr<Outcome<T>>& outcome, int timeoutMs) {
    QEventLoop loop;
    outcome->loop = &loop;
    auto driver = drive(std::move(task), outcome);
    if (!outcome->value && !outcome->error) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    outcome->loop = nullptr;
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if (!outcome->value) {
        ADD_FAILURE() << "coroutine did not finish within " << timeoutMs << " ms";
        throw RunSyncTimeout("coroutine did not finish within " + std::to_string(timeoutMs) + " ms");
    }
}

} // namespace run_sync_detail

// Runs a coroutine to completion in a nested event loop and hands back its result; an exception
// from the coroutine is rethrown here.
template <class T> T runSync(QCoro::Task<T> task, int timeoutMs = 20000) {
    auto outcome = std::make_shared<run_sync_detail::Outcome<T>>();
    run_sync_detail::wait(std::move(task), outcome, timeoutMs);
    return std::move(*outcome->value);
}

inline void runSync(QCoro::Task<> task, int timeoutMs = 20000) {
    auto outcome = std::make_shared<run_sync_detail::Outcome<void>>();
    run_sync_detail::wait(std::move(task), outcome, timeoutMs);
}
