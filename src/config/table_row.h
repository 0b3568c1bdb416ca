#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/list.h"

namespace pelundo {

class CellReader;
class DesignTable;

/// The base of every row class. Rows are made by their table's loader only, and live as long as a `RowRef` or
/// `RowList` of their reading is held, or while that reading is the table's.
struct a_base_obj {
  virtual ~a_base_obj() = default;
  virtual void readCells(CellReader& cells) = 0;

 protected:
  /// The wording of a translated column in the language of the moment.
  static std::string translatedCell(std::string_view prefix, int number);
};

using RowStore = std::vector<std::unique_ptr<a_base_obj>>;
/// The rows of one reading of a table, kept while anybody holds them.
using HeldRows = std::shared_ptr<const RowStore>;
/// One row, which keeps its reading.
using HeldRow = std::shared_ptr<const a_base_obj>;

/// What the typed views below need of a table, without its header.
namespace row_access {
HeldRows rows(DesignTable& table);
std::size_t count(const RowStore& rows);
HeldRow at(const HeldRows& rows, std::size_t index);
HeldRow find(DesignTable& table, std::int64_t key);
HeldRow find(DesignTable& table, std::string_view key);
HeldRow findOrFirst(DesignTable& table, std::int64_t key);
HeldRow findOrFirst(DesignTable& table, std::string_view key);
[[noreturn]] void throwNoRow();
}  // namespace row_access

/// A row, or none. Cheap to copy and safe to keep, also across a reload of its table; reading an absent one throws.
template <class T>
class RowRef {
 public:
  RowRef() = default;
  RowRef(std::nullptr_t) {}
  explicit RowRef(HeldRow found) : row(std::static_pointer_cast<const T>(std::move(found))) {}

  explicit operator bool() const { return row != nullptr; }
  const T& operator*() const { return *operator->(); }
  const T* operator->() const {
    if (!row) row_access::throwNoRow();
    return row.get();
  }
  bool operator==(const RowRef& other) const { return row == other.row; }

 private:
  std::shared_ptr<const T> row;
};

/// The rows of a table in their order. Cheap to copy and safe to keep, also across a reload; a bad index throws.
template <class T>
class RowList {
 public:
  struct Iterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = RowRef<T>;
    using difference_type = std::ptrdiff_t;

    const HeldRows* rows = nullptr;
    std::size_t index = 0;

    RowRef<T> operator*() const { return RowRef<T>(row_access::at(*rows, index)); }
    Iterator& operator++() { return ++index, *this; }
    Iterator operator++(int) { return {rows, index++}; }
    bool operator==(const Iterator&) const = default;
  };

  explicit RowList(HeldRows held) : rows(std::move(held)) {}

  int size() const { return static_cast<int>(row_access::count(*rows)); }
  bool empty() const { return size() == 0; }
  RowRef<T> operator[](std::size_t index) const { return *Iterator{&rows, index}; }
  /// An iterator is good while its list lives.
  Iterator begin() const { return {&rows, 0}; }
  Iterator end() const { return {&rows, row_access::count(*rows)}; }

 private:
  HeldRows rows;
};

/// The lookups of the row class `T`. The first one loads the table.
template <class T, class Key = std::int64_t>
struct TableRow : a_base_obj {
  static RowList<T> GetList() { return RowList<T>(row_access::rows(T::table())); }

  /// The row with this key, cut to the key column's width. Key 0 and an unknown key give the FIRST row.
  static RowRef<T> GetObj(Key wanted) { return RowRef<T>(row_access::findOrFirst(T::table(), wanted)); }

  /// The row with exactly this key, or none.
  static RowRef<T> find(Key wanted) { return RowRef<T>(row_access::find(T::table(), wanted)); }

  /// The first row for which `matches(const T&)` holds, or none.
  template <class Predicate>
  static RowRef<T> findFirst(Predicate matches) {
    for (RowRef<T> row : GetList()) {
      if (matches(*row)) return row;
    }
    return {};
  }

  template <class Predicate>
  static List<RowRef<T>> findAll(Predicate matches) {
    List<RowRef<T>> found;
    for (RowRef<T> row : GetList()) {
      if (matches(*row)) found.push_back(row);
    }
    return found;
  }
};

}  // namespace pelundo
