/*
 * The light/dark theme choice, held as one of two state kinds. Because the kinds differ, every
 * toggle publishes a change.
 */
#pragma once

#include "bloc/bloc.h"

struct LightTheme {};
struct DarkTheme {};
using ThemeState = std::variant<LightTheme, DarkTheme>;

// The application's theme; every start begins light.
class ThemeCubit final : public Cubit<ThemeState> {
    Q_OBJECT
public:
    explicit ThemeCubit(QObject* parent = nullptr) : Cubit(LightTheme{}, parent) {}

    void toggleTheme();
    // True only while the dark kind is held.
    bool isDark() const { return std::holds_alternative<DarkTheme>(state()); }
};
