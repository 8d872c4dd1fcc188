/*
 * Turns rows into text and writes it in one go: SaveCSV reduces the text to ASCII and appends,
 * SaveCSVUTF8 keeps it and overwrites.
 */
#include "authoring/CSVWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace stickworks::CSVWriter {
namespace {

std::string Join(const Rows& rows) {
    std::string text;
    for (const auto& row : rows) text += fmt::format("{}\n", fmt::join(row, ","));
    return text;
}

std::string ToAscii(const std::string& utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Skipping them gives é, which is
        // C3 A9, one question mark and not two.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

bool Write(const std::string& text, const std::string& fileName, std::ios::openmode mode) {
    std::ofstream file(fileName + ".csv", mode);
    // The flush brings out a failed write here, while errno can still tell the reason.
    if (file << text << std::flush) return true;
    Log::Error("[CSVWriter] {}.csv cannot be written: {}.", fileName, std::strerror(errno));
    return false;
}

}  // namespace

bool SaveCSV(const Rows& rows, const std::string& fileName) {
    return Write(ToAscii(Join(rows)), fileName, std::ios::app);
}

bool SaveCSVUTF8(const Rows& rows, const std::string& fileName) {
    return Write(Join(rows), fileName, std::ios::trunc);
}

}  // namespace stickworks::CSVWriter
