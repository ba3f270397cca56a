/*
 * Keeps one process-wide BuildSettings, filled from the build's values on first use. setCurrent
 * overwrites it in place, which reaches every later reader of current() but not copies already
 * taken, such as those held by existing ApiPathBuilder objects.
 */
#include "resources/utils/build_settings.h"

#include "build_settings_values.h"

namespace {
BuildSettings& slot() {
    static BuildSettings settings = BuildSettings::fromBuild();
    return settings;
}
} // namespace

BuildSettings BuildSettings::fromBuild() {
    return BuildSettings{QStringLiteral(ZENTRIK_SETTING_SERVICE_HOST), QStringLiteral(ZENTRIK_SETTING_BUILD_CHANNEL),
                         QStringLiteral(ZENTRIK_SETTING_GUEST_ACCESS_CODE), ZENTRIK_SETTING_SERVICE_PORT};
}

const BuildSettings& BuildSettings::current() { return slot(); }

void BuildSettings::setCurrent(const BuildSettings& settings) { slot() = settings; }
