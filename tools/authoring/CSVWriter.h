#pragma once

#include <string>
#include <vector>

/// Both write a line for each row to fileName + ".csv", with commas between the fields and nothing quoted. When that
/// fails they log why and answer false.
namespace stickworks::CSVWriter {

using Rows = std::vector<std::vector<std::string>>;

/// Appends, with a question mark for every character that is not ASCII.
bool SaveCSV(const Rows& rows, const std::string& fileName);
/// Replaces the file.
bool SaveCSVUTF8(const Rows& rows, const std::string& fileName);

}  // namespace stickworks::CSVWriter
