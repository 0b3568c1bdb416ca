#pragma once

// The small windows that explain something in place.

#include "app/contracts/hud.h"
#include "app/window.h"

namespace pelundo {

/// Describes a skill while its icon is held.
class DesTipWin final : public Window<DesTipWin>, public IDesTipWin {
 public:
  void initData(const std::string& name, const std::string& description) override;

 private:
  void created() override { closesAtOnce = true; }
  void started() override;
};

/// A help text, which a tap anywhere closes.
class HelpWin final : public Window<HelpWin>, public IHelpWin {
 public:
  void initData(const std::string& text) override;
  /// Closes when the table has no such help. An empty `boxName` takes the window's first.
  void initData(const std::string& winName, const std::string& boxName) override;

 private:
  void started() override;
  void onUpdate() override;
};

/// The banner that names the area just entered.
class MapTipWin final : public Window<MapTipWin>, public IMapTipWin {
 public:
  void initData() override;
};

}  // namespace pelundo
