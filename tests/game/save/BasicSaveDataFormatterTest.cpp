/*
 * Pins down the bytes of the basic save record, a MessagePack array that is packed with LZ4 once
 * it is long enough. Records go through the formatter and back, and a small decoder written here
 * reads the same bytes independently, so that a mistake shared by writer and reader cannot hide.
 * Further tests feed in hand-made bytes: shapes that must still be understood, malformed ones that
 * must throw, and sound ones with a bit flipped.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/save/BasicSaveDataFormatter.h"

namespace stickworks {
namespace {

std::string Hex(std::string_view digits) {
    std::string bytes;
    // A space moves on by one character and a byte by two, so spaces may group bytes freely but
    // not split a pair of digits.
    for (std::size_t i = 0; i < digits.size(); i += digits[i] == ' ' ? 1 : 2) {
        if (digits[i] != ' ') bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

/// Reads MessagePack and LZ4 without the libraries that wrote them.
struct Decoder {
    // Reading moves `at` forward through these bytes, so the order of the calls is the order of
    // the data.
    std::string bytes;
    std::size_t at = 0;

    std::uint64_t BigEndian(int length) {
        std::uint64_t value = 0;
        while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
        return value;
    }

    // The exchange hands over the old position as the start and leaves `at` behind the piece. Near
    // the end the piece may come out shorter than asked, while BigEndian throws there.
    std::string Take(std::size_t length) { return bytes.substr(std::exchange(at, at + length), length); }

    /// One item, as text.
    std::string Item() {
        const auto marker = static_cast<int>(BigEndian(1));
        // Small numbers are their own marker. The cast turns the upper range negative: 0xff
        // becomes -1.
        if (marker < 0x80 || marker >= 0xe0) return std::to_string(static_cast<std::int8_t>(marker));
        // The four markers stand for 1, 2, 4 and 8 bytes: 0xcd gives 1 << 1, so two bytes follow.
        if (marker >= 0xcc && marker <= 0xcf) return std::to_string(BigEndian(1 << (marker - 0xcc)));
        if (marker >= 0xa0 && marker <= 0xbf) return Take(marker - 0xa0);
        if (marker == 0xc2 || marker == 0xc3) return marker == 0xc3 ? "true" : "false";
        // Whatever is left is taken for an array, with its count in two bytes after 0xdc or else
        // in the low half of the marker: 0x96 holds six items.
        std::vector<std::string> items(marker == 0xdc ? BigEndian(2) : marker & 0x0f);
        for (std::string& item : items) item = Item();
        return fmt::format("[{}]", fmt::join(items, " "));
    }

    std::size_t Lz4Length(std::size_t length) {
        // A nibble of 15 says that more bytes follow, each added to the length, until one is not
        // 255: 15, 255, 10 makes 280.
        for (std::size_t more = length == 15 ? 255 : 0; more == 255; length += more) more = BigEndian(1);
        return length;
    }

    std::string Lz4Block() {
        for (std::string plain;;) {
            const std::size_t token = BigEndian(1);
            plain += Take(Lz4Length(token >> 4));
            // The last sequence has literals only, so the block ends here and not after a match.
            if (at == bytes.size()) return plain;
            std::size_t distance = BigEndian(1);
            distance += BigEndian(1) << 8;
            // A match is at least 4 bytes long, and the token stores only what goes beyond that.
            for (std::size_t left = Lz4Length(token & 15) + 4; left > 0; --left) {
                // Copied byte by byte because a match may reach into what it is just writing: a
                // distance of 1 repeats the last byte.
                plain += plain.at(plain.size() - distance);
            }
        }
    }
};

BasicSaveData WithFullRanking() {
    BasicSaveData record{.money = 70000, .playTime = 61, .offlineStartTime = 1741338000000, .screw = 200};
    // A hundred entries are too many for the short array marker, and amounts near 100000 need more
    // than 16 bits.
    for (int i = 0; i < 100; ++i) record.rankingDatas.push_back({fmt::format("ねじ{}", i), 100000 - i, i == 7});
    return record;
}

TEST(BasicSaveDataFormatter, StoresAShortRecordPlainAndInTheShortestForms) {
    const BasicSaveData record{.money = 300, .playTime = 5, .offlineStartTime = 1741338000000, .screw = 200};
    const std::string bytes = BasicSaveDataFormatter::Serialize(record);

    // Six items, then 300 in two bytes, 5 as its own marker, and the marker of a 64-bit number, as
    // the start time does not fit in 32 bits.
    EXPECT_EQ(bytes.substr(0, 6), Hex("96 cd012c 05 cf"));
    EXPECT_EQ(Decoder{bytes}.Item(), "[300 5 1741338000000 200 -1 []]");
    EXPECT_EQ(BasicSaveDataFormatter::Deserialize(bytes), record);
}

TEST(BasicSaveDataFormatter, FramesAFullRankingSoThatAnotherDecoderReadsIt) {
    const BasicSaveData record = WithFullRanking();
    Decoder file{BasicSaveDataFormatter::Serialize(record)};
    EXPECT_EQ(BasicSaveDataFormatter::Deserialize(file.bytes), record);

    // An array of two: first an extension of 3 bytes and type 0x62 that holds the unpacked length,
    // then the block as binary data.
    ASSERT_EQ(file.Take(4), Hex("92 c7 03 62"));
    const std::string plainLength = file.Item();
    ASSERT_EQ(file.Take(1), Hex("c6"));
    const std::size_t blockLength = file.BigEndian(4);
    EXPECT_EQ(blockLength, file.bytes.size() - file.at);
    Decoder plain{file.Lz4Block()};
    EXPECT_EQ(std::to_string(plain.bytes.size()), plainLength);

    std::vector<std::string> entries;
    for (const auto& [name, money, isPlayer] : record.rankingDatas) {
        entries.push_back(fmt::format("[{} {} {}]", name, money, isPlayer));
    }
    EXPECT_EQ(plain.Item(), fmt::format("[70000 61 1741338000000 200 -1 [{}]]", fmt::join(entries, " ")));
}

TEST(BasicSaveDataFormatter, CompressesFrom64BytesOn) {
    const auto firstByte = [](std::size_t nameLength) {
        return BasicSaveDataFormatter::Serialize({.rankingDatas = {{std::string(nameLength, 'a')}}}).substr(0, 1);
    };
    // Twelve bytes surround the name, so 51 letters make a record of 63 bytes and 52 make one of
    // 64. The first byte tells the forms apart: six plain items or the frame of two.
    EXPECT_EQ(firstByte(51), Hex("96"));
    EXPECT_EQ(firstByte(52), Hex("92"));
}

TEST(BasicSaveDataFormatter, ReadsWhatOtherVersionsWrite) {
    // Missing items keep their defaults and surplus ones are skipped. In the last case the three
    // blocks unpack to 3, 2 and 2 bytes that form one record only when joined.
    const std::tuple<const char*, const char*, BasicSaveData> cases[] = {
        {"four items", "94 01 02 03 04", {1, 2, 3, 4, -1, {}}},
        {"seven items", "97 01 02 03 04 05 90 81 a161 92 c0 c3", {1, 2, 3, 4, 5, {}}},
        {"wide integers and no ranking", "96 d200000001 d10002 d003 ce00000004 05 c0", {1, 2, 3, 4, 5, {}}},
        {"odd entries",
         "96 01 02 03 04 05 93 c0 92 c0 09 94 a161 08 c3 00",
         {1, 2, 3, 4, 5, {{"", 9}, {"a", 8, true}}}},
        {"three blocks",
         "94 c70362 030202 c600000004 30960102 c600000003 200304 c600000003 200590",
         {1, 2, 3, 4, 5, {}}},
    };
    for (const auto& [name, hex, expected] : cases) {
        EXPECT_EQ(BasicSaveDataFormatter::Deserialize(Hex(hex)), expected) << name;
    }
}

TEST(BasicSaveDataFormatter, RefusesWhatIsMalformed) {
    // The huge counts come with almost no data, so they have to be refused by what is there. The
    // nesting must end in an exception too, since a stack overflow could not be caught.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no record", Hex("c0")},
        {"text", "garbage"},
        {"cut short", Hex("96 01 02")},
        {"stray bytes", Hex("94 01 02 03 04 05 90")},
        {"money as text", Hex("91 a161")},
        {"money beyond 32 bits", Hex("91 ce80000000")},
        {"a list of four billion", Hex("96 01 02 03 04 05 ddffffffff")},
        {"a block of two gigabytes", Hex("92 c70562 ce7fffffff c600000002 1090")},
        {"a block shorter than it claims", Hex("92 d462 05 c600000002 1090")},
        {"a block without a length", Hex("93 d462 01 c600000002 1091 c600000002 1001")},
        {"endless nesting", std::string(100000, '\x91')},
    };
    for (const auto& [name, bytes] : cases) EXPECT_ANY_THROW(BasicSaveDataFormatter::Deserialize(bytes)) << name;
}

TEST(BasicSaveDataFormatter, SurvivesFlippedBits) {
    const std::string sound = BasicSaveDataFormatter::Serialize(WithFullRanking());
    // The fixed seed repeats the same flips on every run.
    Random random(1);
    for (int i = 0; i < 500; ++i) {
        std::string bytes = sound;
        // Every other round aims at the front, where the frame and its lengths lie; a flip
        // anywhere would mostly hit packed ranking data.
        bytes[random.Integer(0, i % 2 ? 40 : static_cast<int>(bytes.size()))] ^= 1 << random.Integer(0, 8);
        try {
            EXPECT_LE(BasicSaveDataFormatter::Deserialize(bytes).rankingDatas.size(), 100u);
        } catch (const std::exception&) {
            // A refusal is as good as a record.
        }
    }
}

}  // namespace
}  // namespace stickworks
