#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stickworks::CSVReader {

/// A row for each line and a field between each two commas. Nothing is quoted or trimmed.
std::vector<std::vector<std::string>> LoadCSV(std::string_view text);

}  // namespace stickworks::CSVReader
