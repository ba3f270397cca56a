// A whole stage run of a 20 MB gear project against the stand-in service, while a timer on the
// interface thread records the longest gap between its ticks: the client's own work must never
// hold the interface for more than a frame.
#include "bloc/data_manager/manager_bloc.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/repository/http.h"
#include "resources/utils/build_settings.h"
#include "run_sync.h"
#include "stand_in_service.h"
#include "stand_in_session.h"
#include "synthetic_gear_project.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {
// CPU time of the calling thread: separates the interface thread's own work from time it spent
// waiting for a core that other processes held.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    trustDevCa();

    const std::string bytes = syntheticGearProject(31000);
    QTemporaryDir dir;
    const QString answerFile = dir.filePath(QStringLiteral("answer.json"));
    {
        QFile file(answerFile);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write(bytes.data(), qint64(bytes.size()));
    }

    StandInService service;
    StandInService::Options options;
    options.journal = false; // the journal would parse every 20 MB body
    options.seed = Json::array({StandInService::seedUser("bench", "bench-Pass-1", "teacher")});
    options.faults << QStringLiteral("POST /api/project/run/geometry=answer:200:") + answerFile;
    if (!service.start(options)) {
        std::fprintf(stderr, "stand-in service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    useStandIn(service.port());
    if (!signInToStandIn(QStringLiteral("bench"), QStringLiteral("bench-Pass-1"))) return 1;

    QElapsedTimer decodeClock;
    decodeClock.start();
    Manager::instance().project = std::shared_ptr<Project>(Project::fromJsonText(bytes));
    const double decodeMs = decodeClock.nsecsElapsed() / 1e6;

    ManagerBloc bloc;
    double longestGapMs = 0;
    double longestBusyMs = 0;
    double lastCpuMs = threadCpuMs();
    QElapsedTimer sinceTick;
    QElapsedTimer runClock;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gapMs = sinceTick.nsecsElapsed() / 1e6;
        const double cpuNow = threadCpuMs();
        const double cpuGapMs = cpuNow - lastCpuMs;
        lastCpuMs = cpuNow;
        if (gapMs > 16)
            std::fprintf(stderr, "gap %.1f ms (interface thread busy %.1f ms) ending at %.1f ms\n", gapMs,
                         cpuGapMs, runClock.nsecsElapsed() / 1e6);
        longestGapMs = std::max(longestGapMs, gapMs);
        longestBusyMs = std::max(longestBusyMs, cpuGapMs);
        sinceTick.restart();
    });
    QEventLoop loop;
    QObject::connect(&bloc, &BlocBase::stateChanged, [&] {
        if (!std::holds_alternative<ProcessingRequest>(bloc.state())) loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    sinceTick.start();
    ticker.start();
    runClock.start();
    bloc.add(RunStage{QStringLiteral("geometry")});
    loop.exec();
    const double runMs = runClock.nsecsElapsed() / 1e6;
    ticker.stop();

    const bool processed = std::holds_alternative<ProcessedRun>(bloc.state());
    std::printf("project JSON: %.2f MB\n", bytes.size() / 1e6);
    std::printf("decode of the project (records from text): %.1f ms\n", decodeMs);
    std::printf("whole run (encode, send, receive, decode, publish): %.1f ms, %s\n", runMs,
                processed ? "processed" : "NOT processed");
    std::printf("longest stretch of interface-thread work between ticks: %.1f ms\n", longestBusyMs);
    std::printf("longest gap ms: %.1f\n", longestGapMs);
    return processed ? 0 : 1;
}
