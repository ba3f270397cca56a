/*
 * Tests ResultData, a plotted series decoded from x and y lists. A point is dropped when its x or
 * y is null or its y is the "_NaN_" mark, y entries past the end of x are ignored, and the id
 * passed to fromJson replaces any id in the record. Malformed series raise DecodeError. Encoding
 * writes the keys in a fixed order, and each number keeps its integer or real kind.
 */
#include "models/decode_error.h"
#include "models/project/result_data.h"

#include <gtest/gtest.h>

namespace {

// The record's id differs from the id each test passes, so the check on series.id shows which one
// is used.
Json seriesJson(Json xs, Json ys) {
    return Json{{"title", "T"}, {"subtitle", nullptr}, {"id", "ignored"}, {"xData", xs}, {"yData", ys}};
}

} // namespace

TEST(ResultDataTest, KeepsOnlyUsablePoints) {
    struct Case {
        const char* name;
        Json xs;
        Json ys;
        std::vector<Coordinate> points;
        const char* written; // "xData" and "yData" as written back
    };
    // In the last case 9007199254740993 has no exact double, so its point is 9007199254740992 and
    // it is written back in exponent form. Every other number keeps the kind it was read with, and
    // the "junk" past the end of x is ignored rather than refused.
    const std::vector<Case> cases{
        {"NaN mark in y",
         Json::array({1, 2, 3}),
         Json::array({4, "_NaN_", 6}),
         {{1, 4}, {3, 6}},
         R"("xData":[1,3],"yData":[4,6])"},
        {"nulls on either side",
         Json::array({nullptr, 2, 3.5}),
         Json::array({1, nullptr, 0.0}),
         {{3.5, 0}},
         R"("xData":[3.5],"yData":[0.0])"},
        {"empty y", Json::array({1, 2}), Json::array(), {}, R"("xData":[],"yData":[])"},
        {"missing lists", nullptr, nullptr, {}, R"("xData":[],"yData":[])"},
        {"y longer than x",
         Json::array({1.5}),
         Json::array({2, 3, "junk"}),
         {{1.5, 2}},
         R"("xData":[1.5],"yData":[2])"},
        {"kinds kept per number",
         Json::array({0, 0.5, -7, 1e21}),
         Json::array({10.0, -3, 2.5e-07, 9007199254740993}),
         {{0, 10}, {0.5, -3}, {-7, 2.5e-07}, {1e21, 9007199254740992.0}},
         R"("xData":[0,0.5,-7,1e+21],"yData":[10.0,-3,2.5e-07,9.007199254740992e+15])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json json = seriesJson(c.xs, c.ys);
        // A null xs stands for a missing key, so the key is removed rather than written as null;
        // ys stays null there, which decodes as no points.
        if (c.xs.is_null())
            json.erase("xData");
        const ResultData series = ResultData::fromJson(json, QStringLiteral("stiffness"));
        EXPECT_EQ(series.coordinates(), c.points);
        EXPECT_EQ(series.isEmpty(), c.points.empty());
        EXPECT_EQ(series.xData().size(), c.points.size());
        EXPECT_EQ(series.id, QStringLiteral("stiffness"));
        const std::string text = series.toJson().dump();
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
    }
}

TEST(ResultDataTest, RefusesMalformedSeries) {
    struct Case {
        const char* name;
        Json json;
    };
    // A y list shorter than x is refused, unlike a longer one. Text in y other than the NaN mark
    // is refused, and so are the mark in x and booleans.
    const std::vector<Case> cases{
        {"y shorter than x", seriesJson(Json::array({1, 2, 3}), Json::array({1, 2}))},
        {"text point in y", seriesJson(Json::array({1}), Json::array({"4"}))},
        {"NaN mark in x", seriesJson(Json::array({"_NaN_"}), Json::array({4}))},
        {"boolean point", seriesJson(Json::array({true}), Json::array({4}))},
        {"xData not a list", seriesJson(Json::object(), Json::array({4}))},
        {"yData a number", seriesJson(Json::array({4}), 4)},
        {"title a number", Json{{"title", 3}}},
        {"not an object", Json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ResultData::fromJson(c.json, QStringLiteral("x")), DecodeError);
    }
}

TEST(ResultDataTest, EncodesTextsInOrderAndAnimationHasItsTitle) {
    ResultData series = ResultData::empty(QStringLiteral("load"));
    series.title = QStringLiteral("Load \"q\"\n");
    series.subTitle = QStringLiteral("s");
    series.xTitle = QStringLiteral("xt");
    series.yTitle = QStringLiteral("yt");
    series.xMeasure = QStringLiteral("mm");
    series.yMeasure = QStringLiteral("N");
    // The flags match the written kinds: (true, false) writes x as 1 and y as 2.0, and (true,
    // true) writes y as 3, while x stays 2.5.
    series.appendPoint(1.0, 2.0, true, false);
    series.appendPoint(2.5, 3.0, true, true); // 2.5 is no integer, so it stays a decimal
    EXPECT_EQ(
        series.toJson().dump(),
        R"({"title":"Load \"q\"\n","subtitle":"s","xMeasure":"mm","yMeasure":"N","xTitle":"xt","yTitle":"yt",)"
        R"("id":"load","xData":[1,2.5],"yData":[2.0,3]})");
    EXPECT_EQ(series.xData(), (std::vector<double>{1.0, 2.5}));
    EXPECT_EQ(series.yData(), (std::vector<double>{2.0, 3.0}));
    series.clearPoints();
    EXPECT_TRUE(series.isEmpty());

    // An "animation" id gets the title "Animation " with a trailing space; an empty id gets an
    // empty title.
    EXPECT_EQ(ResultData::empty(QStringLiteral("animation")).title, QStringLiteral("Animation "));
    EXPECT_EQ(ResultData::empty(QString()).title, QString());
}
