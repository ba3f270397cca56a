#pragma once

#include <QString>
#include <QVariant>

// What a page was opened with; handed to the page's route unchanged.
struct RouteSettings {
    QString name;
    QVariant arguments;
};
