/*
 * Turns a JSON list into typed values, where the order of the caller's reads decides which column
 * each cell belongs to. beginRow must come first, and the JSON has to outlive the reading, since
 * only a pointer to it is kept. Each typed read goes through advance, which notes the column, type
 * and text before the value is parsed, so columnText can still name a cell that failed.
 */
#include "config/cell_reader.h"

#include <fmt/core.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "support/fault.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

std::string cellText(const nlohmann::json& cell) {
  if (cell.is_string()) return cell.get_ref<const std::string&>();
  if (cell.is_structured()) fail("A cell holds a list or an object");
  if (cell.is_number_unsigned()) return std::to_string(cell.get<std::uint64_t>());
  if (cell.is_number_integer()) return std::to_string(cell.get<std::int64_t>());
  if (cell.is_number_float()) return fmt::format("{}", cell.get<double>());
  return cell.is_null() ? "" : cell.dump();
}

}  // namespace

void CellReader::beginRow(const nlohmann::json& cells) {
  row = &cells;
  // The key cell is read below without being counted, so the first typed read gets it again as a
  // column.
  cellsRead = 0;
  if (!cells.is_array()) fail("A row is not a list");
  if (cells.empty() || cells[0].is_null()) fail("A row has no key");
  key = cellText(cells[0]);
  keyWasRead = true;
}

bool CellReader::advance(std::string_view column, std::string_view type) {
  if (cellsRead >= row->size()) fail("A row has too few cells");
  const nlohmann::json& next = (*row)[cellsRead];
  cell = cellText(next);
  columnName = column;
  typeWord = type;
  // A null cell counts as read too, which keeps the later columns in step.
  ++cellsRead;
  return !next.is_null();
}

int CellReader::whole(std::string_view column, std::string_view type, int bits) {
  if (!advance(column, type)) return 0;
  const int number = parseInt(cell);
  // For 8 bits the limit is 128, so -128 to 127 pass. For 32 bits it is 2147483648, which needs
  // the 64-bit type.
  const std::int64_t limit = std::int64_t{1} << (bits - 1);
  if (number < -limit || number >= limit) fail("A number is out of range");
  if (cellsRead == 1) firstNumber = number;
  return number;
}

float CellReader::real(std::string_view column) { return advance(column, "float") ? parseFloat(cell) : 0; }

bool CellReader::flag(std::string_view column) { return advance(column, "bool") && cell == "1"; }

std::string CellReader::text(std::string_view column) {
  advance(column, "string");
  return cell;
}

std::string CellReader::columnText() const {
  return cellsRead == 0 ? "" : fmt::format("字段名：{} 类型：{} 值：{}", columnName, typeWord, cell);
}

}  // namespace pelundo
