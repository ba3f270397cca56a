/*
 * Sets up two named one-pixel strips that run exactly while the manager's state is
 * ProcessingRequest, updating on each state change.
 */
#include "widgets/progress_indicators.h"

#include "bloc/data_manager/manager_bloc.h"

#include <QPointer>

namespace {

// One logical pixel high, running exactly while the holder is in ProcessingRequest.
void followRequests(LinearProgressIndicator* strip, ManagerBloc& manager) {
    strip->setFixedHeight(1);
    // The QPointer lets render treat a destroyed manager as not running.
    const auto render = [strip, holder = QPointer<ManagerBloc>(&manager)] {
        strip->setRunning(holder && std::holds_alternative<ProcessingRequest>(holder->state()));
    };
    QObject::connect(&manager, &BlocBase::stateChanged, strip, render);
    // The first render matches the strip to the state before any change arrives.
    render();
}

} // namespace

LoadingProgressIndicator::LoadingProgressIndicator(ManagerBloc& manager, QWidget* parent)
    : LinearProgressIndicator(parent) {
    setObjectName(QStringLiteral("loading-progress"));
    followRequests(this, manager);
}

RunProgressIndicator::RunProgressIndicator(ManagerBloc& manager, QWidget* parent)
    : LinearProgressIndicator(parent) {
    setObjectName(QStringLiteral("run-progress"));
    followRequests(this, manager);
}
