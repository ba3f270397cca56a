#include "resources/utils/json_text_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

void appendText(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.data() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out.append(text.data() + plainFrom, text.size() - plainFrom);
    out += '"';
}

template <typename Integer> void appendInteger(std::string& out, Integer value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Writes a decimal of at most eight places without the general shortest-digits algorithm. Below 2^53,
// m = round(value * 10^8) is exact and m / 10^8 is correctly rounded, so when that gives back `value` the
// digits of m read back to exactly `value`. Below 2^26 the spacing of doubles is finer than 10^-8, so no
// other decimal of eight places reads back to `value`: with its trailing zeros gone, m is the shortest
// spelling. Anything else is left to the general algorithm.
constexpr int kFastDecimals = 8;
constexpr double kFastScale = 1e8;
constexpr double kFastLimit = 67108864.0; // 2^26

bool appendShortDecimal(std::string& out, double value) {
    if (!(std::fabs(value) < kFastLimit))
        return false;
    const double scaled = std::nearbyint(value * kFastScale);
    if (scaled / kFastScale != value)
        return false;
    auto digits = static_cast<std::int64_t>(scaled);
    int decimals = kFastDecimals;
    while (decimals > 1 && digits % 10 == 0) { // keep at least one decimal: 2.0, not 2
        digits /= 10;
        --decimals;
    }
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = digits < 0 || std::signbit(value);
    std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(digits) : std::uint64_t(digits);
    for (int i = 0; i < decimals; ++i) {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    *--p = '.';
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        *--p = '-';
    out.append(p, std::size_t(end - p));
    return true;
}

void appendReal(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null"; // JSON has no spelling for these
        return;
    }
    if (appendShortDecimal(out, value))
        return;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    for (const char* p = buffer; p != result.ptr; ++p) {
        if (*p == '.' || *p == 'e')
            return;
    }
    out += ".0"; // keeps a whole decimal a decimal for the reader
}

} // namespace

namespace {

// Text is written into a buffer that each thread keeps, so that a large document does not grow a fresh
// string (and touch fresh memory) again and again; take() copies the finished text out once. A buffer
// that grew beyond this is given back.
constexpr std::size_t kKeepBufferUpTo = std::size_t(32) << 20;
thread_local std::string threadBuffer;
thread_local bool threadBufferInUse = false;

} // namespace

JsonTextWriter::JsonTextWriter() : m_ownsThreadBuffer(!threadBufferInUse) {
    if (m_ownsThreadBuffer) {
        threadBufferInUse = true;
        m_out.swap(threadBuffer);
        m_out.clear();
    }
}

JsonTextWriter::~JsonTextWriter() {
    if (!m_ownsThreadBuffer)
        return;
    if (m_out.capacity() <= kKeepBufferUpTo) {
        m_out.clear();
        threadBuffer.swap(m_out);
    }
    threadBufferInUse = false;
}

void JsonTextWriter::separate() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_first.empty())
        return;
    if (!m_first.back())
        m_out += ',';
    m_first.back() = false;
}

void JsonTextWriter::beginObject() {
    separate();
    m_out += '{';
    m_first.push_back(true);
}

void JsonTextWriter::endObject() {
    m_out += '}';
    m_first.pop_back();
}

void JsonTextWriter::beginArray() {
    separate();
    m_out += '[';
    m_first.push_back(true);
}

void JsonTextWriter::endArray() {
    m_out += ']';
    m_first.pop_back();
}

void JsonTextWriter::key(std::string_view name) {
    separate();
    appendText(m_out, name);
    m_out += ':';
    m_afterKey = true;
}

void JsonTextWriter::null() {
    separate();
    m_out += "null";
}

void JsonTextWriter::boolean(bool value) {
    separate();
    m_out += value ? "true" : "false";
}

void JsonTextWriter::integer(std::int64_t value) {
    separate();
    appendInteger(m_out, value);
}

void JsonTextWriter::real(double value) {
    separate();
    appendReal(m_out, value);
}

void JsonTextWriter::text(std::string_view value) {
    separate();
    appendText(m_out, value);
}

void JsonTextWriter::value(const Json& value) {
    separate();
    writeValue(value);
}

void JsonTextWriter::writeValue(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        m_out += '{';
        bool first = true;
        for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
            if (!first)
                m_out += ',';
            first = false;
            appendText(m_out, name);
            m_out += ':';
            writeValue(member);
        }
        m_out += '}';
        return;
    }
    case Json::value_t::array: {
        m_out += '[';
        bool first = true;
        for (const Json& item : value.get_ref<const Json::array_t&>()) {
            if (!first)
                m_out += ',';
            first = false;
            writeValue(item);
        }
        m_out += ']';
        return;
    }
    case Json::value_t::string:
        appendText(m_out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::boolean:
        m_out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        appendInteger(m_out, value.get<std::int64_t>());
        return;
    case Json::value_t::number_unsigned:
        appendInteger(m_out, value.get<std::uint64_t>());
        return;
    case Json::value_t::number_float:
        appendReal(m_out, value.get<double>());
        return;
    case Json::value_t::null:
    case Json::value_t::binary: // never produced by the parser; no JSON spelling
    case Json::value_t::discarded:
        m_out += "null";
        return;
    }
}

std::string JsonTextWriter::take() {
    m_first.clear();
    m_afterKey = false;
    std::string text(m_out);
    m_out.clear();
    return text;
}

std::string writeJson(const Json& value) {
    JsonTextWriter writer;
    writer.value(value);
    return writer.take();
}
