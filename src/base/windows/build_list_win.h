#pragma once

#include "app/window.h"

namespace pelundo {

/// The build queue: the jobs that keep every build line busy. It closes as soon as a line is free.
class BuildListWin final : public Window<BuildListWin> {
 public:
  void initData();

 private:
  void started() override;
};

}  // namespace pelundo
