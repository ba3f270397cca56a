#pragma once

#include "json.h"

#include <QByteArray>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A JSON object kept as the text it arrived in. The whole text is checked (strict JSON, UTF-8),
// but only the top-level members are located: project bodies run to tens of megabytes, and a
// tree parse plus a re-encode of that size costs more than a second, while the service only
// ever reads or replaces a handful of envelope members.
class JsonObjectText {
public:
    static constexpr int kMaxDepth = 512;

    // Throws BadRequest naming the fault when the text is not JSON or not an object.
    static JsonObjectText parse(QByteArray text);

    const QByteArray& text() const { return m_text; }
    bool contains(std::string_view key) const;
    // The value of the first member with that key, as a small tree.
    std::optional<Json> member(std::string_view key) const;
    // A text member: nothing when absent; BadRequest when present but not text.
    std::optional<QString> stringMember(std::string_view key) const;

    // The text with every member named in `members` (an object) given that value where it stands,
    // and those not present appended at the end in the given order; everything else as it was.
    QByteArray patched(const Json& members) const;

private:
    struct Member {
        std::string key;
        qsizetype valueBegin = 0;
        qsizetype valueEnd = 0;
    };

    const Member* find(std::string_view key) const;

    QByteArray m_text;
    std::vector<Member> m_members;
    qsizetype m_insertAt = 0; // where members that were not there are added
};
