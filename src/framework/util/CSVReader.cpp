/*
 * Splits text into rows by line and into fields by comma, one letter at a time.
 */
#include "framework/util/CSVReader.h"

#include <sstream>

namespace stickworks::CSVReader {

std::vector<std::vector<std::string>> LoadCSV(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Lines that end in CR LF would otherwise keep the CR in their last field.
        if (line.ends_with('\r')) line.pop_back();
        // Starts with one empty field, so an empty line still gives a row.
        auto& fields = rows.emplace_back(1);
        for (const char letter : line) {
            if (letter == ',') {
                fields.emplace_back();
            } else {
                fields.back() += letter;
            }
        }
    }
    return rows;
}

}  // namespace stickworks::CSVReader
