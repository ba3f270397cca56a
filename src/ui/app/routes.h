#pragma once

#include "app/route_settings.h"

class AppBlocs;
class QString;
class QWidget;

// The named routes: "/login", "/admin", "/myprojects", "/cam", "/gear", "/screw". Any other
// name, such as "/spline_coupling" or "/bearing", opens the sign-in screen.
QWidget* generateRoute(const RouteSettings& settings, AppBlocs& blocs);

// Whether projects of this type have a module screen ("cam", "gear", "screw").
bool hasModuleScreen(const QString& type);
