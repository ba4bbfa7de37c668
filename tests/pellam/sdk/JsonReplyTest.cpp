#include "pellam/sdk/JsonReply.h"

#include <gtest/gtest.h>

namespace Pellam {
namespace {

// A reply from outside never throws, whatever it holds: a number too large to read is a malformed value.
TEST(JsonReply, ANumberTooLargeReadsAsAbsentAndTheRestAsSent) {
    const JsonReply reply = JsonReply::Parse(R"({"big":1e400,"name":"x","list":[-1e999,2],"n":null})");
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply["big"]);
    EXPECT_EQ(reply["big"].AsText(), "");
    EXPECT_EQ(reply["name"].AsText(), "x");
    const std::vector<JsonReply> list = reply["list"].AsList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0]);
    EXPECT_EQ(list[1].AsText(), "2");
    EXPECT_FALSE(reply["n"]);
    for (const char* text : {"1e400", "[1e400", "{\"a\":1e400,}"}) EXPECT_FALSE(JsonReply::Parse(text)) << text;
}

}  // namespace
}  // namespace Pellam
