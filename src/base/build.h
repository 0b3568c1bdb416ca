#pragma once

#include <string>

#include "app/contracts/base.h"
#include "base/build_codes.h"
#include "config/table_row.h"
#include "protocol/proto_build_info.h"
#include "support/numbers.h"

namespace pelundo {

struct Goods;
struct build_posi_config;
struct Produce;
struct recv_build_up;

/// One building of the base, one tower slot or one mode's entrance. It shows the server's record, and between records
/// counts its job down, its repair up and its output up.
class Build final : public IBuild {
 public:
  Build(int buildId, int buildSortId);

  /// Shows a building's record.
  void initData(const Ref<proto_build_info>& record);
  /// Shows the tower of this kind that stands at `place`.
  void initData(const Ref<proto_build_info>& kind, const proto_build_posi_info& place);
  /// Makes this the empty tower slot of a table row.
  void clearData(RowRef<build_posi_config> slot);
  void clearData();
  void startJob(const recv_build_up& reply);
  /// Draws or removes a tower's attack range.
  void showRange(bool isShown);

  bool isTower() const { return buildSortId == BuildSort::Fortress; }
  bool isUpgrading() const { return nowTime > 0; }
  float jobProgress() const { return ratio(needTime - nowTime, needTime); }
  const std::string& picture() const;

  /// Where the countdown of a running upgrade stands unless the HUD would cover it: above the picture.
  Vec2 countdownHome{0};

  /// Absent for an empty tower slot. The towers of one kind share theirs.
  Ref<proto_build_info> dataVo;
  Ref<Goods> equipGoodsVo;  ///< What a tower is armed with.
  std::string buildName;
  int position = 0;
  int nowTime = 0;   ///< The seconds left of the job. Only the building's own countdown lowers it.
  int needTime = 0;  ///< The seconds of the whole job; 0 when there is no next level.
  int nowHp = 0;
  int maxHp = 0;
  float repairTimeNum = 0;  ///< The seconds until the repair is complete.

 private:
  void onCreate() override;
  void takeRecord(const Ref<proto_build_info>& record);
  void takePlace(const proto_build_posi_info& place);
  void show(Vec2 home);
  void showPicture();
  void setPicture(std::string_view name);
  void showLock();

  void buildLvUp();
  void buildLvOver();
  Task countDown();
  void askForHelp();
  void select();

  void startRepair();
  void repairOnePoint(float seconds);
  void showHp();

  // build_output.cpp
  void startOutput();
  void addOutput(const Produce& produce);
  void collect(const Produce& produce);
  void flyIcon(const Produce& produce, int share, bool isLast);

  RowRef<build_posi_config> buildPosiConfigVo;
  Handle<Node> rangeImg;
  Handle<Node> hpBarImg;
  Handle<Node> lvUpBox;
  Handle<Node> pickUpBox;  ///< Only the producing buildings have one.
  Vec2 place{0};           ///< Where the server puts it; the origin leaves that to the tables.
  bool isHelpPush = false;
  double nowRes = 0;  ///< The output that waits to be collected.
};

}  // namespace pelundo
