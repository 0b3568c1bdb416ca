#pragma once

#include "app/view.h"

namespace pelundo {

/// One member of a guild's battle array. Its creator sets the fields before the row's first frame.
class ItemMemberArrayList final : public View {
 public:
  /// The `type` of a row in a guild's battle list, where the camp does not share its fire power.
  static constexpr int kGuildBattle = 1;

  std::string userName;
  int teamNum = 0;
  std::int64_t firePowerNum = 0;
  bool isMyCamp = false;
  bool isMyLeague = false;
  bool isEnemy = false;
  int lastTime = 0;  ///< The seconds of a countdown, for a template that has a "timeLab".
  int type = 0;

 private:
  void onStart() override;
  void timer();
};

}  // namespace pelundo
