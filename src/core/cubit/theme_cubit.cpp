/*
 * Switches between the two themes; each call publishes a change.
 */
#include "cubit/theme_cubit.h"

void ThemeCubit::toggleTheme() {
    if (isDark()) {
        emitState(LightTheme{});
    } else {
        emitState(DarkTheme{});
    }
}
