/*
 * Defines the request-log category that the header declares, once for the program.
 */
#include "service_log.h"

Q_LOGGING_CATEGORY(lcService, "zentrik.service")
