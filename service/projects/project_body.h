#pragma once

#include "projects/json_object_text.h"
#include "projects/project_store.h"

#include <QString>

class StageCatalog;

// A project as a request carries it: the checked JSON text and the envelope members the service
// reads from it.
class ProjectBody {
public:
    // Throws BadRequest when the body is not a JSON object, its "type" is not a known kind (a
    // leading "beta-" is dropped), or "title" or "version" is there but not text.
    static ProjectBody read(QByteArray body, const StageCatalog& catalog);

    const QString& kind() const { return m_kind; }
    const JsonObjectText& text() const { return m_text; }

    // The stored form: id, userId and both dates of `owner` written into the text, the type
    // without its prefix; title, version and every other member as sent.
    StoredProject stamped(const ProjectSummary& owner) const;

private:
    explicit ProjectBody(JsonObjectText text) : m_text(std::move(text)) {}

    JsonObjectText m_text;
    QString m_kind;
    bool m_prefixed = false;
    QString m_title;
    QString m_version;
};
