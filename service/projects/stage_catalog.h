#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Computes one stage: takes the project as the client sent it (type without "beta-") and returns
// it with the stage's output filled in. Models are plain C++ over JSON, so they can live in the
// Qt-free compute library.
using StageModel = nlohmann::ordered_json (*)(const nlohmann::ordered_json& project);

// The project kinds, the stages each one has, and which stages have a model to compute them.
class StageCatalog {
public:
    struct Stage {
        std::string kind;
        std::string name;
        StageModel model = nullptr; // none: the run is answered "not available"
    };

    static const StageCatalog& standard();
    explicit StageCatalog(std::vector<std::string> kinds, std::vector<Stage> stages);

    bool knowsKind(const std::string& kind) const;
    const Stage* find(const std::string& kind, const std::string& stage) const;

private:
    std::vector<std::string> m_kinds;
    std::vector<Stage> m_stages;
};
