#pragma once

#include "app/route_settings.h"

class AppBlocs;
class QWidget;

// The named routes: "/login", "/admin", "/myprojects", "/cam", "/gear", "/screw". Any other
// name, such as "/spline_coupling" or "/bearing", opens the sign-in screen.
QWidget* generateRoute(const RouteSettings& settings, AppBlocs& blocs);
