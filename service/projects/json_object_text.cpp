/*
 * Checks that a byte text is strict JSON and records where each top-level member's key and value
 * lie, without building a tree. Scanner walks the bytes once, keeping only a stack of open
 * brackets, and fills a list of MemberSpan offsets. parse turns those into Members and rejects
 * valid texts that are not objects. member and stringMember then parse only one value's bytes, and
 * patched splices re-encoded values into the original text, leaving the bytes around them as they
 * arrived. Faults in the text are thrown as BadRequest with the byte offset where the scan
 * stopped.
 */
#include "projects/json_object_text.h"

#include "http/bad_request.h"

#include <algorithm>
#include <string>

namespace {
// Byte offsets into the text with exclusive ends; the key span still holds the name escaped. In
// {"a":1} keyBegin is 2, keyEnd 3, valueBegin 5 and valueEnd 6.
struct MemberSpan {
    qsizetype keyBegin = 0; // inside the quotes
    qsizetype keyEnd = 0;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
};

bool isSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
// Returns -1 for anything that is not a hex digit, which hex4 turns into a failure.
int hexValue(unsigned char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the bytes, without recursion (a body of brackets must not exhaust the stack) and
// without building anything but the list of top-level members.
class Scanner {
public:
    explicit Scanner(const QByteArray& text)
        : m_begin(reinterpret_cast<const unsigned char*>(text.constData())), m_p(m_begin),
          m_end(m_begin + text.size()) {}

    void run(std::vector<MemberSpan>* members) {
        std::vector<char> open; // '{' or '[' for each container around the current position
        bool topIsObject = false;
        // True only while the position lies directly inside the outermost object; only then are
        // offsets recorded, so keys of nested objects are passed over.
        const auto atTopMember = [&] { return topIsObject && open.size() == 1; };
        while (true) {
            skipSpace();
            if (m_p == m_end)
                fail("a value is missing");
            // key() has just pushed this member, so back() is the member whose value starts at
            // this byte.
            if (atTopMember())
                members->back().valueBegin = offset();
            const unsigned char c = *m_p;
            if (c == '{' || c == '[') {
                // Checked before the push, so at most kMaxDepth containers are ever open; the one
                // that would be number 513 is refused.
                if (open.size() == JsonObjectText::kMaxDepth)
                    fail("nested deeper than " + std::to_string(JsonObjectText::kMaxDepth) + " levels");
                // Only the outermost container sets this. An array at the top leaves members
                // empty, and parse then rejects the text.
                if (open.empty())
                    topIsObject = c == '{';
                open.push_back(static_cast<char>(c));
                ++m_p;
                skipSpace();
                // An empty container closes at once and counts as a finished value, so it falls
                // through to the closing loop below like a scalar.
                if (m_p != m_end && *m_p == (c == '{' ? '}' : ']')) {
                    ++m_p;
                    open.pop_back();
                } else {
                    // A member name must follow an opening brace. It is recorded only when this
                    // brace is the outermost one, which atTopMember now sees at the new depth of
                    // 1.
                    if (c == '{')
                        key(atTopMember() ? members : nullptr);
                    continue;
                }
            } else if (c == '"') {
                string();
            } else if (c == 't') {
                literal("true");
            } else if (c == 'f') {
                literal("false");
            } else if (c == 'n') {
                literal("null");
            } else if (c == '-' || isDigit(c)) {
                number();
            } else {
                fail("unexpected character");
            }

            // A value ended; close every container that ends with it.
            while (true) {
                // Set on every pass. After a nested container closes back to depth 1, the end
                // lands just past its bracket; for a scalar it lands before any trailing blanks.
                if (atTopMember())
                    members->back().valueEnd = offset();
                if (open.empty()) {
                    skipSpace();
                    // Anything but blanks after the outermost value fails. This also catches a
                    // top-level 01: number() takes "0" as a whole number and then meets "1".
                    if (m_p != m_end)
                        fail("more text after the value");
                    return;
                }
                skipSpace();
                if (m_p == m_end)
                    fail("the text ends inside a container");
                const char closer = open.back() == '{' ? '}' : ']';
                if (*m_p == closer) {
                    ++m_p;
                    open.pop_back();
                    continue;
                }
                // A trailing comma is refused later. After ',' in an object, key() needs a quote;
                // in an array, the next pass finds ']' where a value must start.
                if (*m_p != ',')
                    fail(open.back() == '{' ? "expected , or }" : "expected , or ]");
                ++m_p;
                // After a comma, an object needs the next name and colon before its value; an
                // array goes straight back to the top of the loop to read a value.
                if (open.back() == '{') {
                    skipSpace();
                    key(atTopMember() ? members : nullptr);
                }
                break;
            }
        }
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw BadRequest("the body is not valid JSON: " + what + " at byte " + std::to_string(offset()));
    }

    qsizetype offset() const { return m_p - m_begin; }

    void skipSpace() {
        while (m_p != m_end && isSpace(*m_p))
            ++m_p;
    }

    // A member name and its colon; records the name when members is given.
    void key(std::vector<MemberSpan>* members) {
        if (m_p == m_end || *m_p != '"')
            fail("expected a member name");
        // The name starts one byte past the opening quote. Once string() has stepped past the
        // closing quote, it ends one byte before the position.
        const qsizetype begin = offset() + 1;
        string();
        if (members)
            members->push_back({begin, offset() - 1, 0, 0});
        skipSpace();
        if (m_p == m_end || *m_p != ':')
            fail("expected :");
        ++m_p;
    }

    void string() {
        ++m_p; // the opening quote
        while (true) {
            if (m_p == m_end)
                fail("unterminated string");
            const unsigned char c = *m_p;
            if (c == '"') {
                ++m_p;
                return;
            }
            // Raw bytes are checked here; escapes go to escape(), and bytes of 0x80 and above must
            // form one complete UTF-8 sequence.
            if (c == '\\')
                escape();
            else if (c < 0x20)
                fail("control character in a string");
            else if (c < 0x80)
                ++m_p;
            else
                utf8Sequence();
        }
    }

    void escape() {
        ++m_p;
        if (m_p == m_end)
            fail("unterminated string");
        switch (*m_p) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            ++m_p;
            return;
        case 'u':
            break;
        default:
            fail("unknown escape");
        }
        ++m_p;
        const int unit = hex4();
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            fail("unpaired surrogate escape");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                fail("unpaired surrogate escape");
            m_p += 2;
            const int low = hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                fail("unpaired surrogate escape");
        }
    }

    int hex4() {
        if (m_end - m_p < 4)
            fail("short \\u escape");
        // Digits are read most significant first: "00e9" gives ((0*16+0)*16+14)*16+9 = 233.
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(m_p[i]);
            if (digit < 0)
                fail("bad \\u escape");
            unit = unit * 16 + digit;
        }
        m_p += 4;
        return unit;
    }

    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF.
    void utf8Sequence() {
        // Lead bytes C2–DF, E0–EF and F0–F4 give lengths 2, 3 and 4; C0, C1, F5 and above, and a
        // stray continuation byte all fail. Only the second byte's range depends on the lead: E0
        // needs A0–BF, ED 80–9F, F0 90–BF and F4 80–8F. So C3 A9 passes while ED A0 80 fails.
        const unsigned char c = *m_p;
        qsizetype length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            if (c == 0xF4)
                high = 0x8F;
        } else {
            fail("invalid UTF-8");
        }
        // The length is tested first, so m_p[1] is never read past the end.
        if (m_end - m_p < length || m_p[1] < low || m_p[1] > high)
            fail("invalid UTF-8");
        for (qsizetype i = 2; i < length; ++i) {
            if ((m_p[i] & 0xC0) != 0x80)
                fail("invalid UTF-8");
        }
        m_p += length;
    }

    // A single 0 or digits without a leading zero, then an optional fraction and exponent, each
    // needing at least one digit. "1." and "1e" fail; "-0.5E+3" passes.
    void number() {
        if (*m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            fail("malformed number");
        if (*m_p == '0') {
            ++m_p;
        } else {
            digits();
        }
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("malformed number");
            digits();
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("malformed number");
            digits();
        }
    }

    void digits() {
        while (m_p != m_end && isDigit(*m_p))
            ++m_p;
    }

    // The whole word must match, so "tru" at the end of the text or "nulx" fails.
    void literal(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_p) < word.size() ||
            std::string_view(reinterpret_cast<const char*>(m_p), word.size()) != word)
            fail("unexpected character");
        m_p += static_cast<qsizetype>(word.size());
    }

    const unsigned char* m_begin;
    const unsigned char* m_p;
    const unsigned char* m_end;
};

// strict makes dump throw on a string that is not valid UTF-8 instead of writing it into the text.
std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}
} // namespace

JsonObjectText JsonObjectText::parse(QByteArray text) {
    std::vector<MemberSpan> spans;
    // The scan checks the whole text first, so a syntax fault is reported before the object test
    // below.
    Scanner(text).run(&spans);
    const qsizetype start = text.indexOf('{');
    // A valid text whose first non-blank byte is not a brace is some other kind of value.
    if (start < 0 || !QByteArray::fromRawData(text.constData(), start).trimmed().isEmpty())
        throw BadRequest("the body must be a JSON object");

    JsonObjectText object;
    // New members go just past the last value, before any blanks and the closing brace; in an
    // empty object they go right after the opening brace. For {"a":1} that offset is 6.
    object.m_insertAt = spans.empty() ? start + 1 : spans.back().valueEnd;
    for (const MemberSpan& span : spans) {
        std::string key(text.constData() + span.keyBegin,
                        static_cast<std::size_t>(span.keyEnd - span.keyBegin));
        // Escaped names are decoded so that lookups compare real text; their escapes were already
        // checked by the scan. Members are kept in text order with duplicates included.
        if (key.find('\\') != std::string::npos)
            key = Json::parse('"' + key + '"').get<std::string>();
        object.m_members.push_back({std::move(key), span.valueBegin, span.valueEnd});
    }
    object.m_text = std::move(text);
    return object;
}

// Linear search in text order, so when a name is repeated the first occurrence wins.
const JsonObjectText::Member* JsonObjectText::find(std::string_view key) const {
    for (const Member& member : m_members) {
        if (member.key == key)
            return &member;
    }
    return nullptr;
}

bool JsonObjectText::contains(std::string_view key) const {
    return find(key) != nullptr;
}

std::optional<Json> JsonObjectText::member(std::string_view key) const {
    const Member* found = find(key);
    if (!found)
        return std::nullopt;
    const char* begin = m_text.constData() + found->valueBegin;
    // Only this value's byte range is parsed, so the cost follows the size of that one value, not
    // the body.
    return Json::parse(begin, m_text.constData() + found->valueEnd);
}

std::optional<QString> JsonObjectText::stringMember(std::string_view key) const {
    const std::optional<Json> value = member(key);
    if (!value)
        return std::nullopt;
    // A null or a number counts as present but not text, so it throws rather than reading as
    // absent.
    if (!value->is_string())
        throw BadRequest("\"" + std::string(key) + "\" must be a string");
    return toQString(value->get<std::string>());
}

// Walks members in text order, copying the untouched bytes between replaced values; copied marks
// how far the original has been written. A name that appears twice is replaced at both places.
// Names not placed go at m_insertAt in the order ordered_json keeps them. For example, {"a": 1,
// "b": [2]} patched with {"b":0,"id":"x"} becomes {"a": 1, "b": 0,"id":"x"}.
QByteArray JsonObjectText::patched(const Json& members) const {
    QByteArray out;
    out.reserve(m_text.size() + 256);
    qsizetype copied = 0;
    std::vector<std::string> placed;
    for (const Member& member : m_members) {
        const auto replacement = members.find(member.key);
        if (replacement == members.end())
            continue;
        out.append(m_text.constData() + copied, member.valueBegin - copied);
        out.append(QByteArray::fromStdString(encode(*replacement)));
        copied = member.valueEnd;
        placed.push_back(member.key);
    }
    out.append(m_text.constData() + copied, m_insertAt - copied);
    // A comma precedes every appended member except the first one added to an object that had
    // none.
    bool first = m_members.empty();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (std::find(placed.begin(), placed.end(), it.key()) != placed.end())
            continue;
        if (!first)
            out.append(',');
        first = false;
        out.append(QByteArray::fromStdString(encode(it.key()) + ':' + encode(it.value())));
    }
    out.append(m_text.constData() + m_insertAt, m_text.size() - m_insertAt);
    return out;
}
