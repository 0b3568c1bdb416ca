#pragma once

#include <cstdint>
#include <string>

#include "app/window.h"

namespace pelundo {

class Build;
class ItemBuildingSpeedUpWinChooseList;

/// A construction or an upgrade under way.
struct BuildJob {
  static BuildJob of(const Build& build);

  std::int64_t id = 0;  ///< Of the building.
  int buildSortId = 0;
  std::int64_t missionId = 0;
  int lastTime = 0;  ///< The seconds left.
  int needTime = 0;  ///< The seconds of the whole job.
  int lv = 0;
  int position = 0;       ///< A tower's slot.
  std::string buildName;  ///< A tower's name; empty for that of its kind.
};

/// What the two speed-up windows share: a job's progress over the items of one sort that shorten it.
class SpeedUpWin : public BaseUI {
 protected:
  using BaseUI::BaseUI;
  using Row = ItemBuildingSpeedUpWinChooseList;

  /// Makes a row for each item of the sort, the smallest first.
  void addRows(int itemSortId);
  void showProgress(float progress, int secondsLeft);
  /// Has `tick` called every second, the first time at once.
  void restartClock();
  void stopAndClose();

  virtual void tick() = 0;
  virtual void useItem(int itemId, int count) = 0;

  List<Handle<Row>> allItemList;
};

/// Shortens the job of a building or a tower.
class BuildingSpeedUpWin final : public Window<BuildingSpeedUpWin, SpeedUpWin> {
 public:
  static void open(const BuildJob& job);
  static void open(const Build& build) { open(BuildJob::of(build)); }

  /// The base calls this again whenever the server sends the building anew.
  void initData(const BuildJob& job);
  const BuildJob& job() const { return job_; }

 private:
  void created() override;
  void started() override;
  void tick() override;
  void useItem(int itemId, int count) override;
  void pointAtBestItem();

  BuildJob job_;
};

/// Shortens the repair of the building in Common::nowBuild.
class RepairSpeedUpWin final : public Window<RepairSpeedUpWin, SpeedUpWin> {
  void started() override;
  void tick() override;
  void useItem(int itemId, int count) override;
};

}  // namespace pelundo
