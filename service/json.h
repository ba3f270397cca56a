#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// ordered_json keeps keys in the order the service writes them, which the client relies on.
using Json = nlohmann::ordered_json;

inline std::string toStd(const QString& text) {
    return text.toStdString();
}
inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}
