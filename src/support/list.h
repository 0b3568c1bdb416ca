/*
 * Wraps a vector so that bad positions throw and loops survive edits. Access by index goes through
 * one check, and iterators hold the vector's address and a position instead of a pointer to an
 * item, so they outlast a move of its storage. Searches rest on findIndex, and the sorts on one
 * that works on a copy. The List itself must stay in place while it is being walked.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace pelundo {

[[noreturn]] void failBadIndex(std::int64_t index, std::size_t size);

/// Walks a List by position, so that a walk survives edits: it ends early when the list shrinks, and does not reach
/// what was added after it began.
template <class Items>
class ListIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using difference_type = std::ptrdiff_t;
  using value_type = typename Items::value_type;
  using reference = decltype(std::declval<Items&>()[0]);
  using pointer = std::remove_reference_t<reference>*;

  ListIterator() = default;
  ListIterator(Items& items, difference_type index) : items_(&items), index_(index) {}

  reference operator*() const {
    // The position itself is tested, not the clamped place, so reading after the list has shrunk
    // throws instead of giving another item.
    if (static_cast<std::size_t>(index_) >= items_->size()) failBadIndex(index_, items_->size());
    return (*items_)[index_];
  }
  pointer operator->() const { return &**this; }
  reference operator[](difference_type offset) const { return *(*this + offset); }

  ListIterator& operator+=(difference_type offset) { return index_ += offset, *this; }
  ListIterator& operator-=(difference_type offset) { return *this += -offset; }
  ListIterator& operator++() { return *this += 1; }
  ListIterator& operator--() { return *this -= 1; }
  // The result is built from the old position before the step, and needs a list: a default
  // iterator has none to pass on.
  ListIterator operator++(int) { return {*items_, index_++}; }
  ListIterator operator--(int) { return {*items_, index_--}; }
  friend ListIterator operator+(ListIterator at, difference_type offset) { return at += offset; }
  friend ListIterator operator+(difference_type offset, ListIterator at) { return at += offset; }
  friend ListIterator operator-(ListIterator at, difference_type offset) { return at -= offset; }
  difference_type operator-(const ListIterator& other) const { return place() - other.place(); }

  bool operator==(const ListIterator& other) const { return place() == other.place(); }
  auto operator<=>(const ListIterator& other) const { return place() <=> other.place(); }

 private:
  // Positions past the end count as the end. In a walk over 5 items, standing at 3 when the list
  // is cut to 2, both the walker and the end it began with compare as 2, so the loop stops. If the
  // list grows to 7 instead, that end stays at 5. Removing the current item moves the next one
  // into its place, and the following step then passes over it.
  difference_type place() const {
    const auto size = static_cast<difference_type>(items_ ? items_->size() : 0);
    return index_ < size ? index_ : size;
  }

  // Null counts as an empty list, so default iterators are equal to each other.
  Items* items_ = nullptr;
  difference_type index_ = 0;
};

/// The list of game code: signed sizes, indexes that are checked, sorts that are stable.
template <class T>
class List {
 public:
  using value_type = T;
  using iterator = ListIterator<std::vector<T>>;
  using const_iterator = ListIterator<const std::vector<T>>;

  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  List(std::vector<T> items) : items_(std::move(items)) {}

  // The cast holds only while a list has no more items than an int can count.
  int size() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }

  decltype(auto) operator[](std::int64_t index) { return items_[checked(index)]; }
  decltype(auto) operator[](std::int64_t index) const { return items_[checked(index)]; }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  // On an empty list this asks for index -1, which throws.
  decltype(auto) back() { return (*this)[size() - 1]; }
  decltype(auto) back() const { return (*this)[size() - 1]; }

  iterator begin() { return {items_, 0}; }
  iterator end() { return {items_, size()}; }
  const_iterator begin() const { return {items_, 0}; }
  const_iterator end() const { return {items_, size()}; }

  // Taken by value, so an item of this same list can be added: it is copied before the storage
  // moves.
  void push_back(T item) { items_.push_back(std::move(item)); }
  // `more` is a list of its own, so a list can be appended to itself and the items moved out
  // without loss.
  void append(List more) {
    for (T& item : more.items_) push_back(std::move(item));
  }
  void insert(std::int64_t index, T item) {
    // The size itself is allowed and means the end: a list of 3 takes 0 to 3, while -1 and 4
    // throw.
    items_.insert(index == size() ? items_.end() : items_.begin() + checked(index), std::move(item));
  }
  void removeAt(std::int64_t index) { items_.erase(items_.begin() + checked(index)); }
  /// Removes the first item equal to `item`; false when there is none.
  bool remove(const T& item) {
    const int index = indexOf(item);
    // `item` may lie inside this list, so it is not read again after the removal.
    if (index >= 0) removeAt(index);
    return index >= 0;
  }
  template <class Test>
  int removeIf(Test test) {
    // Works straight on the vector, so `test` must not edit this list.
    return static_cast<int>(std::erase_if(items_, test));
  }
  void clear() { items_.clear(); }
  void reserve(std::size_t count) { items_.reserve(count); }
  void resize(std::size_t count) { items_.resize(count); }

  /// The place of the first match, or -1.
  template <class Test>
  int findIndex(Test test) const {
    // The size is read again on each turn, so a test that shortens the list does not lead past its
    // end.
    for (int index = 0; index < size(); ++index) {
      if (test(items_[index])) return index;
    }
    return -1;
  }
  int indexOf(const T& item) const {
    return findIndex([&](const T& other) { return other == item; });
  }
  bool contains(const T& item) const { return indexOf(item) >= 0; }
  template <class Test>
  bool any(Test test) const {
    return findIndex(test) >= 0;
  }
  /// The first match, or a default item: for lists of references and handles, an absent one.
  template <class Test>
  T find(Test test) const {
    const int index = findIndex(test);
    // Returns a copy. Where a default item may also be stored, such as 0 among numbers, only
    // findIndex tells a match from none.
    return index >= 0 ? items_[index] : T{};
  }
  template <class Test>
  List filter(Test test) const {
    List matches;
    for (const T& item : *this) {
      if (test(item)) matches.push_back(item);
    }
    return matches;
  }

  /// Stable. When `less` throws, the list stays as it was.
  template <class Less>
  void sort(Less less) {
    // `less` may throw or read this list, which keeps its old order until the sorted copy replaces
    // it. References to items are lost then.
    std::vector<T> sorted = items_;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    items_ = std::move(sorted);
  }
  /// Stable, by ascending key. A tuple is a key of several parts.
  template <class KeyOf>
  void sortBy(KeyOf keyOf) {
    // The key is worked out anew for each comparison, so keep it cheap. Keys need a consistent
    // order, which a NaN breaks.
    sort([&](const T& left, const T& right) { return keyOf(left) < keyOf(right); });
  }
  template <class KeyOf>
  void sortByDescending(KeyOf keyOf) {
    // The sides are swapped, not the result reversed, so equal items keep their order: keys 1a, 2,
    // 1b give 2, 1a, 1b.
    sort([&](const T& left, const T& right) { return keyOf(right) < keyOf(left); });
  }
  void reverse() { std::reverse(items_.begin(), items_.end()); }

  /// The unchecked storage, for codecs and hot loops.
  std::vector<T>& items() { return items_; }
  const std::vector<T>& items() const { return items_; }

  bool operator==(const List& other) const { return items_ == other.items_; }

 private:
  std::size_t checked(std::int64_t index) const {
    // As an unsigned number -1 is huge, so one comparison catches both ends, while the message
    // still shows the signed index.
    if (static_cast<std::size_t>(index) >= items_.size()) failBadIndex(index, items_.size());
    return static_cast<std::size_t>(index);
  }

  std::vector<T> items_;
};

}  // namespace pelundo
