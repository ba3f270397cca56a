/*
 * Returns the first header with the given lower-case name, or null.
 */
#include "http/http_request.h"

const QByteArray* HttpRequest::header(const QByteArray& lowerCaseName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName)
            return &value;
    }
    return nullptr;
}
