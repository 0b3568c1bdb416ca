#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_row.h"

namespace pelundo {

/// How a table treats repeated keys and bad rows.
enum class Loader {
  Standard,      ///< A bad row or a repeated key fails the whole load.
  NoDictionary,  ///< Keys may repeat.
  ListOnly,      ///< Keys may repeat, and a bad row's tip shows only its first cell.
  Appending,     ///< As ListOnly, but a bad row is skipped, and a passed text adds to the held rows.
};

struct TableSpec {
  std::string_view name;
  std::string_view keyName;
  /// The width of a whole-number key; 0 for a text key.
  int keyBits;
  Loader loader;
  std::unique_ptr<a_base_obj> (*newRow)();
};

struct LoadRequest {
  /// Read the table again although it is loaded.
  bool isRef = false;
  /// A table text to read in place of the table's own. Ignored on the first load.
  std::optional<std::string> tempjson{};
  /// A language code: read that language's translations in place of the table's own text.
  std::optional<std::string> suffix{};
  /// Gains one empty text when a bad row fails the load.
  std::vector<std::string>* err_list = nullptr;
};

/// One design table: loads its rows on first use and finds them by key. A reload reads a new copy of the rows; an
/// earlier copy stays while a `RowRef` or `RowList` of it is held, and is freed with the last of them.
class DesignTable {
 public:
  explicit DesignTable(TableSpec spec);
  ~DesignTable();

  std::string_view name() const { return spec.name; }
  bool isLoaded() const { return held != nullptr; }

  /// Throws when the text is not a JSON array. A bad row is tipped, and leaves the table empty on the first load and
  /// as it was on a later one. The reference is good until the next reload; the handle of `share` outlasts it.
  const RowStore& GetList(const LoadRequest& request = {});
  HeldRows share(const LoadRequest& request = {});

  /// The first row with this key, or null.
  HeldRow find(std::int64_t key);
  HeldRow find(std::string_view key);

  /// As `find`, but key 0 and an unknown key give the first row. Throws when the table is empty.
  HeldRow GetObj(std::int64_t key);
  HeldRow GetObj(std::string_view key);

  /// Makes the next use a first load again.
  void unload() { held = nullptr; }

  /// The copies of rows that all tables keep in memory, their current ones and those still held.
  static int copiesInMemory();

 private:
  struct Contents;

  void load(const LoadRequest& request);
  /// False when a bad row ended the reading.
  bool readRows(std::string_view text, Contents& contents) const;
  void addRow(CellReader& cells, Contents& contents) const;
  void tipBadRow(std::string_view failure, const CellReader& cells) const;
  HeldRow firstRow();
  HeldRow shared(const a_base_obj* row) const { return row ? HeldRow(held, row) : nullptr; }

  TableSpec spec;
  std::shared_ptr<Contents> held;
};

template <class T>
std::unique_ptr<a_base_obj> newRow() {
  return std::unique_ptr<a_base_obj>(new T);  // make_unique would cost each table a template of its own
}

/// Every table of the schema.
std::span<DesignTable* const> allTables();

}  // namespace pelundo
