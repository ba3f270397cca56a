#pragma once

#include <QPalette>

struct AppColors;

// Maps a theme's colours onto the toolkit's palette roles.
QPalette paletteFor(const AppColors& colors, bool dark);
