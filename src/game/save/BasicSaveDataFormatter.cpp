/*
 * Converts the small save record to bytes and back. Writing packs the fields and then, depending
 * on the packed length, compresses them into a frame; reading unpacks the outer array, opens the
 * frame if there is one, and unpacks again. Fields are matched by position alone, so PackRecord
 * and the ReadFields calls must keep the same order. Faults surface as exceptions, and a block's
 * claimed length is checked before memory is reserved for it.
 */
#include "game/save/BasicSaveDataFormatter.h"

#include <span>

#include <lz4.h>
#include <msgpack.hpp>

namespace stickworks {
namespace {

constexpr std::size_t SHORTEST_COMPRESSED = 64;
// Compress writes this type and IsFramed looks for it, so changing it makes existing compressed
// records unreadable as frames.
constexpr std::int8_t BLOCK_LENGTHS_TYPE = 98;

// Far beyond a full ranking, and small enough that a file which claims them costs nothing.
constexpr std::size_t MAX_BYTES = 1 << 20;
constexpr std::size_t MAX_ITEMS = 4096;
constexpr std::size_t MAX_DEPTH = 16;

using Packer = msgpack::packer<msgpack::sbuffer>;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

std::string Packed(auto&& write) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    write(packer);
    return {buffer.data(), buffer.size()};
}

// The array sizes must equal the number of items packed after them. A new field belongs at the
// end, with the count raised, so that older records still line up.
void PackRecord(Packer& packer, const BasicSaveData& record) {
    packer.pack_array(6).pack(record.money).pack(record.playTime).pack(record.offlineStartTime);
    packer.pack(record.screw).pack(record.lifeTimeMoney);
    packer.pack_array(static_cast<std::uint32_t>(record.rankingDatas.size()));
    for (const RankingData& entry : record.rankingDatas) {
        packer.pack_array(3).pack(entry.name).pack(entry.money).pack(entry.isPlayer);
    }
}

/// The packer would choose the shortest header, but a block always has the one with 32 bits.
std::string BlockHeader(std::size_t length) {
    std::string header = "\xc6";
    // Highest byte first: a length of 300 becomes 00 00 01 2c.
    for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(length >> shift);
    return header;
}

std::string Compress(const std::string& plain) {
    const int plainLength = static_cast<int>(plain.size());
    // Room for the worst case, so compression cannot fail for lack of space; the resize then cuts
    // the block to the length really used.
    std::string block(LZ4_compressBound(plainLength), '\0');
    block.resize(LZ4_compress_default(plain.data(), block.data(), plainLength, static_cast<int>(block.size())));

    // The whole record goes into one block, so there is a single length. A plain length of 200
    // packs to the two bytes cc c8, which makes the extension's size 2.
    const std::string lengths = Packed([&](Packer& packer) { packer.pack(plainLength); });
    const auto size = static_cast<std::uint32_t>(lengths.size());
    const std::string head = Packed([&](Packer& packer) {
        packer.pack_array(2).pack_ext(size, BLOCK_LENGTHS_TYPE).pack_ext_body(lengths.data(), size);
    });
    return head + BlockHeader(block.size()) + block;
}

/// Takes one item off the front of the bytes.
msgpack::object_handle UnpackNext(std::string_view& bytes) {
    const msgpack::unpack_limit limit(MAX_ITEMS, MAX_ITEMS, MAX_BYTES, MAX_BYTES, MAX_BYTES, MAX_DEPTH);
    std::size_t used = 0;
    // Without a reference function, msgpack copies strings and binary data into the handle, so the
    // item may outlive the bytes. Deserialize needs this when it unpacks a temporary string.
    msgpack::object_handle item = msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
    bytes.remove_prefix(used);
    return item;
}

msgpack::object_handle UnpackWhole(std::string_view bytes) {
    msgpack::object_handle item = UnpackNext(bytes);
    Require(bytes.empty(), "The record is followed by stray bytes.");
    return item;
}

std::span<const msgpack::object> ItemsOf(const msgpack::object& array) {
    Require(array.type == msgpack::type::ARRAY, "An array was expected.");
    return {array.via.array.ptr, array.via.array.size};
}

// A plain record starts with the money, an integer, so an extension in first place cannot be
// mistaken for one.
bool IsFramed(std::span<const msgpack::object> items) {
    return !items.empty() && items[0].type == msgpack::type::EXT && items[0].via.ext.type() == BLOCK_LENGTHS_TYPE;
}

std::string Decompress(std::span<const msgpack::object> frame) {
    std::string_view lengths(frame[0].via.ext.data(), frame[0].via.ext.size);
    std::string plain;
    for (const msgpack::object& block : frame.subspan(1)) {
        // Lengths are taken in step with the blocks; a block without one makes the unpacking
        // throw.
        const auto length = UnpackNext(lengths)->as<std::size_t>();
        const std::size_t start = plain.size();
        Require(block.type == msgpack::type::BIN, "A block was expected.");
        // Checked before the resize. Since start never exceeds MAX_BYTES, the subtraction cannot
        // wrap, as adding a huge length to start could.
        Require(length <= MAX_BYTES - start, "A block claims more than a record can hold.");
        plain.resize(start + length);
        const int made = LZ4_decompress_safe(block.via.bin.ptr, plain.data() + start,
                                             static_cast<int>(block.via.bin.size), static_cast<int>(length));
        // LZ4 reports failure as a negative number, which cmp_equal never takes for a large
        // unsigned length.
        Require(std::cmp_equal(made, length), "A block is broken.");
    }
    return plain;
}

template <class T>
void Read(const msgpack::object& item, T& field) {
    item.convert(field);
}

// A nil text leaves the field as it is, whereas a nil number throws in the template above.
void Read(const msgpack::object& item, std::string& text) {
    item.convert_if_not_nil(text);
}

// Declared ahead because ReadFields and this overload call each other; otherwise ReadFields would
// pick the template.
void Read(const msgpack::object& item, std::vector<RankingData>& ranking);

/// Reads an array's items into the fields in turn, for as long as there are both.
void ReadFields(const msgpack::object& array, auto&... fields) {
    const std::span items = ItemsOf(array);
    // The fold runs from left to right, so an array of four items fills the first four fields and
    // leaves the rest untouched.
    std::size_t index = 0;
    ((index < items.size() ? Read(items[index++], fields) : void()), ...);
}

void Read(const msgpack::object& item, std::vector<RankingData>& ranking) {
    // A nil list leaves the ranking empty, and nil entries are dropped. A malformed entry throws
    // and so rejects the whole record.
    if (item.is_nil()) return;
    for (const msgpack::object& stored : ItemsOf(item)) {
        if (stored.is_nil()) continue;
        RankingData& entry = ranking.emplace_back();
        ReadFields(stored, entry.name, entry.money, entry.isPlayer);
    }
}

}  // namespace

std::string BasicSaveDataFormatter::Serialize(const BasicSaveData& record) {
    const std::string plain = Packed([&](Packer& packer) { PackRecord(packer, record); });
    // The packed length alone decides: 63 bytes stay plain, 64 are framed, even if compression
    // gains nothing.
    return plain.size() < SHORTEST_COMPRESSED ? plain : Compress(plain);
}

BasicSaveData BasicSaveDataFormatter::Deserialize(std::string_view bytes) {
    msgpack::object_handle root = UnpackWhole(bytes);
    // The items point into root, so the frame is fully decompressed before root is replaced.
    if (const std::span items = ItemsOf(*root); IsFramed(items)) root = UnpackWhole(Decompress(items));

    BasicSaveData record;
    ReadFields(*root, record.money, record.playTime, record.offlineStartTime, record.screw, record.lifeTimeMoney,
               record.rankingDatas);
    return record;
}

}  // namespace stickworks
