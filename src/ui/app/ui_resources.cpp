/*
 * Registers the compiled-in asset resources so that resource paths resolve at run time.
 */
#include "app/ui_resources.h"

#include <QtGlobal>

void initUiResources() {
    Q_INIT_RESOURCE(assets);
}
