#pragma once

#include <cstdint>
#include <string>

#include "app/window.h"

namespace pelundo {

/// Tells support why a player is reported: one of four reasons, the last in the player's own words.
class ReportWin final : public Window<ReportWin> {
 public:
  void initData(std::int64_t userId, const std::string& userName);

  std::int64_t _userId = 0;
  std::string _userName;
  int _type = 0;
  std::string _info;

 private:
  void created() override;
  void chooseType(int type);
  void sendReport();
  void sendUrl();

  /// A report is on its way: the confirm button waits for its answer.
  bool isSending = false;
};

}  // namespace pelundo
