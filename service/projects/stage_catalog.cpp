/*
 * Holds the fixed list of project kinds and their named stages, each with an optional model;
 * lookups are linear scans by exact string match.
 */
#include "projects/stage_catalog.h"

#include <algorithm>

// Built once on first call as a function-local static, so pointers that find returns into it stay
// valid for the program's life. A kind may have no stages, as spline_coupling does: knowsKind
// accepts it, yet find returns nullptr for any stage of it.
const StageCatalog& StageCatalog::standard() {
    // The one place where a stage model is plugged in: put its function in place of nullptr.
    static const StageCatalog catalog({"cam", "gear", "screw", "spline_coupling"},
                                      {
                                          {"cam", "kinematic", nullptr},
                                          {"cam", "sizing", nullptr},
                                          {"cam", "load", nullptr},
                                          {"cam", "fem", nullptr},
                                          {"gear", "geometry", nullptr},
                                          {"gear", "sizing", nullptr},
                                          {"gear", "fem", nullptr},
                                          {"screw", "geometry", nullptr},
                                          {"screw", "loadbc", nullptr},
                                      });
    return catalog;
}

StageCatalog::StageCatalog(std::vector<std::string> kinds, std::vector<Stage> stages)
    : m_kinds(std::move(kinds)), m_stages(std::move(stages)) {}

bool StageCatalog::knowsKind(const std::string& kind) const {
    return std::find(m_kinds.begin(), m_kinds.end(), kind) != m_kinds.end();
}

// Returns the first entry matching both kind and name, or nullptr; an entry whose model is null is
// still returned.
const StageCatalog::Stage* StageCatalog::find(const std::string& kind, const std::string& stage) const {
    const auto it = std::find_if(m_stages.begin(), m_stages.end(),
                                 [&](const Stage& s) { return s.kind == kind && s.name == stage; });
    return it == m_stages.end() ? nullptr : &*it;
}
