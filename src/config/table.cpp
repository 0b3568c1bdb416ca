#include "config/table.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "config/cell_reader.h"
#include "config/table_source.h"
#include "support/fault.h"

namespace pelundo {
namespace {

std::int64_t cutToBits(std::int64_t key, int bits) {
  const int surplus = 64 - bits;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << surplus) >> surplus;
}

template <class Index, class Key>
const a_base_obj* rowIn(const Index& index, const Key& key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

struct DesignTable::Contents {
  RowStore rows;
  std::unordered_map<std::int64_t, const a_base_obj*> byNumber;
  std::map<std::string, const a_base_obj*, std::less<>> byText;
};

DesignTable::DesignTable(TableSpec tableSpec) : spec(tableSpec) {}

DesignTable::~DesignTable() = default;

const RowStore& DesignTable::GetList(const LoadRequest& request) {
  if (!held || request.isRef || request.tempjson) load(request);
  return held->rows;
}

void DesignTable::load(const LoadRequest& request) {
  const bool textIsPassed = held && request.tempjson;
  const bool appends = spec.loader == Loader::Appending;
  if (textIsPassed && appends) {
    readRows(*request.tempjson, *held);
    return;
  }
  auto fresh = std::make_unique<Contents>();
  if (!readRows(textIsPassed ? *request.tempjson : IncClass::getJosnStr(spec.name, request.suffix), *fresh)) {
    *fresh = {};
    if (request.err_list) request.err_list->emplace_back();
  }
  if (held && fresh->rows.empty() && !appends) return;
  held = everHeld.emplace_back(std::move(fresh)).get();
}

bool DesignTable::readRows(std::string_view text, Contents& contents) const {
  const auto rows = nlohmann::json::parse(text, nullptr, false);
  if (!rows.is_array()) fail(fmt::format("The text of {} is not a JSON array", spec.name));
  CellReader cells;
  for (const auto& row : rows) {
    try {
      cells.beginRow(row);
      addRow(cells, contents);
    } catch (const std::exception& failure) {
      tipBadRow(failure.what(), cells);
      if (spec.loader != Loader::Appending) return false;
    }
  }
  return true;
}

void DesignTable::addRow(CellReader& cells, Contents& contents) const {
  auto row = spec.newRow();
  row->readCells(cells);
  const bool isNewKey = spec.keyBits > 0 ? contents.byNumber.emplace(cells.keyNumber(), row.get()).second
                                         : contents.byText.emplace(cells.keyCell(), row.get()).second;
  if (!isNewKey && spec.loader == Loader::Standard) fail("A key is repeated");
  contents.rows.push_back(std::move(row));
}

void DesignTable::tipBadRow(std::string_view failure, const CellReader& cells) const {
  const bool isBrief = spec.loader == Loader::ListOnly || spec.loader == Loader::Appending;
  std::string keyText = "null";
  if (cells.hasKey())
    keyText = isBrief ? cells.keyCell() : fmt::format("字段名：{}  值：{}", spec.keyName, cells.keyCell());
  tipConfigError(fmt::format("{}. {}{}{}", failure, spec.name, keyText, isBrief ? "" : cells.columnText()));
}

const a_base_obj* DesignTable::find(std::int64_t key) {
  if (!held) load({});
  return rowIn(held->byNumber, key);
}

const a_base_obj* DesignTable::find(std::string_view key) {
  if (!held) load({});
  return rowIn(held->byText, key);
}

const a_base_obj* DesignTable::GetObj(std::int64_t key) {
  key = cutToBits(key, spec.keyBits);
  const a_base_obj* row = key == 0 ? nullptr : find(key);
  return row ? row : firstRow();
}

const a_base_obj* DesignTable::GetObj(std::string_view key) {
  const a_base_obj* row = find(key);
  return row ? row : firstRow();
}

const a_base_obj* DesignTable::firstRow() {
  if (GetList().empty()) throw std::out_of_range(fmt::format("{} has no rows", spec.name));
  return held->rows.front().get();
}

namespace row_access {

const RowStore& rows(DesignTable& table) { return table.GetList(); }
std::size_t count(const RowStore& rows) { return rows.size(); }
const a_base_obj* at(const RowStore& rows, std::size_t index) { return rows.at(index).get(); }
const a_base_obj* find(DesignTable& table, std::int64_t key) { return table.find(key); }
const a_base_obj* find(DesignTable& table, std::string_view key) { return table.find(key); }
const a_base_obj* findOrFirst(DesignTable& table, std::int64_t key) { return table.GetObj(key); }
const a_base_obj* findOrFirst(DesignTable& table, std::string_view key) { return table.GetObj(key); }
void throwNoRow() { fail("An absent table row was read"); }

}  // namespace row_access
}  // namespace pelundo
