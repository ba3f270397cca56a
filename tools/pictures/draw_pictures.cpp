// Draws the product's own pictures: the five module pictures and the nine tutorial pictures.
//   zentrik_draw_pictures <assets directory>
// writes images/{gear,cam,ballscrew,spline,bearing}.png and images/tutorial/*.png under it.
// The output is committed; run this again only to change a picture. It reads the bundled
// icons from <assets directory>/icons so that the miniature screens show the app's own icons.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace {

// Every angle in this file is in radians and built from this constant.
constexpr double kPi = std::numbers::pi;

// One small palette for every picture, close to the light theme of the app.
namespace Ink {
// All pictures take their colours from here; spot and orange are the only warm colours.
const QColor teal(0x00, 0x83, 0x8F);
const QColor tealDark(0x00, 0x5F, 0x68);
const QColor tint(0xDD, 0xF1, 0xF3);
const QColor tintDeep(0xAE, 0xDC, 0xE1);
const QColor text(0x26, 0x32, 0x38);
const QColor textSoft(0x6F, 0x7E, 0x85);
const QColor hairline(0xDD, 0xE3, 0xE6);
const QColor fieldFill(0xF3, 0xF7, 0xF8);
const QColor fieldLine(0xB9, 0xC4, 0xC6);
const QColor page(0xFF, 0xFF, 0xFF);
const QColor pageBack(0xF2, 0xF6, 0xF7);
const QColor frame(0xA9, 0xB8, 0xBD);
const QColor spot(0xFF, 0xA7, 0x26); // the ring around what the step asks for
const QColor orange(0xF5, 0x7C, 0x00);
} // namespace Ink

// Set once in main before any drawing; save and icon both build paths from it.
QString g_assets; // the assets directory given on the command line

// The family is requested by name, and Qt substitutes another font if it is not installed, so text
// widths measured with QFontMetricsF follow whichever font is found. Pixel size keeps text the
// same size in the image whatever the screen's DPI.
QFont font(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

// Starts fully transparent, so any area left unpainted stays see-through in the PNG.
QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Writes under <assets>/images/, creating parent folders first. A failure prints to stderr and
// returns false; a success prints the path to stdout.
bool save(const QImage& image, const QString& relative) {
    const QString path = g_assets + QStringLiteral("/images/") + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Eight bits per channel, palette-free: small enough for flat drawings.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Icons: the app's own SVG icons where they exist, and a few more drawn the same way
// (24-unit box, 2-unit round strokes).

const std::map<QString, QByteArray>& extraIcons() {
    // Built on the first call by an immediately invoked lambda. stroke wraps a path in a 24-unit
    // SVG with a 2-unit round black outline; play is filled instead. The black is replaced when
    // icon recolours the result.
    static const std::map<QString, QByteArray> icons = [] {
        auto stroke = [](const char* d) {
            return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='") + d +
                   "' fill='none' stroke='#000' stroke-width='2' stroke-linecap='round' "
                   "stroke-linejoin='round'/></svg>";
        };
        std::map<QString, QByteArray> m;
        m["home"] = stroke("M 4 11 L 12 4 L 20 11 M 6 9.5 V 20 H 10 V 14.5 H 14 V 20 H 18 V 9.5");
        m["plus"] = stroke("M 12 5 V 19 M 5 12 H 19");
        m["save"] =
            stroke("M 5 4 H 16 L 20 8 V 19 A 1 1 0 0 1 19 20 H 5 A 1 1 0 0 1 4 19 V 5 A 1 1 0 0 1 5 4 Z "
                   "M 8 4 V 9 H 15 V 4 M 8 20 V 14 H 16 V 20");
        m["folder"] = stroke("M 3 6.5 A 1.5 1.5 0 0 1 4.5 5 H 9 L 11 7 H 19.5 A 1.5 1.5 0 0 1 21 8.5 V 17.5 "
                             "A 1.5 1.5 0 0 1 19.5 19 H 4.5 A 1.5 1.5 0 0 1 3 17.5 Z M 3 10 H 21");
        m["pencil"] = stroke("M 4 20 L 5 15 L 15 5 L 19 9 L 9 19 Z M 13 7 L 17 11");
        m["copy"] = stroke("M 9 8 H 19 A 1 1 0 0 1 20 9 V 19 A 1 1 0 0 1 19 20 H 9 A 1 1 0 0 1 8 19 V 9 "
                           "A 1 1 0 0 1 9 8 Z M 16 8 V 5 A 1 1 0 0 0 15 4 H 5 A 1 1 0 0 0 4 5 V 15 "
                           "A 1 1 0 0 0 5 16 H 8");
        m["trash"] =
            stroke("M 4 7 H 20 M 9 7 V 4.5 H 15 V 7 M 6 7 L 7 20 H 17 L 18 7 M 10 11 V 16 M 14 11 V 16");
        m["export"] = stroke("M 12 15 V 4 M 8 8 L 12 4 L 16 8 M 5 12 V 19 A 1 1 0 0 0 6 20 H 18 "
                             "A 1 1 0 0 0 19 19 V 12");
        m["menu"] = stroke("M 4 7 H 20 M 4 12 H 20 M 4 17 H 20");
        m["sort_down"] = stroke("M 7 5 V 19 M 4 16 L 7 19 L 10 16 M 13 7 H 21 M 13 12 H 18 M 13 17 H 15");
        m["sort_up"] = stroke("M 7 19 V 5 M 4 8 L 7 5 L 10 8 M 13 7 H 15 M 13 12 H 18 M 13 17 H 21");
        m["sort_az"] = stroke("M 4 11 L 7 4 L 10 11 M 5 9 H 9 M 4 14 H 10 L 4 20 H 10 M 16 5 V 19 "
                              "M 13 16 L 16 19 L 19 16");
        m["clock"] = stroke("M 12 3.5 A 8.5 8.5 0 1 1 11.99 3.5 Z M 12 7.5 V 12 L 15 14");
        m["help"] = stroke("M 12 3.5 A 8.5 8.5 0 1 1 11.99 3.5 Z M 9.5 9.5 A 2.5 2.5 0 1 1 13 11.8 "
                           "C 12.3 12.2 12 12.7 12 13.5 M 12 16.8 V 17");
        m["play"] = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                    "<path d='M 8 5 L 19 12 L 8 19 Z' fill='#000' stroke='#000' stroke-width='2' "
                    "stroke-linejoin='round'/></svg>";
        return m;
    }();
    return icons;
}

// An extra icon wins over a file of the same name; otherwise the icon loads from
// <assets>/icons/<name>.svg. A missing or unreadable icon prints a message and draws nothing, so
// the picture is still saved without it.
void icon(QPainter& p, const QString& name, const QRectF& box, const QColor& colour) {
    QSvgRenderer renderer;
    const auto extra = extraIcons().find(name);
    if (extra != extraIcons().end())
        renderer.load(extra->second);
    else
        renderer.load(g_assets + QStringLiteral("/icons/") + name + QStringLiteral(".svg"));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "no icon %s\n", qPrintable(name));
        return;
    }
    // The mark is box.size() rounded to whole pixels and drawn at box's top-left corner.
    QImage mark(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    QPainter ink(&mark);
    ink.setRenderHint(QPainter::Antialiasing);
    renderer.render(&ink);
    // SourceIn keeps each pixel's alpha from the rendered SVG and replaces its colour, so the icon
    // comes out in `colour` whatever ink the SVG used.
    ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
    ink.fillRect(mark.rect(), colour);
    ink.end();
    p.drawImage(box.topLeft(), mark);
}

// ---------------------------------------------------------------------------------------------
// Module pictures: teal outlines over a light teal fill, on a transparent square.

constexpr int kModuleSide = 256;
constexpr double kStroke = 8.0;

// Round joins and caps keep the thick 8-unit outlines from showing sharp corners.
QPen outlinePen(double width = kStroke) {
    QPen pen(Ink::teal, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Fills and outlines a path in one call; later shapes paint over earlier ones.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double width = kStroke) {
    p.setPen(outlinePen(width));
    p.setBrush(fill);
    p.drawPath(path);
}

// Lets the background show through, then draws the hole's rim.
void hole(QPainter& p, const QPainterPath& path, double width = kStroke) {
    // CompositionMode_Clear sets the covered pixels to fully transparent, removing fills drawn
    // earlier too. save and restore keep that mode from reaching the rim or later shapes.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(path);
    p.restore();
    p.setPen(outlinePen(width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Angle 0 points right and π/2 points up, because the y term is negated.
QPointF polar(QPointF centre, double radius, double angle) {
    // Screen coordinates: angles turn counter-clockwise as seen, y grows downwards.
    return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

// A spur gear with straight-flanked teeth, thin enough at the tips to mesh with a partner
// of the same module drawn the same way.
QPainterPath gearOutline(QPointF centre, int teeth, double module, double rotation) {
    // Pitch radius = m·z/2, tip = pitch + 0.85m, root = pitch − 1.1m. For 14 teeth and m = 10.2
    // this gives 71.4, 80.07 and 60.18. tipHalf is the half land turned into an angle (arc length
    // divided by radius). rootHalf is capped at 0.31 of a step so neighbouring flanks stay apart;
    // here both gears take the cap: 0.139 rad instead of 0.169 for 14 teeth, and 0.216 instead of
    // 0.294 for 9.
    const double pitch = module * teeth / 2.0;
    const double tip = pitch + 0.85 * module;
    const double root = pitch - 1.1 * module;
    const double step = 2.0 * kPi / teeth;
    const double tipHalf = 0.56 * module / tip; // half the tip land, as an angle
    const double rootHalf = std::min(1.0 * module / root, 0.31 * step);
    QPainterPath path;
    // Each tooth runs root → tip → tip → root, then five points along the root circle towards the
    // next tooth. The next tooth's first lineTo finishes that arc, and closeSubpath joins the last
    // one to the start.
    for (int k = 0; k < teeth; ++k) {
        const double a = rotation + k * step;
        const QPointF start = polar(centre, root, a - rootHalf);
        if (k == 0)
            path.moveTo(start);
        else
            path.lineTo(start);
        path.lineTo(polar(centre, tip, a - tipHalf));
        path.lineTo(polar(centre, tip, a + tipHalf));
        path.lineTo(polar(centre, root, a + rootHalf));
        // The root between this tooth and the next, as a short polyline arc.
        const double from = a + rootHalf;
        const double to = a + step - rootHalf;
        for (int i = 1; i < 6; ++i)
            path.lineTo(polar(centre, root, from + (to - from) * i / 6.0));
    }
    path.closeSubpath();
    return path;
}

// The key is a 0.55r-wide rectangle running from −1.35r to −0.35r above the centre, so it crosses
// the bore's edge. The rotation points it at `angle` in polar's convention: π/2 gives a rotation
// of 0, which keeps it straight up. united and simplified merge the two into one outline, so the
// rim is drawn without a seam.
QPainterPath boreWithKeyway(QPointF centre, double radius, double angle) {
    QPainterPath bore = circle(centre, radius);
    QPainterPath key;
    const double w = radius * 0.55;
    key.addRect(QRectF(-w / 2.0, -radius * 1.35, w, radius));
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(-(angle * 180.0 / kPi - 90.0));
    return bore.united(turn.map(key)).simplified();
}

QImage drawGearPicture() {
    QImage image = canvas(kModuleSide, kModuleSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int bigTeeth = 14;
    const int smallTeeth = 9;
    const double m = 10.2;
    // 38° in polar's convention, so the small gear sits up and to the right of the big one.
    const double direction = 38.0 * kPi / 180.0; // from the big gear towards the small one
    // The big gear has a tooth on the line of centres; the small one a gap facing it.
    const double bigTurn = direction;
    // Adding π turns the small gear to face the big one, and π/9 is half its tooth step, which
    // puts a gap where a tooth would be.
    const double smallTurn = direction + kPi + kPi / smallTeeth;

    // Lay the pair out at the origin first, then centre it in the square.
    const QPointF origin(0, 0);
    // The centre distance is the sum of the pitch radii: 10.2 × 23 / 2 = 117.3.
    const QPointF away = polar(origin, m * (bigTeeth + smallTeeth) / 2.0, direction);
    const QRectF extent = gearOutline(origin, bigTeeth, m, bigTurn)
                              .united(gearOutline(away, smallTeeth, m, smallTurn))
                              .boundingRect();
    // Moves the centre of the pair's combined bounding box to (128, 128).
    const QPointF shift = QPointF(kModuleSide / 2.0, kModuleSide / 2.0) - extent.center();
    const QPointF big = origin + shift;
    const QPointF small = away + shift;

    // The small gear is drawn first so the big one lies on top where they overlap.
    shape(p, gearOutline(small, smallTeeth, m, smallTurn), Ink::tint, kStroke * 0.9);
    shape(p, gearOutline(big, bigTeeth, m, bigTurn), Ink::tint, kStroke * 0.9);

    // Lightening holes in the big gear's web, then hubs with keyed bores.
    const double bigRoot = m * bigTeeth / 2.0 - 1.1 * m;
    // Four holes of radius 7.5 at 0.6 of the big root radius (about 36 px), at 45°, 135°, 225° and
    // 315°.
    for (int i = 0; i < 4; ++i)
        hole(p, circle(polar(big, bigRoot * 0.6, kPi / 4 + i * kPi / 2), 7.5), kStroke * 0.65);
    shape(p, circle(big, 19), Ink::tintDeep, kStroke * 0.75);
    hole(p, boreWithKeyway(big, 9, kPi / 2), kStroke * 0.6);
    shape(p, circle(small, 14), Ink::tintDeep, kStroke * 0.75);
    hole(p, circle(small, 5.5), kStroke * 0.6);
    return image;
}

QImage drawCamPicture() {
    QImage image = canvas(kModuleSide, kModuleSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(106, 160);
    const double base = 44;
    const double lift = 52;
    const double peak = 20.0 * kPi / 180.0;
    // s is 1 at the peak angle and 0 opposite it. Squaring s sharpens the nose, so the radius runs
    // from 44 (at 200°) to 96 (at 20°).
    auto radius = [&](double a) {
        const double s = (1.0 + std::cos(a - peak)) / 2.0;
        return base + lift * s * s;
    };
    QPainterPath cam;
    // 181 points; the last one repeats the first because 2π·180/180 returns to angle 0.
    for (int i = 0; i <= 180; ++i) {
        const double a = 2 * kPi * i / 180.0;
        const QPointF point = polar(centre, radius(a), a);
        i == 0 ? cam.moveTo(point) : cam.lineTo(point);
    }
    cam.closeSubpath();

    // The roller rests on the profile straight above the cam's axis.
    const double roller = 15;
    // For each profile point within the roller radius horizontally, point.y − √(r² − dx²) is the
    // roller-centre height that puts that point on the roller's lower edge. The smallest of these,
    // highest on screen, keeps every point outside the roller. 3600 samples make this finer than
    // the 180-point outline.
    double rollerY = 1e9;
    for (int i = 0; i <= 3600; ++i) {
        const double a = 2 * kPi * i / 3600.0;
        const QPointF point = polar(centre, radius(a), a);
        const double dx = point.x() - centre.x();
        if (std::abs(dx) < roller)
            rollerY = std::min(rollerY, point.y() - std::sqrt(roller * roller - dx * dx));
    }
    const QPointF rollerCentre(centre.x(), rollerY);

    // Rotation arrow under the cam.
    const double arc = 68;
    QPen arrowPen = outlinePen(kStroke * 0.85);
    p.setPen(arrowPen);
    p.setBrush(Qt::NoBrush);
    const double from = 150.0;
    const double span = 110.0;
    // QPainter arc angles are in sixteenths of a degree, counter-clockwise from 3 o'clock: here
    // 150° through 260°, round the left of the cam and under it.
    p.drawArc(QRectF(centre.x() - arc, centre.y() - arc, 2 * arc, 2 * arc), int(from * 16), int(span * 16));
    const double end = (from + span) * kPi / 180.0;
    const QPointF head = polar(centre, arc, end);
    // along is the counter-clockwise tangent at the arc's end and across is perpendicular to it.
    // The head's tip is 14 px ahead and its base 4 px back, spread ±11 px.
    const QPointF along = polar(QPointF(0, 0), 1.0, end + kPi / 2); // direction of travel
    const QPointF across(-along.y(), along.x());
    QPainterPath arrow;
    arrow.moveTo(head + along * 14);
    arrow.lineTo(head - along * 4 + across * 11);
    arrow.lineTo(head - along * 4 - across * 11);
    arrow.closeSubpath();
    p.setBrush(Ink::teal);
    p.setPen(outlinePen(3));
    p.drawPath(arrow);

    // The cam is drawn after the arrow so it covers the part of the arc inside its outline.
    shape(p, cam, Ink::tint);
    shape(p, circle(centre, 17), Ink::tintDeep, kStroke * 0.8);
    hole(p, boreWithKeyway(centre, 8, kPi / 2), kStroke * 0.6);

    // Follower: a stem in a guide with the roller at its foot.
    const double stemHalf = 9;
    QPainterPath stem;
    // The stem runs from y = 10 down to the roller's centre, so the roller drawn later covers its
    // lower end.
    stem.addRoundedRect(QRectF(centre.x() - stemHalf, 10, 2 * stemHalf, rollerY - 10), 4, 4);
    shape(p, stem, Ink::tintDeep, kStroke * 0.8);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath guide;
        // Each 28-px guide keeps 6 px of clearance from the 9-px half-width stem: the left one
        // starts at cx − 43 and the right one at cx + 15.
        const double x = centre.x() + side * (stemHalf + 6) - (side < 0 ? 28 : 0);
        guide.addRoundedRect(QRectF(x, 20, 28, 26), 5, 5);
        shape(p, guide, Ink::tint, kStroke * 0.8);
    }
    shape(p, circle(rollerCentre, roller), Ink::tint, kStroke * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::teal);
    p.drawEllipse(rollerCentre, 4.5, 4.5);
    return image;
}

QImage drawBallScrewPicture() {
    QImage image = canvas(kModuleSide, kModuleSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double axis = 132;

    // Journals at both ends, then the threaded shaft.
    for (const QRectF& journal : {QRectF(10, axis - 13, 30, 26), QRectF(216, axis - 13, 30, 26)}) {
        QPainterPath path;
        path.addRoundedRect(journal, 5, 5);
        shape(p, path, Ink::tint, kStroke * 0.8);
    }
    QPainterPath shaft;
    const QRectF shaftBox(34, axis - 24, 188, 48);
    shaft.addRoundedRect(shaftBox, 6, 6);
    shape(p, shaft, Ink::tint);
    p.save();
    // Clipping keeps the slanted thread lines inside the shaft. They paint over the inner half of
    // its outline, which is why the outline is drawn again afterwards.
    p.setClipPath(shaft);
    p.setPen(outlinePen(kStroke * 0.7));
    // A line every 17 px, each leaning 14 px across the shaft's 52-px height.
    for (double x = 20; x < 240; x += 17)
        p.drawLine(QPointF(x, axis + 26), QPointF(x + 14, axis - 26));
    p.restore();
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);

    // The nut: flange and body, with a window showing the balls in the thread.
    QPainterPath body;
    body.addRoundedRect(QRectF(100, axis - 50, 92, 100), 9, 9);
    shape(p, body, Ink::tint);
    QPainterPath flange;
    // The flange is drawn after the body, so it covers the body's left end; two bolt holes go
    // through it 56 px above and below the axis.
    flange.addRoundedRect(QRectF(78, axis - 76, 26, 152), 7, 7);
    shape(p, flange, Ink::tintDeep);
    for (const double y : {axis - 56, axis + 56})
        hole(p, circle(QPointF(91, y), 5.5), kStroke * 0.6);

    QPainterPath window;
    window.addRoundedRect(QRectF(116, axis - 34, 62, 24), 12, 12);
    shape(p, window, Ink::page, kStroke * 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::teal);
    // Four balls, 12.3 px apart, in the window's middle row.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(129 + i * 12.3, axis - 22), 5.2, 5.2);
    p.setPen(outlinePen(kStroke * 0.7));
    for (const double y : {axis + 14, axis + 30})
        p.drawLine(QPointF(120, y), QPointF(174, y));
    return image;
}

// Each tooth is a rounded rectangle reaching from −tip down to 4 px inside the root circle, so the
// union with the circle has no gap. It is rotated by 360·k/teeth degrees about the centre.
QPainterPath splinedShaft(QPointF centre, double root, double tip, int teeth, double halfWidth) {
    QPainterPath shaft = circle(centre, root);
    for (int k = 0; k < teeth; ++k) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-halfWidth, -tip, 2 * halfWidth, tip - root + 4), 2.5, 2.5);
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(360.0 * k / teeth);
        shaft = shaft.united(turn.map(tooth));
    }
    return shaft.simplified();
}

// A hub of radius 114 with six bolt holes at radius 97, starting at 30°.
QImage drawSplinePicture() {
    QImage image = canvas(kModuleSide, kModuleSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(128, 128);

    // The hub: a flange with bolt holes around an internally splined bore.
    shape(p, circle(centre, 114), Ink::tint);
    for (int i = 0; i < 6; ++i)
        hole(p, circle(polar(centre, 97, kPi / 6 + i * kPi / 3), 6), kStroke * 0.6);

    const QPainterPath shaft = splinedShaft(centre, 60, 74, 14, 6.5);
    QPainterPathStroker grow;
    grow.setWidth(9);
    grow.setJoinStyle(Qt::RoundJoin);
    // The stroker adds 4.5 px on each side of the shaft outline, so the cut slot leaves clearance
    // around the splines. The slot is cut before the shaft is drawn, so the shaft sits inside it.
    const QPainterPath slot = shaft.united(grow.createStroke(shaft)).simplified();
    hole(p, slot, kStroke * 0.8);
    shape(p, shaft, Ink::tintDeep, kStroke * 0.8);
    hole(p, boreWithKeyway(centre, 22, kPi / 2), kStroke * 0.7);
    return image;
}

// Outer ring from radius 114 to 90, a cage line at 74, inner ring from 58 to 34, and nine balls on
// the 74 circle starting at the top, each with a small white highlight up and to the left.
QImage drawBearingPicture() {
    QImage image = canvas(kModuleSide, kModuleSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(128, 128);
    shape(p, circle(centre, 114), Ink::tint);
    // The ring is filled before the hole is cut, so only the band from 90 to 114 keeps its fill.
    hole(p, circle(centre, 90));
    // The cage ring the balls sit in.
    p.setPen(outlinePen(kStroke * 0.5));
    p.drawEllipse(centre, 74, 74);
    shape(p, circle(centre, 58), Ink::tint);
    hole(p, circle(centre, 34));
    const int balls = 9;
    for (int i = 0; i < balls; ++i) {
        const QPointF ball = polar(centre, 74, kPi / 2 + i * 2 * kPi / balls);
        shape(p, circle(ball, 15), Ink::tintDeep, kStroke * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::page);
        p.drawEllipse(ball + QPointF(-4.5, -4.5), 3.5, 3.5);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Tutorial pictures: miniatures of the app's screens, with the control of the step ringed.

constexpr int kWidth = 800;
constexpr int kHeight = 500;
constexpr double kBar = 52;

// Filled in main before any tutorial picture is drawn; drawModulePicture uses at(), which throws
// for a name that is not present.
std::map<QString, QImage> g_modules;

// Layers are drawn from the widest to the narrowest at alpha 10 each, so the shadow darkens
// towards the box. Each layer grows 0.9 px downward but only 0.3 px upward.
void softShadow(QPainter& p, const QRectF& box, double radius, int depth = 8) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = depth; i >= 1; --i) {
        QColor shade(0, 40, 50, 10);
        p.setBrush(shade);
        p.drawRoundedRect(box.adjusted(-i * 0.6, -i * 0.3, i * 0.6, i * 0.9), radius + i * 0.5,
                          radius + i * 0.5);
    }
    p.restore();
}

// The ring that marks what the step is about.
void spotlight(QPainter& p, const QRectF& target, double radius) {
    // The ring sits 7 px outside the target, and its corner radius grows by the same 7 so the
    // corners stay concentric. A wide translucent pen gives the glow under the solid 4-px line.
    const QRectF ring = target.adjusted(-7, -7, 7, 7);
    p.save();
    p.setBrush(Qt::NoBrush);
    QColor glow = Ink::spot;
    glow.setAlpha(70);
    p.setPen(QPen(glow, 12));
    p.drawRoundedRect(ring, radius + 7, radius + 7);
    p.setPen(QPen(Ink::spot, 4));
    p.drawRoundedRect(ring, radius + 7, radius + 7);
    p.restore();
}

// A mouse pointer with its tip at `tip`.
void pointer(QPainter& p, QPointF tip) {
    // Seven points, scaled by 1.25 from the tip. A translucent copy offset by (2.5, 3) is drawn
    // first as a shadow.
    static const QPointF shape[] = {{0, 0},       {0, 22},     {5.5, 17},   {9.5, 26},
                                    {13.5, 24.2}, {9.6, 15.6}, {16.5, 15.6}};
    QPolygonF arrow;
    for (const QPointF& point : shape)
        arrow << tip + point * 1.25;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPolygon(arrow.translated(2.5, 3));
    QPen rim(Qt::white, 2.4);
    rim.setJoinStyle(Qt::RoundJoin);
    p.setPen(rim);
    p.setBrush(Ink::text);
    p.drawPolygon(arrow);
    p.restore();
}

void text(QPainter& p, const QRectF& box, const QString& words, const QFont& f, const QColor& colour,
          int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, flags, words);
}

// The window frame of the app; returns the page below the bar, and clips drawing to the window.
struct Window {
    // Inset 12 px from the canvas on every side, leaving room for the shadow: 776×476 at (12, 12).
    QRectF outer{12, 12, kWidth - 24, kHeight - 24};
    QRectF bar() const { return {outer.left(), outer.top(), outer.width(), kBar}; }
    QRectF page() const { return outer.adjusted(0, kBar, 0, 0); }
};

// Clips all later drawing to the rounded window so fills do not spill past its corners.
// closeWindow must come before the spotlight and pointer, which may reach outside it.
Window openWindow(QPainter& p, const QColor& background = Ink::page) {
    Window w;
    softShadow(p, w.outer, 16, 10);
    QPainterPath shapePath;
    shapePath.addRoundedRect(w.outer, 16, 16);
    p.fillPath(shapePath, background);
    p.setClipPath(shapePath);
    return w;
}

void closeWindow(QPainter& p, const Window& w) {
    // Drops the clip before drawing the frame, so the full frame stroke shows and later overlays
    // are not cut off.
    p.setClipping(false);
    p.setPen(QPen(Ink::frame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(w.outer, 16, 16);
}

// A square of `size` whose vertical centre is the bar's centre.
QRectF iconBox(double x, const QRectF& bar, double size = 24) {
    return {x, bar.center().y() - size / 2, size, size};
}

void signInBar(QPainter& p, const Window& w) {
    const QRectF bar = w.bar();
    p.fillRect(bar, Ink::page);
    icon(p, QStringLiteral("settings"), iconBox(bar.left() + 18, bar), Ink::text);
    text(p, bar.adjusted(58, 0, 0, 0), QStringLiteral("Login"), font(20), Ink::text);
    icon(p, QStringLiteral("more_vert"), iconBox(bar.right() - 42, bar), Ink::text);
    p.fillRect(QRectF(bar.left(), bar.bottom() - 1, bar.width(), 1), Ink::hairline);
}

// Returns where the bar's "more" button and logout button are.
struct BarSpots {
    QRectF more;
    QRectF logout;
    QRectF home;
};

BarSpots projectsBar(QPainter& p, const Window& w) {
    const QRectF bar = w.bar();
    p.fillRect(bar, Ink::teal);
    const QFont brand = font(21, QFont::Bold);
    text(p, bar.adjusted(22, 0, 0, 0), QStringLiteral("Zentrik®"), brand, Qt::white);
    // The version chip starts 12 px after the measured width of the brand text, so it follows
    // whichever font was found.
    const double brandWidth = QFontMetricsF(brand).horizontalAdvance(QStringLiteral("Zentrik®"));
    const QRectF chip(bar.left() + 22 + brandWidth + 12, bar.center().y() - 11, 118, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(chip, 11, 11);
    text(p, chip, QStringLiteral("V6.3.0-release"), font(12, QFont::DemiBold), Ink::tealDark,
         Qt::AlignCenter);
    BarSpots spots;
    spots.more = iconBox(bar.right() - 44, bar);
    spots.logout = iconBox(bar.right() - 88, bar);
    icon(p, QStringLiteral("more_vert"), spots.more, Qt::white);
    icon(p, QStringLiteral("logout"), spots.logout, Qt::white);
    return spots;
}

BarSpots moduleBar(QPainter& p, const Window& w) {
    const QRectF bar = w.bar();
    p.fillRect(bar, Ink::teal);
    BarSpots spots;
    double x = bar.left() + 20;
    // Four icons, 46 px apart, starting 20 px from the bar's left edge.
    for (const char* name : {"home", "plus", "save", "folder"}) {
        const QRectF box = iconBox(x, bar);
        if (QLatin1String(name) == QLatin1String("home"))
            spots.home = box;
        icon(p, QString::fromLatin1(name), box, Qt::white);
        x += 46;
    }
    spots.more = iconBox(bar.right() - 44, bar);
    spots.logout = iconBox(bar.right() - 88, bar);
    icon(p, QStringLiteral("more_vert"), spots.more, Qt::white);
    icon(p, QStringLiteral("logout"), spots.logout, Qt::white);
    return spots;
}

// Focus gives a 2.5-px teal border and a teal icon. A secret field always shows nine dots and
// ignores `value`.
void filledField(QPainter& p, const QRectF& box, const QString& iconName, const QString& value, bool focused,
                 bool secret = false) {
    p.setPen(focused ? QPen(Ink::teal, 2.5) : QPen(Ink::fieldLine, 1.2));
    p.setBrush(Ink::fieldFill);
    p.drawRoundedRect(box, 10, 10);
    icon(p, iconName, QRectF(box.left() + 16, box.center().y() - 11, 22, 22),
         focused ? Ink::teal : Ink::textSoft);
    const QRectF words = box.adjusted(54, 0, -12, 0);
    if (secret) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::text);
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF(words.left() + 5 + i * 14, words.center().y()), 4, 4);
    } else {
        text(p, words, value, font(19), Ink::text);
    }
}

// With an icon, icon and label are centred together as one group: the label width plus 30 (22 for
// the icon and an 8-px gap). The box is returned so callers can ring it.
QRectF pillButton(QPainter& p, const QRectF& box, const QString& label, const QString& iconName = {}) {
    softShadow(p, box, box.height() / 2, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::teal);
    p.drawRoundedRect(box, 12, 12);
    const QFont f = font(18, QFont::Bold);
    if (iconName.isEmpty()) {
        text(p, box, label, f, Qt::white, Qt::AlignCenter);
    } else {
        const double labelWidth = QFontMetricsF(f).horizontalAdvance(label);
        const double left = box.center().x() - (labelWidth + 30) / 2;
        icon(p, iconName, QRectF(left, box.center().y() - 11, 22, 22), Qt::white);
        text(p, QRectF(left + 30, box.top(), labelWidth + 4, box.height()), label, f, Qt::white);
    }
    return box;
}

void drawModulePicture(QPainter& p, const QString& name, const QRectF& box) {
    const QImage& picture = g_modules.at(name);
    // Scaled once to fit the box with its aspect ratio kept, then drawn into the box.
    p.drawImage(box, picture.scaled(box.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

struct Card {
    QRectF box;
    QRectF newButton;
    QRectF openButton;
};

// An inactive card is drawn at 0.45 opacity, and restore returns the opacity to normal. The
// picture side is min(64, height − 28), which is 64 for the 104-px cards.
Card moduleCard(QPainter& p, const QRectF& box, const QString& picture, const QString& name, bool active) {
    p.save();
    if (!active)
        p.setOpacity(0.45);
    softShadow(p, box, 15, 6);
    p.setPen(QPen(Ink::hairline, 1));
    p.setBrush(Ink::page);
    p.drawRoundedRect(box, 15, 15);
    const double side = std::min(64.0, box.height() - 28);
    drawModulePicture(p, picture, QRectF(box.left() + 14, box.center().y() - side / 2, side, side));
    const double x = box.left() + 14 + side + 14;
    text(p, QRectF(x, box.top() + 10, box.right() - x - 8, 44), name, font(16, QFont::DemiBold), Ink::text,
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    Card card;
    card.box = box;
    card.newButton = QRectF(x - 6, box.bottom() - 42, 32, 32);
    card.openButton = QRectF(x + 36, box.bottom() - 42, 32, 32);
    icon(p, QStringLiteral("plus"), card.newButton.adjusted(4, 4, -4, -4), Ink::teal);
    icon(p, QStringLiteral("folder"), card.openButton.adjusted(4, 4, -4, -4), Ink::teal);
    p.restore();
    return card;
}

// The five module cards in three columns, as the my-projects screen lays them out.
std::vector<Card> moduleGrid(QPainter& p, const QRectF& page) {
    p.fillRect(page, Ink::pageBack);
    struct Entry {
        const char* picture;
        const char* name;
        bool active;
    };
    const Entry entries[] = {{"cam", "Cam follower", true},
                             {"gear", "Gear", true},
                             {"spline", "Spline coupling", false},
                             {"ballscrew", "Ball screw", true},
                             {"bearing", "Bearing", false}};
    std::vector<Card> cards;
    const double gap = 20;
    const double width = (page.width() - 4 * gap) / 3;
    const double height = 104;
    for (int i = 0; i < 5; ++i) {
        const QRectF box(page.left() + gap + (i % 3) * (width + gap),
                         page.top() + 24 + (i / 3) * (height + 48), width, height);
        cards.push_back(moduleCard(p, box, QString::fromLatin1(entries[i].picture),
                                   QString::fromLatin1(entries[i].name), entries[i].active));
    }
    return cards;
}

struct Drawer {
    QRectF panel;
    QRectF geometryRun;
};

// An open section's chevron points up and a closed one points down; a disabled header is drawn in
// a lighter grey.
void sectionHeader(QPainter& p, const QRectF& row, const QString& title, bool enabled, bool open) {
    const QColor ink = enabled ? Ink::text : QColor(0xA8, 0xB2, 0xB6);
    text(p, row.adjusted(14, 0, 0, 0), title, font(17, QFont::DemiBold), ink);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(row.right() - 20, row.center().y());
    if (open)
        p.drawPolyline(QPolygonF({c + QPointF(-6, 3), c + QPointF(0, -3), c + QPointF(6, 3)}));
    else
        p.drawPolyline(QPolygonF({c + QPointF(-6, -3), c + QPointF(0, 3), c + QPointF(6, -3)}));
}

QRectF runButton(QPainter& p, QPointF centre, bool enabled) {
    const QRectF box(centre.x() - 17, centre.y() - 17, 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? Ink::teal : QColor(0xC9, 0xD2, 0xD5));
    p.drawEllipse(box);
    // The play icon's box is inset 2 px less on the right than on the left, shifting the triangle
    // to the right of the circle's centre.
    icon(p, QStringLiteral("play"), box.adjusted(9, 8, -7, -8), Qt::white);
    return box;
}

// The stage drawer of the gear screen, with the geometry section open.
Drawer stageDrawer(QPainter& p, const QRectF& page, double width) {
    Drawer drawer;
    drawer.panel = QRectF(page.left(), page.top(), width, page.height());
    p.fillRect(drawer.panel, QColor(0xF7, 0xFA, 0xFA));
    p.fillRect(QRectF(drawer.panel.right() - 1, page.top(), 1, page.height()), Ink::hairline);
    double y = page.top() + 14;
    drawModulePicture(p, QStringLiteral("gear"), QRectF(page.left() + 14, y, 40, 40));
    text(p, QRectF(page.left() + 64, y, width - 70, 40), QStringLiteral("Gear"), font(20, QFont::Bold),
         Ink::text);
    y += 50;
    const QRectF name(page.left() + 12, y, width - 24, 38);
    p.setPen(QPen(Ink::fieldLine, 1.2));
    p.setBrush(Ink::page);
    p.drawRoundedRect(name, 8, 8);
    text(p, name.adjusted(12, 0, 0, 0), QStringLiteral("Spur pair A"), font(15), Ink::text);
    y += 52;

    sectionHeader(p, QRectF(page.left(), y, width, 34), QStringLiteral("Geometry"), true, true);
    y += 38;
    const QRectF basic(page.left() + 8, y, width - 16, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::tint);
    p.drawRoundedRect(basic, 8, 8);
    text(p, basic.adjusted(20, 0, 0, 0), QStringLiteral("Basic"), font(15, QFont::DemiBold), Ink::tealDark);
    y += 34;
    text(p, QRectF(page.left() + 28, y, width - 30, 32), QStringLiteral("Advanced"), font(15), Ink::text);
    y += 34;
    drawer.geometryRun = runButton(p, QPointF(page.left() + width - 34, y + 18), true);
    text(p, QRectF(page.left() + 28, y, width - 80, 36), QStringLiteral("Run geometry"), font(14),
         Ink::textSoft);
    y += 46;
    p.fillRect(QRectF(page.left() + 12, y, width - 24, 1), Ink::hairline);
    y += 6;
    sectionHeader(p, QRectF(page.left(), y, width, 34), QStringLiteral("Sizing"), false, false);
    y += 38;
    sectionHeader(p, QRectF(page.left(), y, width, 34), QStringLiteral("FEM"), false, false);
    return drawer;
}

struct FieldRow {
    const char* label;
    const char* value;
    const char* second; // the second field of a pinion/gear pair, or nullptr
};

// Returns the boxes of the fields, in order.
std::vector<QRectF> geometryForm(QPainter& p, const QRectF& area, int focused, int typedChars = -1) {
    text(p, QRectF(area.left(), area.top(), area.width(), 34), QStringLiteral("Basic geometry"),
         font(20, QFont::Bold), Ink::text);
    const FieldRow rows[] = {{"Module  m", "2.5", nullptr},
                             {"Teeth  z", "18", "41"},
                             {"Pressure angle  \u03B1", "20", nullptr},
                             {"Helix angle  \u03B2", "0", nullptr},
                             {"Face width  b", "30", "28"}};
    std::vector<QRectF> boxes;
    double y = area.top() + 48;
    double labelWidth = 0;
    for (const FieldRow& row : rows)
        labelWidth =
            std::max(labelWidth, QFontMetricsF(font(15)).horizontalAdvance(QString::fromUtf8(row.label)));
    // The labels take the widest label plus 14; the two field columns share what is left, less a
    // 12-px gap.
    labelWidth += 14;
    const double fieldWidth = (area.width() - labelWidth - 12) / 2;
    int index = 0;
    for (const FieldRow& row : rows) {
        text(p, QRectF(area.left(), y, labelWidth, 40), QString::fromUtf8(row.label), font(15), Ink::text);
        for (int part = 0; part < 2; ++part) {
            const char* value = part == 0 ? row.value : row.second;
            if (!value)
                continue;
            const QRectF box(area.left() + labelWidth + part * (fieldWidth + 12), y, fieldWidth, 40);
            const bool active = index == focused;
            p.setPen(active ? QPen(Ink::teal, 2.5) : QPen(Ink::fieldLine, 1.2));
            p.setBrush(Ink::page);
            p.drawRoundedRect(box, 8, 8);
            QString shown = QString::fromLatin1(value);
            if (active && typedChars >= 0)
                shown = shown.left(typedChars);
            text(p, box.adjusted(12, 0, -8, 0), shown, font(17), Ink::text);
            if (active) {
                const double caret = box.left() + 12 + QFontMetricsF(font(17)).horizontalAdvance(shown) + 2;
                p.fillRect(QRectF(caret, box.top() + 9, 2, box.height() - 18), Ink::teal);
            }
            boxes.push_back(box);
            ++index;
        }
        y += 54;
    }
    return boxes;
}

void resultChart(QPainter& p, const QRectF& area) {
    text(p, QRectF(area.left(), area.top(), area.width(), 30), QStringLiteral("Results"),
         font(18, QFont::Bold), Ink::text);
    // Chips with two results.
    double x = area.left();
    for (const char* chip : {"a = 74.2 mm", "\u03B5 = 1.62"}) {
        const QString words = QString::fromUtf8(chip);
        const double w = QFontMetricsF(font(13)).horizontalAdvance(words) + 24;
        const QRectF box(x, area.top() + 38, w, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::tint);
        p.drawRoundedRect(box, 14, 14);
        text(p, box, words, font(13, QFont::DemiBold), Ink::tealDark, Qt::AlignCenter);
        x += w + 8;
    }
    // The plot starts 84 px below the title, under the chips, and leaves a small margin on the
    // right and at the bottom.
    const QRectF plot(area.left() + 8, area.top() + 84, area.width() - 12, area.height() - 96);
    p.setPen(QPen(Ink::hairline, 1));
    for (int i = 0; i <= 4; ++i) {
        const double y = plot.top() + plot.height() * i / 4;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(Ink::textSoft, 1.6));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    auto curve = [&](const std::function<double(double)>& f, const QColor& colour) {
        QPolygonF line;
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            line << QPointF(plot.left() + t * plot.width(), plot.bottom() - f(t) * plot.height());
        }
        QPen pen(colour, 3);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(line);
    };
    // For t in 0..1 the teal curve stays within 0.10..0.81 and the orange curve within 0.06..0.53
    // of the plot's height, so both stay inside the axes.
    curve(
        [](double t) { return 0.18 + 0.55 * std::pow(std::sin(kPi * t), 2) + 0.08 * std::sin(6 * kPi * t); },
        Ink::teal);
    curve([](double t) { return 0.12 + 0.35 * t + 0.06 * std::sin(4 * kPi * t); }, Ink::orange);
}

struct MenuEntry {
    const char* iconName; // nullptr for a divider
    const char* label;
};

// A pop-up menu hanging from the top-right corner; returns the box of each entry (dividers
// included, as empty boxes).
std::vector<QRectF> popupMenu(QPainter& p, QPointF topRight, const std::vector<MenuEntry>& entries,
                              int marked, double width = 250) {
    // 12 px of padding, plus 44 per entry and 13 per divider. Dividers also get a row, so returned
    // rows line up with `entries` and `marked` indexes both.
    double height = 12;
    for (const MenuEntry& e : entries)
        height += e.iconName ? 44 : 13;
    const QRectF box(topRight.x() - width, topRight.y(), width, height);
    softShadow(p, box, 8, 10);
    p.setPen(QPen(Ink::hairline, 1));
    p.setBrush(Ink::page);
    p.drawRoundedRect(box, 8, 8);
    std::vector<QRectF> rows;
    double y = box.top() + 6;
    int index = 0;
    for (const MenuEntry& e : entries) {
        if (!e.iconName) {
            p.fillRect(QRectF(box.left(), y + 6, width, 1), Ink::hairline);
            rows.emplace_back();
            y += 13;
            ++index;
            continue;
        }
        const QRectF row(box.left() + 6, y, width - 12, 44);
        if (index == marked) {
            p.setPen(Qt::NoPen);
            p.setBrush(Ink::tint);
            p.drawRoundedRect(row, 6, 6);
        }
        const QColor ink = index == marked ? Ink::tealDark : Ink::text;
        icon(p, QString::fromLatin1(e.iconName), QRectF(row.left() + 12, row.center().y() - 11, 22, 22), ink);
        text(p, row.adjusted(48, 0, 0, 0), QString::fromUtf8(e.label),
             font(17, index == marked ? QFont::DemiBold : QFont::Normal), ink);
        rows.push_back(row);
        y += 44;
        ++index;
    }
    return rows;
}

void dim(QPainter& p, const QRectF& area, int alpha = 60) {
    p.fillRect(area, QColor(20, 30, 35, alpha));
}

// The gear screen: drawer, form and results side by side.
Drawer gearScreen(QPainter& p, const Window& w, int focusedField = -1, int typed = -1) {
    const QRectF page = w.page();
    p.fillRect(page, Ink::page);
    const Drawer drawer = stageDrawer(p, page, 210);
    const QRectF form(drawer.panel.right() + 20, page.top() + 16, 300, page.height() - 24);
    geometryForm(p, form, focusedField, typed);
    p.fillRect(QRectF(form.right() + 12, page.top(), 1, page.height()), Ink::hairline);
    resultChart(
        p, QRectF(form.right() + 28, page.top() + 16, page.right() - form.right() - 44, page.height() - 30));
    return drawer;
}

QImage loginPicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    signInBar(p, w);
    const QRectF page = w.page();
    const double x = page.center().x() - 160;
    filledField(p, QRectF(x, page.top() + 92, 320, 58), QStringLiteral("person"),
                QStringLiteral("ana.garcia"), false);
    filledField(p, QRectF(x, page.top() + 170, 320, 58), QStringLiteral("lock"), {}, false, true);
    const QRectF button =
        pillButton(p, QRectF(page.center().x() - 100, page.top() + 262, 200, 50), QStringLiteral("Login"));
    closeWindow(p, w);
    // Drawn after closeWindow so the ring and pointer are not clipped.
    spotlight(p, button, 12);
    pointer(p, button.center() + QPointF(36, 8));
    return image;
}

QImage modulePicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    projectsBar(p, w);
    const std::vector<Card> cards = moduleGrid(p, w.page());
    const Card& gear = cards[1];
    spotlight(p, gear.newButton, 8);
    // The button's tooltip, as a hover shows it, in the gap under the card.
    const QRectF tip(gear.newButton.center().x() + 22, gear.box.bottom() + 10, 118, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x34, 0x34, 0x34));
    p.drawRoundedRect(tip, 6, 6);
    text(p, tip, QStringLiteral("New project"), font(14), Qt::white, Qt::AlignCenter);
    closeWindow(p, w);
    pointer(p, gear.newButton.center() + QPointF(2, 4));
    return image;
}

QImage parametersPicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    moduleBar(p, w);
    const QRectF page = w.page();
    p.fillRect(page, Ink::page);
    const Drawer drawer = stageDrawer(p, page, 210);
    const QRectF form(drawer.panel.right() + 30, page.top() + 20, page.right() - drawer.panel.right() - 60,
                      page.height() - 30);
    // Field 6, the second face-width field, is focused with one character typed, so it shows the
    // first character of its value.
    const std::vector<QRectF> fields = geometryForm(p, form, 6, 1);
    closeWindow(p, w);
    // One ring round every field, from the first row's top to the last field's bottom, across both
    // columns.
    spotlight(p,
              QRectF(fields[1].left(), fields[0].top(), fields[6].right() - fields[1].left(),
                     fields[6].bottom() - fields[0].top()),
              8);
    pointer(p, fields[6].center() + QPointF(30, 6));
    return image;
}

QImage sendDataPicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    moduleBar(p, w);
    const Drawer drawer = gearScreen(p, w);
    // The run strip under the bar while the stage is computed.
    const QRectF strip(w.page().left(), w.page().top(), w.page().width(), 4);
    p.fillRect(strip, Ink::tint);
    p.fillRect(QRectF(strip.left() + strip.width() * 0.18, strip.top(), strip.width() * 0.34, 4), Ink::teal);
    closeWindow(p, w);
    spotlight(p, drawer.geometryRun, 17);
    pointer(p, drawer.geometryRun.center() + QPointF(3, 5));
    return image;
}

// Entry 4 is the divider; main marks 1 (Save) and 3 (Export).
const std::vector<MenuEntry> kModuleMenu = {{"home", "My projects"},      {"save", "Save"},
                                            {"folder", "Saved projects"}, {"export", "Export project"},
                                            {nullptr, nullptr},           {"language", "Language"},
                                            {"brightness", "Brightness"}};

QImage moduleMenuPicture(int marked) {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    const BarSpots spots = moduleBar(p, w);
    gearScreen(p, w);
    // Dimmed before the menu is drawn, so the menu stays bright.
    dim(p, w.page(), 40);
    // The pressed "more" button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(spots.more.center(), 20, 20);
    const std::vector<QRectF> rows =
        popupMenu(p, QPointF(w.outer.right() - 14, w.page().top() + 6), kModuleMenu, marked);
    closeWindow(p, w);
    spotlight(p, rows[static_cast<size_t>(marked)], 6);
    pointer(p, rows[static_cast<size_t>(marked)].center() + QPointF(30, 6));
    return image;
}

QImage backPicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    const BarSpots spots = moduleBar(p, w);
    gearScreen(p, w);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(spots.home.center(), 20, 20);
    // The tooltip sits below the home button, 22 px to the right of its centre.
    const QRectF tip(spots.home.center().x() + 22, spots.home.bottom() + 26, 118, 30);
    p.setBrush(QColor(0x34, 0x34, 0x34));
    p.drawRoundedRect(tip, 6, 6);
    text(p, tip, QStringLiteral("My projects"), font(14), Qt::white, Qt::AlignCenter);
    closeWindow(p, w);
    spotlight(p, spots.home.adjusted(-6, -6, 6, 6), 18);
    pointer(p, spots.home.center() + QPointF(4, 6));
    return image;
}

QImage savedPicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    projectsBar(p, w);
    const std::vector<Card> cards = moduleGrid(p, w.page());
    // The whole page is dimmed, then the gear card is drawn again over it at full strength.
    dim(p, w.page(), 80);
    // The gear card stays bright: the sheet below it lists that module's projects.
    moduleCard(p, cards[1].box, QStringLiteral("gear"), QStringLiteral("Gear"), true);

    // The saved-projects sheet of the gear module, risen from the bottom.
    const QRectF page = w.page();
    // The sheet is a full page tall and starts just below the gear card, so the window clip cuts
    // its lower part.
    const QRectF sheet(page.left() + 40, cards[1].box.bottom() + 18, page.width() - 80, page.height());
    softShadow(p, sheet, 18, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::page);
    p.drawRoundedRect(sheet, 18, 18);
    p.setBrush(Ink::fieldLine);
    p.drawRoundedRect(QRectF(sheet.center().x() - 22, sheet.top() + 9, 44, 5), 2.5, 2.5);
    drawModulePicture(p, QStringLiteral("gear"), QRectF(sheet.left() + 22, sheet.top() + 24, 36, 36));
    text(p, QRectF(sheet.left() + 68, sheet.top() + 24, 260, 36), QStringLiteral("Saved Projects"),
         font(20, QFont::Bold), Ink::text);
    double x = sheet.right() - 40;
    // Sort icons are placed from right to left, 40 px apart.
    for (const char* sort : {"sort_az", "sort_up", "sort_down"}) {
        icon(p, QString::fromLatin1(sort), QRectF(x, sheet.top() + 30, 24, 24), Ink::textSoft);
        x -= 40;
    }
    struct Row {
        const char* title;
        const char* date;
    };
    const Row saved[] = {
        {"Spur pair A", "14-05-25"}, {"Test gear 2", "02-05-25"}, {"Helical 30 deg", "21-04-25"}};
    double y = sheet.top() + 68;
    QRectF first;
    QRectF firstDelete;
    for (const Row& row : saved) {
        const QRectF line(sheet.left() + 14, y, sheet.width() - 28, 58);
        if (first.isNull())
            first = line;
        p.fillRect(QRectF(line.left(), line.bottom(), line.width(), 1), Ink::hairline);
        text(p, QRectF(line.left() + 12, line.top() + 4, 300, 26), QString::fromLatin1(row.title),
             font(17, QFont::DemiBold), Ink::text);
        text(p, QRectF(line.left() + 12, line.top() + 30, 60, 22), QStringLiteral("v6.3.0"), font(13),
             Ink::textSoft);
        icon(p, QStringLiteral("clock"), QRectF(line.left() + 70, line.top() + 33, 16, 16), Ink::textSoft);
        text(p, QRectF(line.left() + 92, line.top() + 30, 100, 22), QString::fromLatin1(row.date), font(13),
             Ink::textSoft);
        double ix = line.right() - 40;
        for (const char* action : {"trash", "copy", "pencil"}) {
            const QRectF box(ix, line.center().y() - 12, 24, 24);
            if (firstDelete.isNull() && QLatin1String(action) == QLatin1String("trash"))
                firstDelete = box;
            icon(p, QString::fromLatin1(action), box,
                 QLatin1String(action) == QLatin1String("trash") ? QColor(0xC6, 0x28, 0x28) : Ink::textSoft);
            ix -= 44;
        }
        y += 60;
    }
    closeWindow(p, w);
    // Open the project by its row, or delete it.
    spotlight(p, first.adjusted(4, 2, -170, -2), 8);
    spotlight(p, firstDelete, 6);
    pointer(p, first.topLeft() + QPointF(150, 32));
    return image;
}

QImage logoutPicture() {
    QImage image = canvas(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Window w = openWindow(p);
    const BarSpots spots = projectsBar(p, w);
    moduleGrid(p, w.page());
    dim(p, w.page(), 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(spots.more.center(), 20, 20);
    const std::vector<MenuEntry> entries = {
        {"brightness", "Brightness"}, {"help", "Tutorial"}, {nullptr, nullptr}, {"logout", "Log Out"}};
    const std::vector<QRectF> rows =
        popupMenu(p, QPointF(w.outer.right() - 14, w.page().top() + 6), entries, 3, 230);
    closeWindow(p, w);
    // rows[3] is the log-out entry; index 2 is the divider.
    spotlight(p, rows[3], 6);
    pointer(p, rows[3].center() + QPointF(20, 6));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already set, so the tool runs without a display.
    // QGuiApplication is still needed for fonts and painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets directory>\n", argv[0]);
        // A wrong argument count exits with 2, separate from the 1 for a failed write.
        return 2;
    }
    g_assets = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    // Module pictures must come first: each one is kept in g_modules for the tutorial screens to
    // reuse.
    const std::pair<const char*, QImage (*)()> modules[] = {{"gear", drawGearPicture},
                                                            {"cam", drawCamPicture},
                                                            {"ballscrew", drawBallScrewPicture},
                                                            {"spline", drawSplinePicture},
                                                            {"bearing", drawBearingPicture}};
    bool ok = true;
    for (const auto& [name, draw] : modules) {
        g_modules[QString::fromLatin1(name)] = draw();
        // save runs before `&& ok`, so one failed write does not skip the rest, and ok remembers
        // any failure.
        ok = save(g_modules[QString::fromLatin1(name)], QString::fromLatin1(name) + QStringLiteral(".png")) &&
             ok;
    }

    // std::function lets the two menu pictures be lambdas that pass the row to mark.
    const std::pair<const char*, std::function<QImage()>> steps[] = {
        {"login", loginPicture},
        {"module", modulePicture},
        {"parameters", parametersPicture},
        {"send_data", sendDataPicture},
        {"save", [] { return moduleMenuPicture(1); }},
        {"export", [] { return moduleMenuPicture(3); }},
        {"back", backPicture},
        {"saved", savedPicture},
        {"logout", logoutPicture}};
    for (const auto& [name, draw] : steps)
        ok = save(draw(), QStringLiteral("tutorial/") + QString::fromLatin1(name) + QStringLiteral(".png")) &&
             ok;
    // Exits with 1 if any picture failed to save, 0 otherwise.
    return ok ? 0 : 1;
}
