/*
 * Starts the desktop client: sets the Fusion style and registers UI resources and the built-in
 * certificates before any window. It then shows a RestartWidget that builds each MyApp from the
 * given factory, at 1280x800 with an 800x600 minimum.
 */
#include "app/my_app.h"
#include "app/restart_widget.h"
#include "app/ui_resources.h"
#include "resources/repository/http.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    initUiResources();
    trustBuiltInCertificates();

    RestartWidget root([] { return new MyApp; });
    root.setWindowIcon(QIcon(QStringLiteral(":/assets/images/gear.png")));
    root.setMinimumSize(800, 600);
    root.resize(1280, 800);
    root.show();
    return QApplication::exec();
}
