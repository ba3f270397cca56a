#pragma once

#include <QLoggingCategory>

// One line per request on stderr: method, path and status, never bodies or credentials.
Q_DECLARE_LOGGING_CATEGORY(lcService)
