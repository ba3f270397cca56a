/*
 * Converts one chart series between its JSON object and ResultData, which keeps each point once as
 * an x/y coordinate. fromJson reads the texts, walks "xData" and "yData" in step and hands each
 * kept pair to appendPoint, together with whether each number came as an integer that a double
 * holds exactly. appendPoint turns that into a per-point mask, and write uses it to emit those
 * values as JSON integers and all others as decimals.
 */
#include "models/project/result_data.h"

#include "models/project/record_json.h"

#include <cmath>
#include <tuple>

namespace {

// Every integer of magnitude up to 2^53 has an exact double; beyond it, e.g. 2^53 + 1, the
// conversion rounds, so numberOf reports such values as not integer.
constexpr std::int64_t kLargestExactInteger = std::int64_t(1) << 53;

// The value of a JSON number, and whether it is an integer that a double holds exactly.
bool numberOf(const JsonView& value, double& number, bool& integer) {
    switch (value.kind()) {
    case JsonView::Kind::real:
        number = value.number();
        integer = false;
        return true;
    case JsonView::Kind::integer:
        number = double(value.integer());
        integer = value.integer() >= -kLargestExactInteger && value.integer() <= kLargestExactInteger;
        return true;
    case JsonView::Kind::unsignedInteger:
        number = double(value.unsignedInteger());
        integer = value.unsignedInteger() <= std::uint64_t(kLargestExactInteger);
        return true;
    default:
        return false;
    }
}

// Only such integers can be written back unchanged from the double that holds them.
bool isExactInteger(double value) {
    constexpr double limit = double(kLargestExactInteger);
    // Checked again because appendPoint is public: a caller passing xIsInteger for 2.5 gets no
    // integer mark, since 2.5 differs from its truncation 2.
    return value >= -limit && value <= limit && value == std::trunc(value);
}

bool isNaNMark(const JsonView& value) {
    return value.isText() && value.text() == "_NaN_";
}

} // namespace

ResultData ResultData::empty(const QString& id) {
    ResultData series;
    series.id = id;
    // Only the "animation" series starts with a title; every other id leaves it empty.
    if (id == QLatin1String("animation"))
        series.title = QStringLiteral("Animation ");
    return series;
}

ResultData ResultData::fromJson(const JsonView& json, const QString& id) {
    const RecordReader reader(json, "result series");
    ResultData series;
    series.title = reader.textOr("title", {});
    series.subTitle = reader.textOr("subtitle", {});
    series.xTitle = reader.textOr("xTitle", {});
    series.yTitle = reader.textOr("yTitle", {});
    series.xMeasure = reader.textOr("xMeasure", {});
    series.yMeasure = reader.textOr("yMeasure", {});
    series.id = id;

    // A missing or null list gives a series with no points, but a list of another kind fails
    // below.
    const auto xs = reader.find("xData");
    const auto ys = reader.find("yData");
    if (xs && !xs->isNull() && !xs->isList())
        reader.fail("xData", "is not a list");
    if (ys && !ys->isNull() && !ys->isList())
        reader.fail("yData", "is not a list");
    if (!xs || !ys || xs->isNull() || ys->isNull())
        return series;
    const std::size_t count = xs->size();
    if (count == 0 || ys->size() == 0)
        return series; // either list empty: no points
    // Extra y values are ignored; only fewer fails. Example: xData [1, 2.5, null] with yData [3,
    // "_NaN_", 4, 5] passes this check, drops the second point for the mark and the third for the
    // null x, and keeps (1, 3) with both integer bits set.
    if (ys->size() < count)
        reader.fail("yData", "is shorter than \"xData\"");

    series.m_points.reserve(count);
    auto y = ys->begin();
    for (const JsonView xItem : *xs) {
        const JsonView yItem = *y;
        ++y;
        if (xItem.isNull() || yItem.isNull() || isNaNMark(yItem))
            continue;
        double xValue = 0.0;
        double yValue = 0.0;
        bool xInteger = false;
        bool yInteger = false;
        if (!numberOf(xItem, xValue, xInteger))
            reader.fail("xData", "holds a point that is not a number");
        if (!numberOf(yItem, yValue, yInteger))
            reader.fail("yData", "holds a point that is not a number");
        series.appendPoint(xValue, yValue, xInteger, yInteger);
    }
    return series;
}

void ResultData::appendPoint(double x, double y, bool xIsInteger, bool yIsInteger) {
    const std::uint8_t mask =
        (xIsInteger && isExactInteger(x) ? kIntegerX : 0) | (yIsInteger && isExactInteger(y) ? kIntegerY : 0);
    // m_integers stays empty until the first integer point; then it is filled with zero masks for
    // the earlier points, e.g. two decimals then one integer give [0, 0, mask], so it is either
    // empty or has one entry per point.
    if (mask != 0 && m_integers.empty())
        m_integers.assign(m_points.size(), 0);
    if (mask != 0 || !m_integers.empty())
        m_integers.push_back(mask);
    m_points.push_back({x, y});
}

void ResultData::clearPoints() {
    m_points.clear();
    m_integers.clear();
}

std::vector<double> ResultData::xData() const {
    std::vector<double> column;
    column.reserve(m_points.size());
    for (const Coordinate& point : m_points)
        column.push_back(point.x);
    return column;
}

std::vector<double> ResultData::yData() const {
    std::vector<double> column;
    column.reserve(m_points.size());
    for (const Coordinate& point : m_points)
        column.push_back(point.y);
    return column;
}

Json ResultData::toJson() const {
    return jsonTreeOf(*this);
}

void ResultData::write(JsonWriter& writer, const QString& writtenTitle) const {
    writer.beginObject();
    putText(writer, "title", writtenTitle);
    putText(writer, "subtitle", subTitle);
    putText(writer, "xMeasure", xMeasure);
    putText(writer, "yMeasure", yMeasure);
    putText(writer, "xTitle", xTitle);
    putText(writer, "yTitle", yTitle);
    putText(writer, "id", id);
    // One pass per column: the member pointer picks x or y, and that column's mask bit decides
    // integer or decimal for each point.
    for (const auto& [key, column, mask] :
         {std::tuple{"xData", &Coordinate::x, kIntegerX}, std::tuple{"yData", &Coordinate::y, kIntegerY}}) {
        writer.key(key);
        writer.beginArray();
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const double value = m_points[i].*column;
            if (!m_integers.empty() && (m_integers[i] & mask)) {
                // The cast is exact, because a mask bit is only set for whole values within ±2^53.
                writer.integer(std::int64_t(value));
            } else {
                writer.real(value);
            }
        }
        writer.endArray();
    }
    writer.endObject();
}
