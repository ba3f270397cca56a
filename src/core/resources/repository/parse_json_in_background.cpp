#include "resources/repository/parse_json_in_background.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

Json parseJsonObjectOrEmpty(const QByteArray& text) {
    try {
        Json parsed = parseJson(std::string_view(text.constData(), size_t(text.size())));
        if (parsed.is_object()) return parsed;
        qDebug().noquote() << "Error en decode: the top level is not an object";
    } catch (const JsonParseError& error) {
        qDebug().noquote() << "Error en decode:" << error.what();
    }
    return Json::object();
}

QCoro::Task<Json> parseJsonInBackground(QByteArray text) {
    QFuture<Json> parsed = QtConcurrent::run([bytes = std::move(text)] { return parseJsonObjectOrEmpty(bytes); });
    co_return co_await parsed;
}
