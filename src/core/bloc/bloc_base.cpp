#include "bloc/bloc_base.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>

Q_LOGGING_CATEGORY(lcBloc, "zentrik.bloc")

namespace {

// Owns nothing of the holder: after the handler resumes it only writes to the log,
// so a holder destroyed meanwhile is never touched from here.
QCoro::Task<> guard(QCoro::Task<> handler, QString holder, QString what) {
    try {
        co_await std::move(handler);
    } catch (const std::exception& error) {
        qCWarning(lcBloc).noquote() << "Unhandled error in" << holder << what << ":" << error.what();
    } catch (...) {
        qCWarning(lcBloc).noquote() << "Unhandled error in" << holder << what;
    }
}

} // namespace

void BlocBase::launch(QCoro::Task<> handler, const char* what) {
    // The guard task is left to finish on its own; QCoro frees its frame when it completes.
    [[maybe_unused]] auto detached =
        guard(std::move(handler), QString::fromLatin1(metaObject()->className()), QString::fromLatin1(what));
}
