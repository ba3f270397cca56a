#include "design_service.h"
#include "service_options.h"
#include "shutdown_signals.h"

#include <QCoreApplication>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Project bodies of tens of megabytes pass through several buffers per request. Kept in the
    // heap once freed, those blocks serve the next request; mapped afresh each time, every page of
    // them faults again, which on a virtual machine costs more than the work done on the bytes.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zentrik-service"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENTRIK_VERSION));

    auto parsed = ServiceOptions::parse(QCoreApplication::arguments());
    if (const OptionError* error = std::get_if<OptionError>(&parsed)) {
        if (error->exitCode == 0) {
            std::fputs(qPrintable(error->message + '\n'), stdout);
            return 0;
        }
        std::fprintf(stderr, "zentrik-service: %s (see --help)\n", qPrintable(error->message));
        return error->exitCode;
    }

    ShutdownSignals shutdown;
    QObject::connect(&shutdown, &ShutdownSignals::requested, &app, &QCoreApplication::quit);
    DesignService service;
    const DesignService::StartError started = service.start(std::get<ServiceOptions>(parsed));
    if (started.exitCode != 0) {
        std::fprintf(stderr, "zentrik-service: %s\n", qPrintable(started.message));
        return started.exitCode;
    }
    return QCoreApplication::exec();
}
