/*
 * Renders a bundled SVG into a square image at the device pixel ratio and recolours its coverage.
 * The result is cached in QPixmapCache under a key of name, colour, size and ratio, so a theme or
 * colour change produces a new entry. icon() gathers several sizes at ratios 1 and 2 into one
 * QIcon.
 */
#include "widgets/icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace Icons {

QPixmap pixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
    // The colour goes in as ARGB hex, so two colours that differ only in alpha get separate
    // entries.
    const QString key = QStringLiteral("zentrik-icon:%1:%2:%3:%4")
                            .arg(name, color.name(QColor::HexArgb))
                            .arg(size)
                            .arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    // This is the size in device pixels. Size 24 at ratio 1.5 gives 36 px, and setDevicePixelRatio
    // below makes it lay out as 24 logical pixels.
    const int side = qRound(size * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QStringLiteral(":/assets/icons/%1.svg").arg(name)).render(&painter);
    // The drawings are black; keep their coverage and replace the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();

    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

QIcon icon(const QString& name, const QColor& color) {
    QIcon result;
    // Each call asks for ten pixmaps, and every one of them is cached by pixmap().
    for (const int size : {16, 20, 24, 32, 48}) {
        result.addPixmap(pixmap(name, color, size));
        result.addPixmap(pixmap(name, color, size, 2.0));
    }
    return result;
}

} // namespace Icons
