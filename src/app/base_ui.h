#pragma once

#include "app/window_base.h"

namespace pelundo {

/// The behaviour that windows share. Creation binds the close and help buttons; the start fades the window in, applies
/// locks and red points, shows the help once and calls `refreshData`; closing hides it at once, then runs `closing`,
/// and destroys it shortly after. A window's hooks run after each of these steps.
class BaseUI : public WindowBase {
 public:
  /// Fills the resource bar, when the window has one.
  void refreshData() override;
  bool isClosing() const { return isClosing_; }
  int getDepth() const;
  /// The click of the close button, which the back key gives too.
  virtual void clickCloseWin();

  /// Applies the red points and the locks again, to controls that were made after the start.
  void refreshRedFun();

 protected:
  using WindowBase::WindowBase;

  /// The window still counts as open for the 0.2 s until it is destroyed. Closing twice is harmless.
  void leave() final;

  /// The click of the help button.
  virtual void showMainHelp();
  /// Binds a help button to the help of the box that lies `levelsUp` nodes above it.
  void bindBoxHelp(std::string_view buttonPath, int levelsUp = 1);

  Handle<Node> closeBt;
  Handle<Node> helpBt;
  /// The backdrop that keeps taps from what lies behind.
  Handle<Node> clickBox;

  // A window may change these before its start.
  float fadeInSeconds = 0.3F;
  /// Destroyed at once when closed, without the fade.
  bool closesAtOnce = false;
  bool isRefRedFun = true;

 private:
  void setUp() final;
  void begin() final;
  void showFirstOpenHelp();
  void applySideInsets();

  bool isClosing_ = false;
};

}  // namespace pelundo
