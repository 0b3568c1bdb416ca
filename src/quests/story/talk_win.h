#pragma once

#include <string>

#include "app/contracts/quests.h"
#include "app/window.h"

namespace pelundo {

struct recv_story_lib_now_new_guide;

/// A portrait and a line of talk over whatever is shown. A single line stays until a tap; a story dialogue asks the
/// server for its lines one by one, and each moves on at a tap or by itself.
class TalkWin final : public Window<TalkWin>, public ITalkWin {
 public:
  void initData(int textId) override;
  void initData(const std::string& line) override;
  void reconnected() override;

  /// Seconds until the line on screen moves on.
  int _time = 0;
  /// A line has been asked for, and its reply has not come yet.
  bool _isLockClick = false;
  /// The task whose target the map shows once the dialogue has ended; 0 for none.
  int _taskId = 0;

 private:
  void created() override;
  void started() override;
  void requestData(const ServerData& frame) override;
  bool mayClose() override;
  void closing() override;

  void askForLine();
  void getTalkInfo(const recv_story_lib_now_new_guide& reply);
  void closeTimer();
  void showLine(std::string_view portrait, const std::string& line);
};

}  // namespace pelundo
