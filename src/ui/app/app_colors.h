#pragma once

#include <QColor>

// The named colours of one theme, for widgets that paint themselves.
struct AppColors {
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor outline;   // field borders and hairlines
    QColor fieldFill; // the filled background of text fields

    static AppColors light();
    static AppColors dark();
    static AppColors forTheme(bool dark) { return dark ? AppColors::dark() : AppColors::light(); }

    // The theme applied last; painters read it, so it is valid from the first frame on.
    static const AppColors& current();
    static void setCurrent(const AppColors& colors);
};
