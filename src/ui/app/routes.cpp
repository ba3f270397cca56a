/*
 * Maps route names to new screens and tells which project types have one.
 */
#include "app/routes.h"

#include "screens/admin_dashboard/dashboard_screen.h"
#include "screens/login/login_screen.h"
#include "screens/modules/ballscrew/ballscrew_screen.h"
#include "screens/modules/cam/cam_screen.h"
#include "screens/modules/gear/gear_screen.h"
#include "screens/my_projects/my_projects_screen.h"

QWidget* generateRoute(const RouteSettings& settings, AppBlocs& blocs) {
    const QString& name = settings.name;
    if (name == QLatin1String("/admin"))
        return new DashboardScreen(blocs);
    if (name == QLatin1String("/myprojects"))
        return new MyProjectsScreen(blocs);
    // Only the module screens receive the route's arguments.
    if (name == QLatin1String("/cam"))
        return new CamScreen(blocs, settings.arguments);
    if (name == QLatin1String("/gear"))
        return new GearScreen(blocs, settings.arguments);
    if (name == QLatin1String("/screw"))
        return new BallscrewScreen(blocs, settings.arguments);
    // Every other name, "/login" and the home "/" included, gets the sign-in screen.
    return new LoginScreen(blocs);
}

bool hasModuleScreen(const QString& type) {
    // Types are bare names: "gear" is true, "/gear" is false.
    return type == QLatin1String("cam") || type == QLatin1String("gear") || type == QLatin1String("screw");
}
