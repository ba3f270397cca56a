/*
 * Feeds every file in the fuzz fixture directory, in name order, to the project decoder. A JSON
 * parse error or a DecodeError counts as a clean refusal. Any input that decodes must reach a
 * fixed point: its normalised encoding, decoded and encoded again, gives the same text once the
 * stamp key is removed.
 */
#include "models/decode_error.h"
#include "models/project/project.h"
#include "resources/utils/json.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Removes "clientButtonPressedAt" before comparing, so a value in that key that differs between
// two encodings cannot fail the check.
std::string withoutStamp(const std::string& text) {
    Json json = parseJson(text);
    json.erase("clientButtonPressedAt");
    return json.dump();
}

} // namespace

// Inputs that once broke the decoder: each is refused cleanly or reads back from its own encoding.
TEST(ProjectFuzzRegressionTest, KeptInputsDecodeOrFailCleanly) {
    const QDir dir(QStringLiteral(ZENTRIK_TEST_FIXTURES "/projects/fuzz"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // An empty directory would let the loop pass without testing anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string bytes = file.readAll().toStdString();
        std::unique_ptr<Project> project;
        try {
            project = Project::fromJsonText(bytes);
        } catch (const JsonParseError&) {
            continue;
        } catch (const DecodeError&) {
            continue;
        }
        // Normalises twice first, so the check compares one encoding with its own re-encoding
        // rather than with the raw fixture bytes.
        const std::string second = Project::fromJsonText(project->toJsonText())->toJsonText();
        EXPECT_EQ(withoutStamp(Project::fromJsonText(second)->toJsonText()), withoutStamp(second));
    }
}
