#include "stand_in_session.h"

#include "models/manager.h"
#include "resources/repository/http.h"
#include "resources/utils/build_settings.h"
#include "run_sync.h"

void useStandIn(int port) {
    BuildSettings::setCurrent({QStringLiteral("localhost"), QStringLiteral("release"), QStringLiteral("qevt83"), port});
}

bool signInToStandIn(const QString& username, const QString& password) {
    HttpCall call = httpCall("POST", QStringLiteral("/user/auth"), QStringLiteral("test sign-in"));
    call.body = Json{{"username", username.toStdString()}, {"password", password.toStdString()}};
    call.authorize = false;
    const ApiResult answer = runSync(sendRequest(call));
    if (!isJson(answer)) return false;
    Manager& session = Manager::instance();
    session.user = User::fromJson(std::get<Json>(answer));
    // The project and lists are cleared so that nothing from an earlier session carries over into
    // the next test.
    session.project.reset();
    session.projectList.clear();
    session.materialList.clear();
    session.hasUnsavedChanges = false;
    return true;
}
