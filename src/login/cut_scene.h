#pragma once

#include "app/window.h"

namespace pelundo {

/// The opening, which plays before the login until it has been closed once. Its motion is in its layout.
class CGACT final : public Window<CGACT> {
 private:
  void closing() override;
  void started() override;
  void showBox2();
  void hideBox2();
};

/// The curtain that parts on the login at the end of the opening.
class CgOpenWin final : public Window<CgOpenWin> {
  void started() override;
};

}  // namespace pelundo
