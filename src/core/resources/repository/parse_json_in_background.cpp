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
    // The tree travels in a shared pointer: a future hands its result out by copy, and copying a
    // large tree here would stall the interface thread as long as the parse itself.
    QFuture<std::shared_ptr<Json>> parsed = QtConcurrent::run(
        [bytes = std::move(text)] { return std::make_shared<Json>(parseJsonObjectOrEmpty(bytes)); });
    const std::shared_ptr<Json> tree = co_await parsed;
    co_return std::move(*tree);
}
