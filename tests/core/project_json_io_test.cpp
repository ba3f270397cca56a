/*
 * Tests the JSON layer in four parts. A text writer and a tree writer fed the same events must
 * agree, and reals must be written as the shortest text that reads back to the same bits while
 * integers and reals stay apart. The parser must keep key order, take the last duplicate and
 * refuse malformed input. A JsonView must read a tree and a parsed document alike. writeSample is
 * the one event sequence that both writer tests replay.
 */
#include "models/project/json_view.h"
#include "resources/utils/json.h"
#include "resources/utils/json_text_writer.h"
#include "resources/utils/json_tree_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace {

// One document written through any writer: every kind of event, nested.
void writeSample(JsonWriter& writer) {
    writer.beginObject();
    writer.key("text");
    writer.text("a\"b\\c\n\t\x01 ñ €");
    writer.key("numbers");
    writer.beginArray();
    writer.integer(0);
    writer.integer(std::numeric_limits<std::int64_t>::min());
    writer.real(0.0);
    writer.real(-0.0);
    writer.real(12.0);
    writer.real(0.1);
    writer.real(1e21);
    writer.real(2.5e-07);
    writer.real(std::numeric_limits<double>::quiet_NaN());
    writer.real(-std::numeric_limits<double>::infinity());
    writer.endArray();
    writer.key("empty");
    writer.beginObject();
    writer.endObject();
    writer.key("nothing");
    writer.beginArray();
    writer.endArray();
    writer.key("flags");
    writer.beginArray();
    writer.boolean(true);
    writer.null();
    writer.boolean(false);
    writer.endArray();
    writer.key("embedded");
    writer.value(Json{{"big", std::numeric_limits<std::uint64_t>::max()}, {"list", {1, 2.0, "x", nullptr}}});
    writer.endObject();
}

} // namespace

// Reals always carry a decimal point or an exponent (12.0, -0.0), and NaN and infinities are
// written as null. 2.5e-07 comes out positional as 0.00000025 while 1e21 takes an exponent, and
// the embedded unsigned maximum keeps all its digits.
TEST(JsonWriterTest, TextIsCompactAndKeepsNumberKinds) {
    JsonTextWriter text;
    writeSample(text);
    EXPECT_EQ(text.take(),
              R"({"text":"a\"b\\c\n\t\u0001 ñ €","numbers":[0,-9223372036854775808,0.0,-0.0,12.0,0.1,1e+21,)"
              R"(0.00000025,null,null],"empty":{},"nothing":[],"flags":[true,null,false],)"
              R"("embedded":{"big":18446744073709551615,"list":[1,2.0,"x",null]}})");
}

// Both sides are compared through dump, so one printer formats them; the second check also sends
// the tree through writeJson and back.
TEST(JsonWriterTest, TreeAndTextAgree) {
    JsonTextWriter text;
    writeSample(text);
    JsonTreeWriter tree;
    writeSample(tree);
    const Json built = tree.take();
    EXPECT_EQ(parseJson(text.take()).dump(), built.dump());
    EXPECT_EQ(parseJson(writeJson(built)).dump(), built.dump());
    // Index 8 is the NaN, which the tree also holds as null.
    EXPECT_TRUE(built["numbers"][8].is_null());
}

// Whole-valued doubles such as 100.0 or 1e16 must still parse back as floats, so the writer cannot
// drop their decimal point; the list also covers the smallest subnormal and the largest finite
// double.
TEST(JsonWriterTest, RealsReadBackToTheSameDouble) {
    for (const double value : {0.1, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308,
                               -2.2250738585072014e-308, 9007199254740993.0, 100.0, 1e15, 1e16}) {
        SCOPED_TRACE(value);
        const std::string text = writeJson(Json(value));
        EXPECT_EQ(parseJson(text).get<double>(), value);
        EXPECT_TRUE(parseJson(text).is_number_float()) << text;
    }
}

TEST(JsonWriterTest, DecimalsAreShortAndExact) {
    struct Case {
        double value;
        const char* text;
    };
    // Small magnitudes such as 1e-07 stay positional, while 1e300 and 5e-324 switch to exponent
    // form.
    for (const Case c : {Case{0.1, "0.1"},
                         {-12.3456, "-12.3456"},
                         {2.0, "2.0"},
                         {-0.0, "-0.0"},
                         {0.0, "0.0"},
                         {1e-07, "0.0000001"},
                         {0.30000000000000004, "0.30000000000000004"},
                         {67108863.99999999, "67108863.99999999"},
                         {1.0 / 3.0, "0.3333333333333333"},
                         {123456789.5, "123456789.5"},
                         {1e300, "1e+300"},
                         {5e-324, "5e-324"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writeJson(Json(c.value)), c.text);
    }
    // Every double reads back to itself, whether written the short way or the general one.
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<std::uint64_t> anyBits;
    std::uniform_int_distribution<std::int64_t> anyDecimal(-99999999999, 99999999999);
    std::uniform_int_distribution<int> anyPlaces(0, 10);
    Json values = Json::array();
    for (int i = 0; i < 100000; ++i) {
        // A random bit pattern reaches every exponent range; NaN and infinity patterns become 0.5
        // because they are written as null and could not read back.
        const double bits = std::bit_cast<double>(anyBits(random));
        values.push_back(std::isfinite(bits) ? bits : 0.5);
        // The second value of each pair is a decimal with up to ten places, for example 12345 /
        // 10^3 = 12.345, so the 100000 rounds give 200000 values.
        values.push_back(double(anyDecimal(random)) / std::pow(10.0, anyPlaces(random)));
    }
    const Json back = parseJson(writeJson(values));
    ASSERT_EQ(back.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Bits are compared, not values, so a -0.0 that came back as 0.0 would fail here.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back[i].get<double>()),
                  std::bit_cast<std::uint64_t>(values[i].get<double>()))
            << values[i].get<double>();
    }
}

TEST(ParseJsonTest, KeepsOrderKindsAndTheLastDuplicate) {
    // "b" keeps its first position but takes 3, the value of its last occurrence; the unsigned
    // maximum stays unsigned rather than turning into a double.
    const Json json = parseJson(R"({"b":1,"a":2.0,"b":3,"c":18446744073709551615,"d":-1,"e":[]})");
    EXPECT_EQ(json.dump(), R"({"b":3,"a":2.0,"c":18446744073709551615,"d":-1,"e":[]})");
    EXPECT_TRUE(json["c"].is_number_unsigned());

    // A large object takes another path for its duplicates; the outcome is the same.
    std::string big = "{";
    // i % 150 repeats k0 to k49 for i = 150 to 199, so k0 ends at 150 and k149 keeps 149. The 150
    // distinct keys plus "last" make 151, and k0 stays first.
    for (int i = 0; i < 200; ++i)
        big += "\"k" + std::to_string(i % 150) + "\":" + std::to_string(i) + ",";
    big += "\"last\":true}";
    const Json many = parseJson(big);
    ASSERT_EQ(many.size(), 151u);
    EXPECT_EQ(many.begin().key(), "k0");
    EXPECT_EQ(many["k0"], 150);
    EXPECT_EQ(many["k149"], 149);
    EXPECT_EQ((--many.end()).key(), "last");
}

TEST(ParseJsonTest, RefusesWhatIsNotJson) {
    // Refused in turn: empty input, an unclosed object, a trailing comma, text after the value, a
    // string holding an invalid UTF-8 byte, a number beyond double range and a cut-off literal.
    for (const std::string_view text :
         {std::string_view(""), std::string_view("{"), std::string_view("[1,]"), std::string_view("{} x"),
          std::string_view("\"\xff\""), std::string_view("1e999"), std::string_view("nul")}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseJson(text), JsonParseError);
    }
}

TEST(ParseJsonTest, LargeDocumentsParseOneAfterAnother) {
    // 300000 entries of "i.5," plus a closing 0 give 300001 elements and over 1 MiB of text;
    // parsing it twice and then a tiny document checks that each parse is unaffected by the one
    // before.
    std::string large = "[";
    for (int i = 0; i < 300000; ++i)
        large += std::to_string(i) + ".5,";
    large += "0]";
    ASSERT_GT(large.size(), 1u << 20);
    for (int round = 0; round < 2; ++round) {
        const Json json = parseJson(large);
        ASSERT_EQ(json.size(), 300001u);
        EXPECT_EQ(json[299999].get<double>(), 299999.5);
    }
    EXPECT_EQ(parseJson("[1]").dump(), "[1]"); // and small ones after them
}

// A view reads a tree and a parsed document the same way.
TEST(JsonViewTest, TreeAndDocumentReadAlike) {
    const std::string text =
        R"({"a":1,"b":[true,null,-2,18446744073709551615,2.5,"t\u00f1"],"a":{"x":[]},"s":"é"})";
    const Json tree = parseJson(text);
    // The same checks run on a view over the parsed tree and, through readText, on a view over the
    // text; a failed ASSERT leaves only the lambda.
    const auto check = [](const JsonView& root) {
        ASSERT_TRUE(root.isObject());
        EXPECT_EQ(root.size(), 0u);    // only lists have a size
        const auto a = root.find("a"); // the last of the repeated name

        ASSERT_TRUE(a && a->isObject());
        EXPECT_TRUE(a->find("x")->isList());
        EXPECT_EQ(a->find("x")->size(), 0u);
        EXPECT_FALSE(root.find("missing").has_value());
        EXPECT_EQ(root.find("s")->text(), "é");

        const JsonView list = *root.find("b");
        std::vector<JsonView::Kind> kinds;
        for (const JsonView item : list)
            kinds.push_back(item.kind());
        EXPECT_EQ(kinds, (std::vector<JsonView::Kind>{
                             JsonView::Kind::boolean, JsonView::Kind::null, JsonView::Kind::integer,
                             JsonView::Kind::unsignedInteger, JsonView::Kind::real, JsonView::Kind::text}));
        // Steps through the list by hand to read each item with the accessor for its kind;
        // number() also turns an integer into a double.
        auto item = list.begin();
        EXPECT_TRUE((*item).boolean());
        ++item;
        ++item;
        EXPECT_EQ((*item).integer(), -2);
        EXPECT_EQ((*item).number(), -2.0);
        ++item;
        EXPECT_EQ((*item).unsignedInteger(), 18446744073709551615u);
        ++item;
        EXPECT_EQ((*item).number(), 2.5);
        ++item;
        EXPECT_EQ((*item).text(), "tñ");
        ++item;
        EXPECT_TRUE(item == list.end());
        EXPECT_EQ(list.toJson().dump(), R"([true,null,-2,18446744073709551615,2.5,"tñ"])");
        EXPECT_EQ(JsonView(Json(3)).size(), 0u);
    };
    check(JsonView(tree));
    // readText passes its view to the callback, and malformed text throws JsonParseError.
    JsonView::readText(text, check);
    EXPECT_THROW(JsonView::readText("[1,", check), JsonParseError);
}
