/*
 * Removes all of the client's stored settings and flushes the change to storage.
 */
#include "resources/utils/preference_store.h"

#include <QSettings>

void PreferenceStore::clear() {
    QSettings settings(QStringLiteral("Zentrik"), QStringLiteral("Zentrik"));
    settings.clear();
    settings.sync();
}
