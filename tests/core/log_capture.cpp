/*
 * Captures the messages of one Qt logging category by installing a process-wide message handler
 * for a LogCapture's lifetime; the constructor clears earlier lines, and the destructor puts back
 * the handler it replaced.
 */
#include "log_capture.h"

#include <QMutex>
#include <QtGlobal>

namespace {
QMutex mutex;
QStringList captured;
QByteArray wanted;
QtMessageHandler previous = nullptr;

// Matching messages are stored and swallowed; all others are forwarded.
void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && wanted == context.category) {
        QMutexLocker lock(&mutex);
        captured << message;
        return;
    }
    if (previous) previous(type, context, message);
}
} // namespace

LogCapture::LogCapture(const char* category) {
    QMutexLocker lock(&mutex);
    captured.clear();
    wanted = category;
    previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous);
    QMutexLocker lock(&mutex);
    wanted.clear();
}

QStringList LogCapture::lines() const {
    QMutexLocker lock(&mutex);
    return captured;
}
