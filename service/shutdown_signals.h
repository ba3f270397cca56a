#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a normal end of the event loop, so the data file is closed
// properly and sanitizer builds get to check for leaks at exit.
class ShutdownSignals final : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    ~ShutdownSignals() override;

signals:
    void requested();

private:
    static void onSignal(int signal);

    QSocketNotifier* m_notifier = nullptr;
};
