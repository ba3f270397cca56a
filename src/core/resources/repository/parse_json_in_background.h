#pragma once

#include "resources/utils/json.h"

#include <QByteArray>

#include <qcorotask.h>

// Parses JSON text on a worker thread, so that a large project does not stall the interface.
// Text that is not JSON, or whose top level is not an object, gives an empty object.
QCoro::Task<Json> parseJsonInBackground(QByteArray text);

// The worker's part; callable from any thread.
Json parseJsonObjectOrEmpty(const QByteArray& text);
