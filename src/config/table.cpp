/*
 * Reads a table's JSON text into row objects and finds them again by key. Lists and lookups load
 * the table when no copy of its rows is held. Apart from a text passed to an Appending table, a
 * reload fills a separate copy and swaps it in at the end, so an exception on the way leaves the
 * held rows in use. Handles given out share ownership of a whole copy, not of one row.
 */
#include "config/table.h"

#include <fmt/core.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "config/cell_reader.h"
#include "config/table_source.h"
#include "support/fault.h"

namespace pelundo {
namespace {

/// The key as a column `bits` wide holds it. A text key has no width, and a number finds none of its rows anyway.
std::int64_t cutToBits(std::int64_t key, int bits) {
  // A width of 0 would mean a shift by 64, which is undefined on a 64-bit value.
  if (bits <= 0 || bits >= 64) return key;
  const int surplus = 64 - bits;
  // The left shift drops the upper bits and the signed right shift brings the sign back down: at 8
  // bits, 300 becomes 44 and 200 becomes -56.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << surplus) >> surplus;
}

template <class Index, class Key>
const a_base_obj* rowIn(const Index& index, const Key& key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

std::atomic<int> copies{0};

}  // namespace

// The indexes point at row objects that `rows` owns. Growing the vector moves only the
// unique_ptrs, so those pointers stay good.
struct DesignTable::Contents {
  RowStore rows;
  std::unordered_map<std::int64_t, const a_base_obj*> byNumber;
  std::map<std::string, const a_base_obj*, std::less<>> byText;

  Contents() { ++copies; }
  Contents(const Contents&) = delete;
  Contents& operator=(const Contents&) = delete;
  ~Contents() { --copies; }
};

DesignTable::DesignTable(TableSpec tableSpec) : spec(tableSpec) {}

DesignTable::~DesignTable() = default;

const RowStore& DesignTable::GetList(const LoadRequest& request) { return *share(request); }

HeldRows DesignTable::share(const LoadRequest& request) {
  if (!held || request.isRef || request.tempjson) load(request);
  return {held, &held->rows};
}

int DesignTable::copiesInMemory() { return copies; }

void DesignTable::load(const LoadRequest& request) {
  const bool textIsPassed = held && request.tempjson;
  const bool appends = spec.loader == Loader::Appending;
  if (textIsPassed && appends) {
    // Lists already handed out see the added rows too. `readRows` returns false only for the other
    // loaders, so its result is not needed here.
    readRows(*request.tempjson, *held);
    return;
  }
  // Not make_shared: the rows must go with the last holder, not with the last weak count.
  std::shared_ptr<Contents> fresh(new Contents);
  if (!readRows(textIsPassed ? *request.tempjson : IncClass::getJosnStr(spec.name, request.suffix), *fresh)) {
    // Drops the rows read before the bad one, so that half a table is never kept.
    fresh.reset(new Contents);
    if (request.err_list) request.err_list->emplace_back();
  }
  // An empty JSON array does not displace held rows either. On the first load the empty copy is
  // kept, so later lookups do not read the text again.
  if (held && fresh->rows.empty() && !appends) return;
  held = std::move(fresh);
}

bool DesignTable::readRows(std::string_view text, Contents& contents) const {
  // With exceptions off, broken or empty text gives a discarded value, which is not an array.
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
  // `emplace` keeps the earlier entry: when key 7 occurs twice in a ListOnly table, both rows are
  // listed and `find` gives the former. A row whose cells throw never gets this far, so it leaves
  // no entry.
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

HeldRow DesignTable::find(std::int64_t key) {
  if (!held) load({});
  return shared(rowIn(held->byNumber, key));
}

HeldRow DesignTable::find(std::string_view key) {
  if (!held) load({});
  return shared(rowIn(held->byText, key));
}

HeldRow DesignTable::GetObj(std::int64_t key) {
  // Cut before the test for 0: in an 8-bit column, 256 becomes 0 and gives the first row.
  key = cutToBits(key, spec.keyBits);
  HeldRow row = key == 0 ? nullptr : find(key);
  return row ? row : firstRow();
}

HeldRow DesignTable::GetObj(std::string_view key) {
  HeldRow row = find(key);
  return row ? row : firstRow();
}

HeldRow DesignTable::firstRow() {
  // Key 0 skips `find`, so this call may be the one that loads the table and sets `held`.
  if (GetList().empty()) throw std::out_of_range(fmt::format("{} has no rows", spec.name));
  return shared(held->rows.front().get());
}

namespace row_access {

HeldRows rows(DesignTable& table) { return table.share(); }
std::size_t count(const RowStore& rows) { return rows.size(); }
HeldRow at(const HeldRows& rows, std::size_t index) { return {rows, rows->at(index).get()}; }
HeldRow find(DesignTable& table, std::int64_t key) { return table.find(key); }
HeldRow find(DesignTable& table, std::string_view key) { return table.find(key); }
HeldRow findOrFirst(DesignTable& table, std::int64_t key) { return table.GetObj(key); }
HeldRow findOrFirst(DesignTable& table, std::string_view key) { return table.GetObj(key); }
void throwNoRow() { fail("An absent table row was read"); }

}  // namespace row_access
}  // namespace pelundo
