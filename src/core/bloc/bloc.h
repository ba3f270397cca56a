#pragma once

#include "bloc/bloc_base.h"

#include <utility>
#include <variant>

// Holds one state of a std::variant and publishes a new one only when its kind differs.
template <class State> class StateHolder : public BlocBase {
public:
    const State& state() const { return m_state; }

protected:
    explicit StateHolder(State initial, QObject* parent = nullptr) : BlocBase(parent), m_state(std::move(initial)) {}

    void emitState(State next) {
        if (sameState(m_state, next)) return;
        m_state = std::move(next);
        emit stateChanged();
    }

    // States carry no comparison fields: two states of one kind are equal. Holders that
    // need another rule override this.
    virtual bool sameState(const State& current, const State& next) const { return current.index() == next.index(); }

private:
    State m_state;
};

// A holder driven by events: add() starts the event's handler at once. Handlers are
// coroutines; one that waits runs interleaved with the handlers of later events.
template <class Event, class State> class Bloc : public StateHolder<State> {
public:
    void add(Event event) { this->launch(handle(std::move(event)), "event handler"); }

protected:
    using StateHolder<State>::StateHolder;
    // Each handler must check, after every co_await, that its holder still lives (QPointer).
    virtual QCoro::Task<> handle(Event event) = 0;
};

// A holder changed by direct method calls.
template <class State> class Cubit : public StateHolder<State> {
protected:
    using StateHolder<State>::StateHolder;
};
