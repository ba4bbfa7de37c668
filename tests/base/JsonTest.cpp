#include "base/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Base {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The library's own reader, which is slow on long texts, is the measure of what each should give.
TEST(Json, BuildsWhatTheLibrarysReaderBuilds) {
    for (const char* text : {"null", " true ", "-12", "18446744073709551615", "0.5e1", R"("a\"\u00e9")", "[]", "{}",
                             R"([1,[2,[]],{"a":[3.0]}])", R"({"b":1,"a":{"c":null}})",
                             // A name given twice keeps its first place and its last value.
                             R"({"b":1,"a":2,"b":[3]})"}) {
        // The text of a value shows the order of its members and the kind of each number.
        EXPECT_EQ(ReadJson<OrderedJson>(text).dump(), OrderedJson::parse(text).dump()) << text;
        EXPECT_EQ(ReadJson<Json>(text).dump(), Json::parse(text).dump()) << text;
    }
}

TEST(Json, RefusesWhatIsNotJsonOrNestsTooDeeply) {
    for (const char* bad : {"", "[1,]", "{\"a\"}", "[1] [2]", "nul", "\"\\x\"", "{\"a\":1 // no\n}", "[1"}) {
        EXPECT_THROW(ReadJson<OrderedJson>(bad), OrderedJson::parse_error) << bad;
        EXPECT_FALSE(TryReadJson<Json>(bad)) << bad;
    }
    EXPECT_EQ(ReadJson<Json>(Nested(kMaxJsonDepth)).dump(), Nested(kMaxJsonDepth));
    for (const std::string& deep : {Nested(kMaxJsonDepth + 1), "{\"a\":" + std::string(100'000, '[')}) {
        EXPECT_THROW(ReadJson<OrderedJson>(deep), JsonTooDeep);
        EXPECT_FALSE(TryReadJson<Json>(deep));
    }
}

// A number too large for a double spoils only its own value, which is of no kind that a reader asks for.
TEST(Json, ANumberTooLargeIsDiscardedAndTheRestIsRead) {
    const std::string huge = "1" + std::string(400, '0');
    const OrderedJson read = ReadJson<OrderedJson>(R"({"a":1e400,"b":[-1E+999,2,")" + std::string("\\\"1e400") +
                                                   R"(",1e-400,)" + huge + R"(],"c":0.5,"d":1e308})");
    ASSERT_EQ(read.size(), 4u);
    EXPECT_TRUE(read["a"].is_discarded());
    ASSERT_EQ(read["b"].size(), 5u);
    EXPECT_TRUE(read["b"][0].is_discarded());
    EXPECT_EQ(read["b"][1], 2);
    EXPECT_EQ(read["b"][2], "\"1e400");
    EXPECT_EQ(read["b"][3], 0.0);
    EXPECT_TRUE(read["b"][4].is_discarded());
    EXPECT_EQ(read["c"], 0.5);
    EXPECT_EQ(read["d"], 1e308);
    EXPECT_TRUE(ReadJson<Json>("-1e400").is_discarded());

    // Text that isn't JSON stays refused, at the place where it goes wrong.
    for (const std::string bad : {"[1e400,]", "[1e400 1]", "{\"a\":1e400,\"b\"}"}) {
        EXPECT_THROW(ReadJson<OrderedJson>(bad), OrderedJson::parse_error) << bad;
        EXPECT_FALSE(TryReadJson<Json>(bad)) << bad;
    }
    try {
        ReadJson<Json>("[1e400,]");
    } catch (const Json::parse_error& error) {
        EXPECT_EQ(error.byte, 8u);
    }
}

// Each element and member costs the same however many came before, which a reader that looks back over the open
// container would not: at this length that would take minutes.
TEST(Json, ReadsAVeryLongListAndObject) {
    constexpr int kLength = 100'000;
    std::string list = "[", object = "{";
    for (int i = 0; i < kLength; ++i) {
        const std::string separator = i > 0 ? "," : "";
        list += separator + R"({"id":)" + std::to_string(i) + "}";
        object += separator + '"' + std::to_string(i) + R"(":)" + std::to_string(i);
    }
    object += R"(,"7":-7})";

    const OrderedJson elements = ReadJson<OrderedJson>(list + "]");
    ASSERT_EQ(elements.size(), kLength);
    EXPECT_EQ(elements.back()["id"], kLength - 1);
    const OrderedJson members = ReadJson<OrderedJson>(object);
    ASSERT_EQ(members.size(), kLength);
    EXPECT_EQ(members["7"], -7);
    EXPECT_EQ(members.items().begin().key(), "0");
    EXPECT_EQ(members.back(), kLength - 1);
}

}  // namespace
}  // namespace Base
