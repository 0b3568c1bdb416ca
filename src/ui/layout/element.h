#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "support/fault.h"

namespace pelundo::layout {

/// Where something was written. `within` names the component that it came out of, if any.
struct Source {
  std::string file;
  int line = 0;
  std::string within;

  std::string describe(std::string_view reason) const;
};

/// A fault in a layout; its message reads "file:line: reason".
class LayoutError : public Failure {
 public:
  LayoutError(const Source& source, std::string_view reason) : Failure(source.describe(reason)) {}
};

/// Whether an attribute has been read. Several threads may write layouts out from the same components at once, and
/// each marks what it reads.
class ReadMark {
 public:
  ReadMark() = default;
  ReadMark(const ReadMark& other) : read_(bool(other)) {}
  ReadMark& operator=(const ReadMark& other) { return *this = bool(other); }
  ReadMark& operator=(bool read) {
    // Most reads are of what was read before: a mark left as it stands is not written.
    if (bool(*this) != read) read_.store(read, std::memory_order_relaxed);
    return *this;
  }
  explicit operator bool() const { return read_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> read_ = false;
};

/// One name="value". It remembers being read, so that a misspelt one is noticed.
struct Attribute {
  std::string name;
  std::string value;
  Source source;
  mutable ReadMark wasRead;
};

/// An XML element of a layout file.
struct Element {
  std::string tag;
  Source source;
  std::vector<Attribute> attributes;
  std::vector<Element> children;

  const Attribute* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  /// The attribute's value, which then counts as read; empty when it is absent.
  std::string text(std::string_view name) const;
  /// The same, but its absence is a fault.
  std::string required(std::string_view name) const;
  /// Removes the attribute and gives its value.
  std::string take(std::string_view name);
  void set(Attribute attribute);
  void rejectUnreadAttributes() const;
};

Element parseXml(std::string_view xml, const std::string& file);

/// The pieces of `text` between separators, trimmed, without empty ones.
std::vector<std::string> words(std::string_view text, char separator = ' ');

}  // namespace pelundo::layout
