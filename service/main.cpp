#include "design_service.h"
#include "service_options.h"
#include "shutdown_signals.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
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
