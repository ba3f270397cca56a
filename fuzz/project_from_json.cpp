// Feeds arbitrary bytes through the project decoder, both from a Json tree and straight from the text.
// Decoding may only fail with JsonParseError or DecodeError, and both ways must agree. Whatever decodes
// must encode, its encoding must decode again, and one more trip must change nothing.
#include "models/decode_error.h"
#include "models/project/project.h"
#include "resources/utils/json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string withoutStamp(const std::string& text) {
    Json json = parseJson(text);
    json.erase("clientButtonPressedAt");
    return json.dump();
}

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

// The encoding without its stamp, or "" when the text is no project.
std::string decodedFromText(std::string_view text) {
    try {
        return withoutStamp(Project::fromJsonText(text)->toJsonText());
    } catch (const JsonParseError&) {
        return {};
    } catch (const DecodeError&) {
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string fromText = decodedFromText(text);
    Json json;
    try {
        json = parseJson(text);
    } catch (const JsonParseError&) {
        if (!fromText.empty())
            fail("only the text decodes", fromText);
        return 0;
    }
    std::unique_ptr<Project> project;
    try {
        project = Project::fromJson(json);
    } catch (const DecodeError&) {
        if (!fromText.empty())
            fail("only the text decodes", fromText);
        return 0;
    }
    std::string first;
    try {
        first = project->toJsonText();
        if (withoutStamp(first) != fromText)
            fail("tree and text decode differently", first + "\n" + fromText);
        if (withoutStamp(first) != withoutStamp(project->toJson().dump()))
            fail("tree and text encode differently", first);
        const std::string second = Project::fromJsonText(first)->toJsonText();
        const std::string third = Project::fromJsonText(second)->toJsonText();
        if (withoutStamp(second) != withoutStamp(third))
            fail("encoding does not settle", second + "\n" + third);
    } catch (const std::exception& error) {
        fail(error.what(), first);
    }
    return 0;
}
