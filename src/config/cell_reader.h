#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace pelundo {

/// Reads the cells of one row after the other, throwing at a bad one, and remembers where it was for the tip.
class CellReader {
 public:
  /// Starts a row by reading its key cell. When that fails, `keyCell` stays the previous row's.
  void beginRow(const nlohmann::json& cells);

  int int32(std::string_view column) { return whole(column, "int", 32); }
  int int16(std::string_view column) { return whole(column, "short", 16); }
  int int8(std::string_view column) { return whole(column, "sbyte", 8); }
  float real(std::string_view column);
  bool flag(std::string_view column);
  std::string text(std::string_view column);

  /// False until some row's key cell could be read.
  bool hasKey() const { return keyWasRead; }
  const std::string& keyCell() const { return key; }
  /// The key cell of a row whose first column is a whole number.
  int keyNumber() const { return firstNumber; }
  /// The name, type and text of this row's last cell that was reached; empty before the first.
  std::string columnText() const;

 private:
  /// Moves to the next cell; false when it is null.
  bool advance(std::string_view column, std::string_view type);
  int whole(std::string_view column, std::string_view type, int bits);

  const nlohmann::json* row = nullptr;
  std::size_t cellsRead = 0;
  std::string_view columnName;
  std::string_view typeWord;
  std::string cell;
  std::string key;
  int firstNumber = 0;
  bool keyWasRead = false;
};

}  // namespace pelundo
