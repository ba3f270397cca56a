/*
 * Tests the generic Bloc base through TestBloc, which has three events. Wait sets Busy, sleeps and
 * then publishes Done, Fail throws after a tick, and Publish sets a state directly. The tests
 * check that each added event starts its handler at once so handlers overlap, and that
 * stateChanged fires only when the state's alternative changes. They also check that a throwing
 * handler leaves the bloc usable, and that a handler resuming after its bloc is destroyed stops
 * before touching it.
 */
#include "bloc/bloc.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <QCoroTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Wait {
    int ms;
    int tag;
};
struct Fail {};
struct Publish {
    int kind;
};
using TestEvent = std::variant<Wait, Fail, Publish>;

struct Idle {};
struct Busy {};
struct Done {
    int tag;
};
using TestState = std::variant<Idle, Busy, Done>;

// Records when each handler finishes; a waiting handler checks that it still has a holder.
class TestBloc final : public Bloc<TestEvent, TestState> {
public:
    explicit TestBloc(std::shared_ptr<std::vector<int>> finished) : Bloc(Idle{}), m_finished(std::move(finished)) {}

    void publish(int kind) {
        if (kind == 0) emitState(Idle{});
        if (kind == 1) emitState(Busy{});
        if (kind == 2) emitState(Done{kind});
    }

private:
    QCoro::Task<> handle(TestEvent event) override {
        // The QPointer becomes null if the bloc is destroyed while the coroutine sleeps. The
        // shared vector is copied into a local so the handler can still record its tag then.
        QPointer self{this};
        const auto finished = m_finished;
        if (const auto* wait = std::get_if<Wait>(&event)) {
            const Wait w = *wait;
            emitState(Busy{});
            co_await QCoro::sleepFor(std::chrono::milliseconds(w.ms));
            // The tag is recorded before the holder check so the destroyed-holder test can see
            // that the handler did resume.
            finished->push_back(w.tag);
            if (!self) co_return;
            emitState(Done{w.tag});
        } else if (std::holds_alternative<Fail>(event)) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("handler failure");
        } else {
            publish(std::get<Publish>(event).kind);
        }
    }
    std::shared_ptr<std::vector<int>> m_finished;
};

void spinFor(int ms) { QTest::qWait(ms); }

} // namespace

TEST(BlocTest, LaterHandlerFinishesFirstWhenItWaitsLess) {
    auto finished = std::make_shared<std::vector<int>>();
    TestBloc bloc(finished);
    bloc.add(Wait{120, 1});
    bloc.add(Wait{10, 2});
    EXPECT_TRUE(std::holds_alternative<Busy>(bloc.state())); // started at once, not queued
    spinFor(200);
    EXPECT_EQ(*finished, (std::vector<int>{2, 1}));
}

TEST(BlocTest, PublishesOnlyWhenTheKindChanges) {
    TestBloc bloc(std::make_shared<std::vector<int>>());
    QSignalSpy spy(&bloc, &BlocBase::stateChanged);
    struct Case {
        int kind;
        int published; // total signals after this step
    };
    // Each step gives the kind published and the running signal total. The first Idle matches the
    // initial state, and repeating a kind adds no signal.
    for (const Case c : {Case{0, 0}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {0, 3}}) {
        bloc.publish(c.kind);
        EXPECT_EQ(spy.count(), c.published) << "after publishing kind " << c.kind;
    }
}

TEST(BlocTest, FailingHandlerEndsAloneAndHolderKeepsWorking) {
    auto finished = std::make_shared<std::vector<int>>();
    TestBloc bloc(finished);
    bloc.add(Fail{});
    bloc.add(Wait{20, 7});
    spinFor(80);
    // Publish{1} sets Busy after Wait has set Done, which shows the bloc still handles events
    // after the failing handler.
    bloc.add(Publish{1});
    EXPECT_EQ(*finished, (std::vector<int>{7}));
    EXPECT_TRUE(std::holds_alternative<Busy>(bloc.state()));
}

TEST(BlocTest, HandlerResumingAfterHolderDestroyedTouchesNothing) {
    auto finished = std::make_shared<std::vector<int>>();
    auto bloc = std::make_unique<TestBloc>(finished);
    bloc->add(Wait{30, 3});
    bloc.reset();
    spinFor(80); // the handler resumes here; ASan reports any touch of the freed holder
    EXPECT_EQ(*finished, (std::vector<int>{3}));
}
