#pragma once

#include <string>
#include <string_view>

#include "ui/sprite.h"

namespace pelundo {

/// Makes its node answer the pointer with hover, pressed and disabled looks. These use the pictures NAME_hover,
/// NAME_pressed and NAME_disabled where they exist, and a tint otherwise. The click handler is the node's.
class Button : public Copyable<Button> {
 public:
  /// Plays a button's `sound`. The application sets it, so that the player's settings apply.
  static inline Callback<const std::string&> playSound;

  /// The sprite on the button's node, or else the first one below it.
  Handle<Sprite> sprite() const;
  const std::string& normalSprite() const { return sprite()->spriteName(); }
  void setNormalSprite(std::string_view name) { sprite()->setSprite(name); }

  /// A disabled button is greyed with all that it holds, and swallows clicks.
  void setEnabled(bool enabled);
  /// Greyed as if disabled, but still clicked: for a control whose click says why it cannot act.
  void setGreyed(bool greyed);

  /// Played on a click, if not empty.
  std::string sound;

 protected:
  void onCreate() override { showLook(); }
  void onEnable() override { showLook(); }
  void onDisable() override;
  bool onGesture(const Gesture& gesture) override;

 private:
  void showLook();

  Look shown_ = Look::Normal;
  bool greyed_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace pelundo
