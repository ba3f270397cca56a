#pragma once

#include <QObject>

#include <qcorotask.h>

// Common base of every state holder: one signal, published after each new state.
class BlocBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void stateChanged();

protected:
    // Runs a handler to its end without waiting for it. A failure the handler does not catch
    // is logged and ends that handler alone; the holder keeps working.
    void launch(QCoro::Task<> handler, const char* what);
};
