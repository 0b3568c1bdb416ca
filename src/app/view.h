#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "support/strings.h"
#include "ui/look_state.h"

namespace pelundo {

/// A component that drives the widgets below its node: a window, a box inside one, or a row of a list.
/// Paths are as for `get`, and a wrong one throws.
class View : public Component {
 public:
  /// Writes a text or a number into the label at `path`.
  template <class Value>
  void setText(std::string_view path, const Value& value) {
    setLabelText(path, toText(value));
  }
  void setSprite(std::string_view path, std::string_view pictureName);
  /// Writes the age of the moment `time` (the server's seconds) into the label at `path`, and keeps it true on the
  /// game clock for as long as this view lasts, so that a list left open does not show the age it had when it was
  /// filled. With `mostSeconds` above 0 the age reads as that at the most; with a colour code (`ColorType`), in that
  /// colour.
  void showAge(std::string_view path, std::int64_t time, std::int64_t mostSeconds = 0, std::string_view colour = {});
  /// Leaves the label at `path` to other text: its age no longer moves.
  void stopAge(std::string_view path);
  /// How much of the bar at `path` shows, from 0 to 1.
  void setFill(std::string_view path, float amount);
  /// Shows the on or off look that the layout gives the sprite or button at `path` (its `on` picture).
  void setOn(std::string_view path, bool isOn);
  /// The same for the off, on and locked looks.
  void setState(std::string_view path, LookState state);
  bool isOn(std::string_view path) const;

  /// As `onClick`, with the usual button sound first.
  void onTap(std::string_view path, std::function<void()> handler) { onTap(*get(path), std::move(handler)); }
  void onTap(Node& target, std::function<void()> handler);

 private:
  void setLabelText(std::string_view path, const std::string& text);
};

}  // namespace pelundo
