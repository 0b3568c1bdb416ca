/*
 * Runs a text field that the player can edit. Gestures, keys and typed text move the caret or
 * change editor_, and every change of the text goes through edit(), which decides whether onChange
 * runs. view() lays the text out anew for each drawing and each hit test, and it also updates
 * scroll_. Because a password is laid out as dots, shownOffset() and offsetAt() convert between
 * bytes of the text and bytes of what is shown. Input sets lastTouched_, from which draw() times
 * the caret's blinking.
 */
#include "ui/input.h"

#include <array>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/stage.h"
#include "platform/text.h"
#include "platform/text_entry.h"

namespace pelundo {
namespace {

using platform::Key;
using Step = TextEditor::Step;

constexpr std::string_view kPasswordDot = "•";
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.35F;

}  // namespace

/// The text as it is set in the field.
struct Input::View {
  std::shared_ptr<const platform::ShapedText> text;
  Vec2 topLeft{};
  /// In the text's own space, in which y is down.
  Vec2 caret{};

  /// A piece of one line, in the node's space.
  Rect span(Vec2 from, float width) const {
    // Text space has y down and node space y up, hence the negated y. With topLeft.y 100 and a
    // line height of 24, a piece at y 0 covers 76 to 100.
    return {topLeft + Vec2{from.x, -from.y - text->lineHeight}, topLeft + Vec2{from.x + width, -from.y}};
  }
};

void Input::setText(std::string_view text) {
  if (text == editor_.text()) return;
  edit([&] {
    const std::string wanted(text);
    // A focused caret keeps its distance from the end: with 2 bytes after it, a new text of 5
    // bytes puts it at 3. The min() below keeps the unsigned subtraction from wrapping when the
    // new text is shorter.
    const std::size_t afterCaret = hasFocus() ? editor_.text().size() - editor_.caret() : 0;
    editor_.selectAll();
    insert(wanted);
    editor_.moveTo(editor_.caret() - std::min(afterCaret, editor_.caret()));
  });
}

std::string Input::shownText() const { return text().empty() ? placeholder : masked(text()); }

bool Input::placeholderIsCut() const {
  if (multiline || placeholder.empty()) return false;
  const std::array<platform::TextRun, 1> runs{{{placeholder}}};
  // With a box 200 wide and a padding of 14 the room is 172, and the placeholder counts as cut
  // above 172.5.
  const float room = node().box().width() - 2 * padding.x;
  return platform::shapeText(runs, {.size = fontSize, .wrapWidth = 0})->size.x > room + 0.5F;
}

bool Input::hasFocus() const { return activeAndEnabled() && stage().input().focus().get() == this; }

void Input::setFocus(bool focused) {
  InputRouter& input = stage().input();
  // Without this check, setFocus(false) on a field that lacks the focus, as from onDestroy(),
  // would take it from another one.
  if (focused == (input.focus().get() == this)) return;
  input.setFocus(focused ? this : nullptr);
  lastTouched_ = stage().time();
  // Comes after the router has switched, because onFocusLost() stops text input and a stop set off
  // by the switch must not follow this start.
  if (focused) platform::startTextInput(node().screenBox());
}

// Drops an unfinished composition without inserting it.
void Input::onFocusLost() {
  composition_.clear();
  editor_.moveTo(text().size());
  platform::stopTextInput();
}

void Input::edit(const std::function<void()>& change) {
  const std::string before = text();
  change();
  // The comparison comes first, so an unchanged text leaves the flag alone. When onChange itself
  // calls setText(), the nested edit() finds the flag set and returns, which prevents endless
  // recursion.
  if (text() == before || std::exchange(notifying_, true)) return;
  onChange();
  notifying_ = false;
}

void Input::insert(std::string_view text) {
  std::string allowed = validUtf8(text);
  // The byte must be unsigned: bytes of characters beyond ASCII would be negative as signed chars
  // and be dropped as control characters. With digitsOnly, "1a-2" becomes "12", and newlines go
  // too, even in a multiline field.
  std::erase_if(allowed, [this](unsigned char byte) {
    if (digitsOnly) return byte < '0' || byte > '9';
    return byte < ' ' && !(multiline && byte == '\n');
  });
  editor_.insert(allowed, std::max(limit, 0));
}

bool Input::onGesture(const Gesture& gesture) {
  if (!node().responsive) return false;
  const bool presses = gesture.kind == Gesture::Kind::Press && gesture.target.get() == &node();
  // The target is not checked here, so a selection can go on while the pointer is outside the
  // field.
  const bool selects = gesture.isDrag() && hasFocus() && !text().empty();
  if (!presses && !selects) return false;
  // The offset is found before the focus is given, because view() scrolls only a focused field and
  // the player pressed on the text as it lay without focus.
  editor_.moveTo(offsetAt(view(), node().fromScreen(gesture.position)), selects);
  lastTouched_ = stage().time();
  setFocus(true);
  return true;
}

void Input::onText(const std::string& text) {
  composition_.clear();
  lastTouched_ = stage().time();
  edit([&] { insert(text); });
}

void Input::onComposition(const std::string& text) { composition_ = validUtf8(text); }

// Returning true keeps the key from going further, which includes releases and keys that change
// nothing here.
bool Input::onKey(const platform::KeyEvent& event) {
  // While an input method composes, the keys are its own.
  if (!event.down || !composition_.empty()) return true;
  lastTouched_ = stage().time();
  if (event.key == Key::Enter && !multiline) {
    if (!event.repeat) onSubmit();
    return false;  // Windows also poll for it.
  }
  if (event.key == Key::Escape) {
    setFocus(false);
  } else if (event.key == Key::Tab) {
    focusNeighbour(event.shift ? -1 : 1);
  } else {
    // Plain caret moves may run inside edit() too, since it notifies only if the text differs.
    edit([&] { applyEditingKey(event); });
  }
  return event.key != Key::F11;
}

void Input::applyEditingKey(const platform::KeyEvent& event) {
  const Step step = event.control ? Step::Word : Step::Character;
  switch (event.key) {
    case Key::Left: return editor_.moveBack(step, event.shift);
    case Key::Right: return editor_.moveForward(step, event.shift);
    case Key::Home: return editor_.moveBack(Step::Line, event.shift);
    case Key::End: return editor_.moveForward(Step::Line, event.shift);
    case Key::Up: return moveByLines(-1, event.shift);
    case Key::Down: return moveByLines(1, event.shift);
    case Key::Backspace: return editor_.eraseBack(step);
    case Key::Delete: return editor_.eraseForward(step);
    // Reached only in multiline fields, as onKey() handles Enter for the others.
    case Key::Enter: return insert("\n");
    default:
      if (event.control) applyShortcut(event.key);
  }
}

void Input::applyShortcut(Key key) {
  if (key == Key::A) editor_.selectAll();
  if (key == Key::V) insert(platform::clipboardText());
  // A password never reaches the clipboard, and an empty selection leaves the clipboard as it was.
  if ((key != Key::C && key != Key::X) || password || editor_.selection().empty()) return;
  platform::setClipboardText(editor_.selection());
  // Inserting nothing replaces the selection with nothing, so the copy has to be made first.
  if (key == Key::X) insert("");
}

void Input::moveByLines(int lines, bool select) {
  if (!multiline) return;
  const View now = view();
  // Aims from the middle of the caret's line, well away from the edges between lines. One line
  // down subtracts one line height, since y is up here.
  editor_.moveTo(offsetAt(now, now.span(now.caret, 0).centre() - Vec2{0, lines * now.text->lineHeight}), select);
}

void Input::focusNeighbour(int direction) {
  std::vector<Input*> fields;
  for (const Handle<Input>& field : windowOf(node()).componentsBelow<Input>()) {
    if (field->activeAndEnabled() && field->node().responsive) fields.push_back(field.get());
  }
  if (fields.empty()) return;
  const auto own = std::ranges::find(fields, this) - fields.begin();
  // Adding the size keeps the index from going negative: from field 0 of 3, a step of -1 gives (0
  // + 3 - 1) % 3 = 2.
  Input& next = *fields[(own + std::ssize(fields) + direction) % std::ssize(fields)];
  next.setFocus(true);
  next.editor_.selectAll();
}

std::string Input::masked(std::string_view text) const {
  if (!password) return std::string(text);
  std::string dots;
  for (std::size_t count = countCharacters(text); count > 0; --count) dots += kPasswordDot;
  return dots;
}

int Input::shownOffset(std::size_t offset) const { return static_cast<int>(masked(text().substr(0, offset)).size()); }

std::size_t Input::offsetAt(const View& view, Vec2 point) const {
  const auto shown = static_cast<std::size_t>(view.text->byteAt({point.x - view.topLeft.x, view.topLeft.y - point.y}));
  // A dot takes 3 bytes in UTF-8, so byte 6 of the dots lies after 2 characters. For "aé" that is
  // offset 3 in the text.
  return password ? firstCharacters(text(), shown / kPasswordDot.size()).size() : shown;
}

Input::View Input::view() {
  std::array<platform::TextRun, 3> runs{{{masked(text().substr(0, editor_.caret()))},
                                         {.text = masked(composition_), .underline = true},
                                         {masked(text().substr(editor_.caret()))}}};
  // The placeholder takes the run after the caret, so the caret stands in front of it.
  if (text().empty() && composition_.empty()) runs[2] = {.text = placeholder, .color = placeholderColor};
  const Rect area{node().box().min + padding, node().box().max - padding};
  View view{platform::shapeText(
      runs, {.size = fontSize, .wrapWidth = multiline ? area.width() : 0, .language = platform::wordingLanguage()})};
  view.caret = view.text->caretAt(static_cast<int>(runs[0].text.size() + runs[1].text.size()));

  const Vec2 spare = area.size() - view.text->size;
  const Vec2 caretEnd = view.caret + Vec2{0, view.text->lineHeight};
  // Scrolls just enough to show the caret: in an area 100 wide, a caret at 130 needs at least 30,
  // and never more than 130. Without focus the text returns to its beginning.
  scroll_ = hasFocus() ? glm::min(glm::max(scroll_, caretEnd - area.size()), view.caret) : Vec2{0};
  // Leaves no gap after the end once text is erased: a text of 150 in an area of 100 scrolls by 50
  // at most.
  scroll_ = glm::min(scroll_, glm::max(-spare, 0.0F));
  view.topLeft = {area.min.x + std::max(spare.x, 0.0F) * shareOf(align) - scroll_.x,
                  area.max.y + (multiline ? scroll_.y : -spare.y / 2)};
  return view;
}

void Input::drawSelection(DrawList& list, const DrawState& state, const View& view) const {
  const int begin = shownOffset(editor_.selectionBegin());
  const int end = shownOffset(editor_.selectionEnd());
  for (const platform::ShapedText::Line& line : view.text->lines) {
    if (std::max(begin, line.firstByte) >= std::min(end, line.endByte)) continue;
    const float left = begin > line.firstByte ? view.text->caretAt(begin).x : line.left;
    const float right = end < line.endByte ? view.text->caretAt(end).x : line.left + line.width;
    list.fill(state, view.span({left, line.top}, right - left), {accentColor.faded(kSelectionAlpha)});
  }
}

void Input::draw(DrawList& list, const DrawState& state) {
  const View now = view();
  const Rect box = node().box();
  // The clip is wider than the text area by the caret's width, so that a caret at either edge is
  // not cut off.
  const Vec2 margin{padding.x - kCaretWidth, multiline ? padding.y : 0};
  DrawState inner = state;
  inner.clip = state.clip.intersected(state.toScreen.apply(Rect{box.min + margin, box.max - margin}));

  if (hasFocus()) drawSelection(list, inner, now);
  list.text(inner, *now.text, now.topLeft, color);
  if (!hasFocus()) return;
  // Uses the outer state, because the bar lies on the bottom edge of the box, which the inner clip
  // can exclude.
  list.fill(state, {box.min + Vec2{margin.x, 0}, {box.max.x - margin.x, box.min.y + kCaretWidth}}, {accentColor});
  // The caret shows for the first half of each period after a touch: touched at 10.0, it is
  // visible at 10.3, hidden at 10.7 and back at 11.1.
  if (std::fmod(stage().time() - lastTouched_, kBlinkSeconds) < kBlinkSeconds / 2) {
    list.fill(inner, now.span(now.caret, kCaretWidth), {accentColor});
  }
}

}  // namespace pelundo
