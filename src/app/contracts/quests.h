#pragma once

#include <string>
#include <string_view>

#include "app/contract.h"
#include "config/table_row.h"
#include "support/handle.h"

namespace pelundo {

class Node;

namespace WinName {
inline constexpr std::string_view NewGuideWin = "NewGuideWin";
inline constexpr std::string_view TalkWin = "TalkWin";
}  // namespace WinName

struct new_guide_config;

/// The tutorial's overlay.
struct INewGuideWin : Contract {
  static constexpr auto window = WinName::NewGuideWin;
  /// It shows a step, or its frame points at a control.
  virtual bool isGuiding() const = 0;
  virtual void sendGetNextSetp() = 0;
  /// The tutorial's battle is over: the rows set in it that the player did not reach are passed over, and the next
  /// row shows.
  virtual void battleEnded() = 0;
  /// The ring in the battle that a ship of the player's is to reach, while it waits for one.
  virtual Handle<Node> moveMarker() const { return nullptr; }

  RowRef<new_guide_config> newGuideConfigVo;  ///< The step that it shows.
};

struct ITalkWin : Contract {
  static constexpr auto window = WinName::TalkWin;
  virtual void initData(int textId) = 0;
  virtual void initData(const std::string& line) = 0;
  /// The connection is back: a line asked for before it dropped will not come.
  virtual void reconnected() {}
};

/// The service that leads the player to where a task is done.
struct ITaskRoutes : Contract {
  virtual void gotoTask(int taskSortId, int toolId, int taskId) = 0;
};

}  // namespace pelundo
