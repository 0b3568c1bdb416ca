/*
 * Edits a text through a caret and an anchor, byte offsets whose span is the selection; when they
 * are equal, nothing is selected. `before` and `after` find where a step leads, and the moves and
 * erasures go there through `moveTo`, which keeps the caret inside the text and off the middle of
 * a character. Typing and erasing both end in `insert`, which replaces the selection.
 */
#include "ui/text_editor.h"

#include <algorithm>

namespace pelundo {
namespace {

// In UTF-8 the later bytes of a character have 10 as their top bits.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

bool isSpace(char byte) { return byte == ' ' || byte == '\n'; }

}  // namespace

std::size_t countCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The cut falls before the character numbered `count` from 0, so a count of 0 gives an empty
    // view.
    if (startsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

std::size_t TextEditor::selectionBegin() const { return std::min(caret_, anchor_); }

std::size_t TextEditor::selectionEnd() const { return std::max(caret_, anchor_); }

std::string TextEditor::selection() const { return text_.substr(selectionBegin(), selectionEnd() - selectionBegin()); }

void TextEditor::moveTo(std::size_t offset, bool select) {
  caret_ = std::min(offset, text_.size());
  while (caret_ > 0 && caret_ < text_.size() && !startsCharacter(text_[caret_])) --caret_;
  if (!select) anchor_ = caret_;
}

void TextEditor::moveBack(Step step, bool select) {
  // With a selection, a plain character step only drops it, leaving the caret at its near end.
  const bool dropsSelection = step == Step::Character && !select && caret_ != anchor_;
  moveTo(dropsSelection ? selectionBegin() : before(step), select);
}

void TextEditor::moveForward(Step step, bool select) {
  const bool dropsSelection = step == Step::Character && !select && caret_ != anchor_;
  moveTo(dropsSelection ? selectionEnd() : after(step), select);
}

void TextEditor::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void TextEditor::insert(std::string_view typed, std::size_t limit) {
  const std::size_t begin = selectionBegin();
  text_.erase(begin, selectionEnd() - begin);
  // Counted after the selection is gone, so its room can be reused: with a limit of 10 and 8
  // characters left, 2 are taken.
  if (limit > 0) typed = firstCharacters(typed, limit - std::min(limit, countCharacters(text_)));
  text_.insert(begin, typed);
  moveTo(begin + typed.size());
}

void TextEditor::eraseBack(Step step) {
  // Without a selection, the step is selected first, so that `insert` has something to remove.
  if (caret_ == anchor_) moveTo(before(step), true);
  insert("");
}

void TextEditor::eraseForward(Step step) {
  if (caret_ == anchor_) moveTo(after(step), true);
  insert("");
}

std::size_t TextEditor::before(Step step) const {
  std::size_t at = caret_;
  switch (step) {
    case Step::Character:
      while (at > 0 && !startsCharacter(text_[--at])) {
      }
      break;
    case Step::Word:
      while (at > 0 && isSpace(text_[at - 1])) --at;
      while (at > 0 && !isSpace(text_[at - 1])) --at;
      break;
    case Step::Line:
      while (at > 0 && text_[at - 1] != '\n') --at;
      break;
  }
  return at;
}

std::size_t TextEditor::after(Step step) const {
  std::size_t at = caret_;
  switch (step) {
    case Step::Character: at += firstCharacters(std::string_view(text_).substr(at), 1).size(); break;
    case Step::Word:
      while (at < text_.size() && isSpace(text_[at])) ++at;
      while (at < text_.size() && !isSpace(text_[at])) ++at;
      break;
    // On the last line `find` gives npos, which the minimum turns into the end of the text.
    case Step::Line: at = std::min(text_.find('\n', at), text_.size()); break;
  }
  return at;
}

}  // namespace pelundo
