#include <gmock/gmock.h>
#include <sys/resource.h>

#include <set>

#include "base/compact_json.h"
#include "base/compression.h"
#include "base/content_digest.h"
#include "base/json.h"
#include "base/ordered.h"
#include "base/utf.h"
#include "support/compressed_bomb.h"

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

// A file followed as it grows, in pieces of any size, has the digest of the whole; any one changed bit changes it.
TEST(ContentDigest, PiecesGiveTheWholeAndEveryBitCounts) {
    std::string bytes(1000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 % 253);
    const std::uint64_t whole = digestOf(bytes);
    for (const std::size_t piece : {1, 7, 31, 32, 33, 999}) {
        ContentDigest digest;
        for (std::size_t at = 0; at < bytes.size(); at += piece) digest.add(std::string_view(bytes).substr(at, piece));
        EXPECT_EQ(digest.value(), whole) << piece;
        EXPECT_EQ(digest.length(), bytes.size());
    }
    std::set<std::uint64_t> seen = {whole};
    for (std::size_t bit = 0; bit < 8 * bytes.size(); bit += 13) {
        std::string changed = bytes;
        changed[bit / 8] ^= static_cast<char>(1 << (bit % 8));
        EXPECT_TRUE(seen.insert(digestOf(changed)).second) << bit;
    }
    EXPECT_NE(digestOf(bytes + '\0'), whole) << "a longer file";
}

// A header that claims a gibibyte for a few bytes must cost no more memory than the bytes unpack to.
TEST(Compression, AClaimedSizeIsBelievedOnlyAsFarAsTheBytesGo) {
    const std::string text(200, 'a');
    const std::string packed = compress(text);
    // Magic, then a descriptor of one segment, a checksum and a size in one byte, then the size.
    ASSERT_EQ(static_cast<unsigned char>(packed[4]), 0x24);
    // The same frame with no single segment, the smallest window, and a size of four bytes.
    std::string claiming = packed.substr(0, 4) + "\x84" + '\0' + std::string("\0\0\0\x40", 4) + packed.substr(6);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_THROW(decompress(claiming), Failure);
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100'000) << "kilobytes";
    // A frame that claims no size at all still unpacks, however far it grows, as long as it packs like our files.
    std::string large(5'000'000, '\0');
    std::uint32_t draw = 1;
    for (char& digit : large) digit = static_cast<char>('0' + (draw = draw * 1'103'515'245 + 12'345) % 10);
    std::string unsized = compress(large);
    const unsigned char descriptor = unsized[4];
    ASSERT_EQ(descriptor & 0xE0, 0x80) << "a four-byte size and a window";
    unsized = unsized.substr(0, 5) + unsized[5] + unsized.substr(10);
    unsized[4] = static_cast<char>(descriptor & 0x3F);
    EXPECT_EQ(decompress(unsized), large);
}

// Frames of a gigabyte of zeros in thirty kilobytes, truly so, whether or not they say how much: refused at once,
// for no more memory than the game's own files take.
TEST(Compression, ARealBombIsRefusedBeforeItFillsTheMemory) {
    for (const bool declaringItsSize : {true, false}) {
        const std::string bomb = compressedBomb(declaringItsSize);
        ASSERT_LT(bomb.size(), 40'000U);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        EXPECT_THROW(decompress(bomb), Failure) << declaringItsSize;
        getrusage(RUSAGE_SELF, &after);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 20'000) << "kilobytes";
    }
    // A text that packs far better than anything of ours, however honest its frame.
    EXPECT_THROW(decompress(compress(std::string(10'000'000, 'a'))), Failure);
}

// Frames made to unpack as far as the bound lets them, and a little past it: each either unpacks whole or is refused
// before it takes more than the bound, whether it tells its size or not.
TEST(Compression, AFrameUnpacksToTheSmallFloorOrThirtyTwoTimesItsBytesAndNoFurther) {
    struct Case {
        std::size_t unpacked;
        double ratio;
        bool fits;
    };
    for (const Case& frame : {Case{1 << 20, 1000, true}, Case{(1 << 20) + 65'536, 1000, false}, Case{8 << 20, 31, true},
                              Case{8 << 20, 34, false}, Case{40 << 20, 31.5, true}}) {
        for (const bool declaringItsSize : {true, false}) {
            const std::string packed = frameOfRatio(frame.unpacked, frame.ratio, declaringItsSize);
            const std::string where = std::to_string(frame.unpacked) + " in " + std::to_string(packed.size()) +
                                      (declaringItsSize ? ", told" : ", untold");
            if (frame.fits) {
                EXPECT_EQ(decompress(packed).size(), frame.unpacked) << where;
            } else {
                EXPECT_THROW(decompress(packed), Failure) << where;
            }
        }
    }
}

TEST(CompactJson, ReadsWhatTheGeneralReaderReadsAndFailsWhereItFails) {
    const auto utf16 = [](std::string_view text) { return utf::toUtf16(text); };
    // The game's own layout, then others that only the general reader takes.
    for (const char* text : {"[]", "[[]]", "[[1,-2,2147483647,-2147483648],[0],[]]", "[ [1, 2] ,[3]]", "[[-0]]",
                             "[[1234567890,-1234567890,10,100]]"}) {
        EXPECT_EQ(compact::readIntLists(utf16(text)), json::read<std::vector<Ints>>(text)) << text;
    }
    for (const char* text : {"", "[", "[[1,2]", "[[1,2],]", "[[1,,2]]", "[[01]]", "[[2147483648]]", "[[1.5]]", "[[1]]x",
                             "[[\"1\"]]", "[[+1]]", "[[-]]", "[[1", "[[-2147483649]]", "[[12345678901]]"}) {
        EXPECT_THROW(compact::readIntLists(utf16(text)), Failure) << text;
    }
    compact::Writer out(4);
    out.put("[");
    out.ints(Ints{1, -20, 300});
    out.put("]");
    EXPECT_EQ(out.utf16(), utf16(R"([[1,-20,300]])"));
}
