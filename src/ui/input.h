#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input_router.h"
#include "ui/label.h"
#include "ui/text_editor.h"

namespace pelundo {

/// A field that the player types in. It draws its text, caret and focus frame over whatever sprite its node has.
/// Mark-up prints as it stands.
class Input final : public Copyable<Input, Widget>, public KeyboardTarget {
 public:
  const std::string& text() const { return editor_.text(); }
  /// The text is held to the same rules as a typed one.
  void setText(std::string_view text);
  /// What the field shows: dots for a password, and the placeholder while it is empty.
  std::string shownText() const;
  /// A field of one line whose placeholder is wider than the room inside it, so that an empty field shows it cut.
  bool placeholderIsCut() const;

  bool hasFocus() const;
  void setFocus(bool focused);

  std::string placeholder;
  /// The most characters that it takes; 0 is no limit.
  int limit = 0;
  bool password = false;
  bool digitsOnly = false;
  /// Wraps, and Enter starts a new line.
  bool multiline = false;

  float fontSize = 20;
  Align align = Align::Left;
  Vec2 padding{14, 8};
  Color placeholderColor = Color::rgb(0x6B819E);
  Color accentColor = Color::rgb(0x3FD0FF);

  /// Runs after every change of the text, whoever made it. It may rewrite the text, and is not run again for that.
  Callback<> onChange;
  /// Runs on Enter in a field of one line.
  Callback<> onSubmit;

  void draw(DrawList& list, const DrawState& state) override;

 private:
  struct View;

  void onCreate() override { node().setHittable(true); }
  void onDestroy() override { setFocus(false); }
  bool onGesture(const Gesture& gesture) override;
  bool onKey(const platform::KeyEvent& event) override;
  void onText(const std::string& text) override;
  void onComposition(const std::string& text) override;
  void onFocusLost() override;

  void edit(const std::function<void()>& change);
  void insert(std::string_view text);
  void applyShortcut(platform::Key key);
  void applyEditingKey(const platform::KeyEvent& event);
  void moveByLines(int lines, bool select);
  void focusNeighbour(int direction);
  std::string masked(std::string_view text) const;
  int shownOffset(std::size_t offset) const;
  std::size_t offsetAt(const View& view, Vec2 point) const;
  View view();
  void drawSelection(DrawList& list, const DrawState& state, const View& view) const;

  TextEditor editor_;
  std::string composition_;
  /// How far the text is moved left and up to keep the caret in sight.
  Vec2 scroll_{0};
  double lastTouched_ = 0;
  bool notifying_ = false;
};

}  // namespace pelundo
