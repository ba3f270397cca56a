/*
 * Saves a project to a file of its own and loads one back, turning encoding, file and decoding
 * failures into readable texts.
 */
#include "resources/file_storage/project_file.h"

#include "models/decode_error.h"
#include "models/project/project.h"
#include "resources/utils/json.h"

#include <QFile>
#include <QSaveFile>

namespace ProjectFile {

QString write(const QString& path, const Project& project) {
    std::string text;
    try {
        // Encoding happens before the file is opened, so a failure here leaves any existing file
        // untouched.
        text = project.toJsonText();
    } catch (const std::exception& error) {
        return QStringLiteral("The project could not be encoded: %1").arg(QString::fromUtf8(error.what()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const QString reason = file.errorString();
        // Discards the partial temporary file; without a commit the destination is never replaced.
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

std::variant<std::unique_ptr<Project>, QString> read(const QString& path, const QString& userId) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxBytes) return QStringLiteral("The file is too large to be a project.");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return file.errorString();
    std::unique_ptr<Project> project;
    try {
        project = Project::fromJsonText(std::string_view(bytes.constData(), size_t(bytes.size())));
    } catch (const JsonParseError& error) {
        return QStringLiteral("The file is not valid JSON (%1).").arg(QString::fromUtf8(error.what()));
    } catch (const DecodeError& error) {
        return QStringLiteral("The file is not a project: %1").arg(QString::fromUtf8(error.what()));
    }
    // A decode that yields no project is refused too.
    if (!project) return QStringLiteral("The file is not a project.");
    // Clearing the id and taking the caller's userId makes the loaded project a new one of this
    // user.
    project->id.clear();
    project->userId = userId;
    return project;
}

} // namespace ProjectFile
