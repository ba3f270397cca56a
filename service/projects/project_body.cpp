/*
 * Reads a project body once into a checked JsonObjectText plus its type, title and version.
 * stamped later writes the server's envelope members back into that same text with patched,
 * leaving every other byte as sent.
 */
#include "projects/project_body.h"

#include "http/bad_request.h"
#include "projects/stage_catalog.h"

namespace {
const QString kBetaPrefix = QStringLiteral("beta-");
} // namespace

ProjectBody ProjectBody::read(QByteArray body, const StageCatalog& catalog) {
    ProjectBody project(JsonObjectText::parse(std::move(body)));
    const std::optional<QString> type = project.m_text.stringMember("type");
    if (!type)
        throw BadRequest("\"type\" must be a string");
    // "beta-X" gives kind "X" and remembers the prefix for stamped; the catalog only ever sees the
    // bare kind.
    project.m_prefixed = type->startsWith(kBetaPrefix);
    project.m_kind = project.m_prefixed ? type->mid(kBetaPrefix.size()) : *type;
    if (!catalog.knowsKind(toStd(project.m_kind)))
        throw BadRequest("unknown project type \"" + toStd(*type) + "\"");
    project.m_title = project.m_text.stringMember("title").value_or(QString());
    project.m_version = project.m_text.stringMember("version").value_or(QString());
    return project;
}

StoredProject ProjectBody::stamped(const ProjectSummary& owner) const {
    ProjectSummary summary = owner;
    summary.type = m_kind;
    summary.title = m_title;
    summary.version = m_version;
    Json envelope{{"id", toStd(summary.id)},
                  {"userId", toStd(summary.userId)},
                  {"updatedAt", toStd(summary.updatedAt)},
                  {"createdAt", toStd(summary.createdAt)}};
    // Without a prefix the text already holds the bare kind, so type is left alone. With one, type
    // is replaced in place, while absent envelope members are appended in envelope order.
    if (m_prefixed)
        envelope["type"] = toStd(m_kind);
    return {summary, m_text.patched(envelope)};
}
