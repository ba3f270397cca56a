#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The bundled monochrome icons (":/assets/icons/<name>.svg"), tinted on demand so that they
// follow the theme.
namespace Icons {

QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
QIcon icon(const QString& name, const QColor& color);

} // namespace Icons
