/*
 * Classifies a stage run's JSON answer into the outcome the manager publishes.
 */
#include "bloc/data_manager/run_answer.h"

#include "models/decode_error.h"
#include "models/project/project.h"

#include <QStringList>

// A project record is decoded first. If data holds an entry for the stage, an entry without output
// gives withoutOutput, output with errors gives inputErrors, otherwise processed. If data has no
// such entry, femList alone gives processed, else withoutOutput. Any thrown exception, including a
// missing data key or a non-text error entry, gives unexpected.
RunAnswer RunAnswer::read(Json answer, const QString& stage) {
    RunAnswer result;
    try {
        std::shared_ptr<Project> project = Project::fromJson(answer);
        // Drops the five-character prefix, e.g. type "beta-x" becomes "x".
        if (project->type.startsWith(QLatin1String("beta-"))) project->type.remove(0, 5);
        const Json& data = answer.at("data");
        const std::string key = stage.toStdString();
        if (data.contains(key)) {
            const Json& entry = data.at(key);
            if (!entry.contains("output")) {
                result.kind = Kind::withoutOutput;
                return result;
            }
            const Json& output = entry.at("output");
            if (output.contains("errors")) {
                QStringList lines;
                for (const Json& error : output.at("errors")) lines << QString::fromStdString(error.get<std::string>());
                result.kind = Kind::inputErrors;
                // E.g. errors ["a", "b"] become the text "a\nb".
                result.errors = lines.join(QLatin1Char('\n'));
                return result;
            }
        } else if (!data.contains("femList")) {
            result.kind = Kind::withoutOutput;
            return result;
        }
        result.kind = Kind::processed;
        result.project = std::move(project);
    } catch (const std::exception&) {
        // Decoding errors and JSON access errors alike: the answer has an unexpected shape.
        result.kind = Kind::unexpected;
    }
    return result;
}
