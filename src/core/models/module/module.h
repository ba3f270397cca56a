#pragma once

#include "resources/utils/json.h"

#include <QString>

// One user's right to one design module.
struct Module {
    QString type;
    bool moduleActive = false;
    QString expirationDate;
    bool analyticActive = false;
    bool femActive = false;
    QString imageAsset;
    QString displayName;

    static Module defaultCam();
    static Module defaultGear();
    static Module defaultSplineCoupling();
    static Module defaultBallScrew();
    static Module defaultBearing();

    static Module fromJson(const Json& json);
    Json toJson() const;

    // Switches the right off in this record once its expiration date has passed.
    bool isActive();
    bool hasFem() const;
    bool hasAnalytic() const;

    bool operator==(const Module&) const = default;
};
