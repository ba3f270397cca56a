#pragma once

#include <QString>

#include <memory>
#include <variant>

class Project;

// A project kept in a file of its own: the same JSON text the service stores.
namespace ProjectFile {

// Files larger than this are refused before reading: no project comes near it.
constexpr qint64 kMaxBytes = qint64(512) << 20;

// Writes the whole file or nothing (an existing file stays as it was on failure).
// Returns an empty text on success, otherwise why it failed.
QString write(const QString& path, const Project& project);

// Reads a project written by `write` (or saved from the service) and makes it a new project of
// `userId`: the id is cleared so that saving creates it on the service.
std::variant<std::unique_ptr<Project>, QString> read(const QString& path, const QString& userId);

} // namespace ProjectFile
