#include "ui/text_editor.h"

#include <algorithm>

namespace pelundo {
namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

bool isSpace(char byte) { return byte == ' ' || byte == '\n'; }

}  // namespace

std::size_t countCharacters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (startsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
  }
  return text;
}

void TextEditor::setText(std::string text) {
  const std::size_t tail = content.size() - caretAt;
  content = std::move(text);
  moveTo(content.size() - std::min(tail, content.size()));
}

std::size_t TextEditor::selectionBegin() const { return std::min(caretAt, anchorAt); }

std::size_t TextEditor::selectionEnd() const { return std::max(caretAt, anchorAt); }

std::string TextEditor::selection() const {
  return content.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditor::moveTo(std::size_t offset, bool select) {
  caretAt = std::min(offset, content.size());
  while (caretAt > 0 && caretAt < content.size() && !startsCharacter(content[caretAt])) --caretAt;
  if (!select) anchorAt = caretAt;
}

void TextEditor::moveBack(Step step, bool select) {
  const bool dropsSelection = step == Step::Character && !select && caretAt != anchorAt;
  moveTo(dropsSelection ? selectionBegin() : before(step), select);
}

void TextEditor::moveForward(Step step, bool select) {
  const bool dropsSelection = step == Step::Character && !select && caretAt != anchorAt;
  moveTo(dropsSelection ? selectionEnd() : after(step), select);
}

void TextEditor::selectAll() {
  anchorAt = 0;
  caretAt = content.size();
}

void TextEditor::insert(std::string_view typed, std::size_t limit) {
  const std::size_t begin = selectionBegin();
  content.erase(begin, selectionEnd() - begin);
  if (limit > 0) typed = firstCharacters(typed, limit - std::min(limit, countCharacters(content)));
  content.insert(begin, typed);
  moveTo(begin + typed.size());
}

void TextEditor::eraseBack(Step step) {
  if (caretAt == anchorAt) moveTo(before(step), true);
  insert("");
}

void TextEditor::eraseForward(Step step) {
  if (caretAt == anchorAt) moveTo(after(step), true);
  insert("");
}

std::size_t TextEditor::before(Step step) const {
  std::size_t at = caretAt;
  switch (step) {
    case Step::Character:
      while (at > 0 && !startsCharacter(content[--at])) {
      }
      break;
    case Step::Word:
      while (at > 0 && isSpace(content[at - 1])) --at;
      while (at > 0 && !isSpace(content[at - 1])) --at;
      break;
    case Step::Line:
      while (at > 0 && content[at - 1] != '\n') --at;
      break;
  }
  return at;
}

std::size_t TextEditor::after(Step step) const {
  std::size_t at = caretAt;
  switch (step) {
    case Step::Character: at += firstCharacters(std::string_view(content).substr(at), 1).size(); break;
    case Step::Word:
      while (at < content.size() && isSpace(content[at])) ++at;
      while (at < content.size() && !isSpace(content[at])) ++at;
      break;
    case Step::Line: at = std::min(content.find('\n', at), content.size()); break;
  }
  return at;
}

}  // namespace pelundo
