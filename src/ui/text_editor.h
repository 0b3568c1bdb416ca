#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pelundo {

/// A UTF-8 text with a caret and a selection. Positions are byte offsets and never split a character.
class TextEditor {
 public:
  enum class Step { Character, Word, Line };

  const std::string& text() const { return text_; }

  std::size_t caret() const { return caret_; }
  std::size_t selectionBegin() const;
  std::size_t selectionEnd() const;
  std::string selection() const;

  /// With `select`, the selection stretches to the new place; otherwise it is dropped.
  void moveTo(std::size_t offset, bool select = false);
  void moveBack(Step step, bool select = false);
  void moveForward(Step step, bool select = false);
  void selectAll();

  /// Replaces the selection with as much of `typed` as `limit` characters in all allow (0: no limit).
  void insert(std::string_view typed, std::size_t limit = 0);
  /// Each erases the selection, or one step when there is none.
  void eraseBack(Step step);
  void eraseForward(Step step);

 private:
  std::size_t before(Step step) const;
  std::size_t after(Step step) const;

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

/// The number of characters in a UTF-8 text.
std::size_t countCharacters(std::string_view text);
/// The first `count` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace pelundo
