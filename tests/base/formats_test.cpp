#include <gmock/gmock.h>

#include "base/compact_json.h"
#include "base/compression.h"
#include "base/json.h"
#include "base/ordered.h"
#include "base/utf.h"

TEST(Json, MapsKeepTheirOrderBothWays) {
    const std::string text = R"({"7":[1,-2],"-1":[],"3":[2147483647]})";
    const auto map = json::read<OrderedMap<int, Ints>>(text);
    EXPECT_THAT(map.keys(), testing::ElementsAre(7, -1, 3));
    EXPECT_EQ(json::write(map), text);
}

TEST(Json, RecordsPassOverUnknownMembers) {
    EXPECT_EQ(json::read<mylist<Ints>>(R"({"x":[{"r":[9]}],"r":[4]})").r, Ints{4});
}

TEST(Json, AnyOtherShapeFails) {
    for (const std::string& text :
         {std::string(), std::string("{}"), std::string("null"), std::string(R"({"r":[1.5]})"),
          std::string(R"({"r":[2147483648]})"), std::string(R"({"r":[1])"), std::string(R"({"r":[1]} 2)"),
          std::string(200'000, '[')}) {
        EXPECT_THROW(json::read<mylist<Ints>>(text), Failure) << text.substr(0, 30);
    }
}

TEST(Utf, ConvertsAndCutsWholeCharacters) {
    const std::string text = "a é 李 𠮷";
    EXPECT_EQ(utf::toUtf16("a李𠮷"), std::string("a\0\x4e\x67\x42\xd8\xb7\xdf", 8));
    EXPECT_EQ(utf::fromUtf16(utf::toUtf16(text)), text);
    EXPECT_EQ(utf::left("𠮷李白", 2), "𠮷李");
    EXPECT_EQ(utf::decode("\xe6\x9d"
                          "a\xff"),
              U"\uFFFDa\uFFFD");
}

TEST(Compression, DamageIsAlwaysNoticed) {
    const std::string text = "永安元年" + std::string(300, 'x');
    const std::string packed = packText(text);
    EXPECT_EQ(unpackText(packed), text);
    for (std::size_t length = 0; length < packed.size(); ++length)
        EXPECT_THROW(unpackText(packed.substr(0, length)), Failure);
    std::string flipped = packed;
    flipped[flipped.size() / 2] ^= 1;
    EXPECT_THROW(unpackText(flipped), Failure);
}

TEST(CompactJson, ReadsWhatTheGeneralReaderReadsAndFailsWhereItFails) {
    const auto utf16 = [](std::string_view text) { return utf::toUtf16(text); };
    // The game's own layout, then others that only the general reader takes.
    for (const char* text : {"[]", "[[]]", "[[1,-2,2147483647,-2147483648],[0],[]]", "[ [1, 2] ,[3]]", "[[-0]]"}) {
        EXPECT_EQ(compact::readIntLists(utf16(text)), json::read<std::vector<Ints>>(text)) << text;
    }
    for (const char* text : {"", "[", "[[1,2]", "[[1,2],]", "[[1,,2]]", "[[01]]", "[[2147483648]]", "[[1.5]]", "[[1]]x",
                             "[[\"1\"]]", "[[+1]]"}) {
        EXPECT_THROW(compact::readIntLists(utf16(text)), Failure) << text;
    }
    compact::Writer out(4);
    out.put("[");
    out.ints(Ints{1, -20, 300});
    out.put("]");
    EXPECT_EQ(out.utf16(), utf16(R"([[1,-20,300]])"));
}
