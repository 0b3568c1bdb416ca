/*
 * Turns server records into what a building shows, and keeps that moving between records. Both
 * initData overloads copy the record's fields first and then call show, which places the node,
 * picks picture and lock, and restarts the repair and the job from the copied fields. While a job
 * runs, countDown lowers nowTime once a second and asks the server about the building when it
 * reaches 0. clearData goes the other way: it resets those fields and stops what ran on them.
 */
#include "base/build.h"

#include <algorithm>

#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/names/base.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "base/build_rules.h"
#include "base/windows/speed_up_wins.h"
#include "engine/tween.h"
#include "protocol/103_buildings.h"
#include "protocol/170_guild_help.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/build_config.h"
#include "tables/build_posi_config.h"
#include "tables/build_sort_config.h"
#include "tables/build_up_config.h"
#include "texts/app/units.h"
#include "texts/base/base.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr char kEmptySlotPicture[] = "FortressImg0";
constexpr char kCountdownTask[] = "countdown";
constexpr char kRepairTimer[] = "repair";
/// Pending for a second after the server was asked whether a job is over.
constexpr char kAskedTimer[] = "asked";
constexpr float kPulseAlpha = 0.5F;
constexpr float kPulseSeconds = 0.5F;
constexpr float kShortestRepairStep = 0.001F;
/// The countdown of a running upgrade stands above its building's picture, its middle at least this far above the top
/// of what the picture draws, and the buttons that hang beneath it over no more than the picture's top third, clear of
/// its middle.
constexpr float kCountdownAbove = 24;
constexpr float kButtonsReach = 1.0F / 3;

}  // namespace

Build::Build(int buildId, int buildSortId) {
  this->buildId = buildId;
  this->buildSortId = buildSortId;
}

void Build::onCreate() {
  buildBt = get<Button>("buildBt");
  // A level's new picture may lie on a page whose pixels were let go once the base's pictures were cut from it: the
  // building stands as it was while they are read again, rather than vanish.
  buildBt->sprite()->holdsPictureUntilReady = true;
  hpBarImg = get("hpBarImg");
  lvUpBox = get("lvUpBox");
  // Across, the countdown stands where the layout sets it; the keeping clear of the HUD moves it aside from there.
  countdownHome = lvUpBox->position();
  pickUpBox = find("pickUpBox");
  unlockBt = find<Button>("unlockBt");

  onTap("lvUpBox/leagueHelpBt", [this] { askForHelp(); });
  onTap("lvUpBox/buildQuickUpBt", [this] {
    select();
    BuildingSpeedUpWin::open(*this);
  });
  onTap("hpBarImg/speedUpBt", [this] {
    select();
    openWindow(WinName::RepairSpeedUpWin);
  });
  if (!unlockBt) return;
  onTap(unlockBt->node(), [this] { Net::send(send_build_up{.build_id = buildId}); });
  onTap("lockBt", [this] { IncClass::checkBuildIsUnlock(buildId); });
}

void Build::initData(const Ref<proto_build_info>& record) {
  takeRecord(record);
  if (!record->posi_list.empty()) takePlace(*record->posi_list.front());
  missionId = record->mission_id;
  nowTime = record->need_time;
  needTime = record->next_need_time;
  needGameMoney = record->need_game_money;
  isHelpPush = record->is_help_push;

  const auto row = build_config::GetObj(record->build_id);
  show(Vec2(row->X, row->Y));
  startOutput();
}

// buildPosiConfigVo is read here, so the slot must have been given its table row by clearData
// before. place.last_time counts as job time only while a mission runs; takePlace stores the same
// number as repair time, which startRepair drops at full health.
void Build::initData(const Ref<proto_build_info>& kind, const proto_build_posi_info& place) {
  takeRecord(kind);
  takePlace(place);
  missionId = place.mission_id;
  nowTime = missionId > 0 ? place.last_time : 0;
  needTime = kind->make_time;
  isHelpPush = place.is_help_push;
  show(Vec2(buildPosiConfigVo->X, buildPosiConfigVo->Y));
}

void Build::takeRecord(const Ref<proto_build_info>& record) {
  dataVo = record;
  id = record->id;
  buildId = record->build_id;
  lv = record->lv;
  maxHp = record->max_hp;
}

void Build::takePlace(const proto_build_posi_info& from) {
  position = from.id;
  nowHp = from.now_hp;
  repairTimeNum = static_cast<float>(from.last_time);
  place = Vec2(from.x, from.y);
}

void Build::clearData(RowRef<build_posi_config> slot) {
  buildPosiConfigVo = slot;
  position = slot->Id;
  node().setPosition(Vec2(slot->X, slot->Y));
  clearData();
}

// dataVo is null afterwards, so this cannot go through show. With nowHp and maxHp both 0,
// startRepair cancels its timer, zeroes repairTimeNum and hides the bar.
void Build::clearData() {
  dataVo = nullptr;
  equipGoodsVo = nullptr;
  missionId = nowTime = nowHp = maxHp = 0;
  setText("buildName", "");
  setActive("buildName", false);
  setPicture(kEmptySlotPicture);
  showRange(false);
  startRepair();
  buildLvOver();
}

void Build::show(Vec2 home) {
  node().setPosition(place == Vec2{0} ? home : place);
  // The kind's name is only the default: showPicture replaces it with the equipment's name for an
  // armed tower, so the label is written after both.
  buildName = build_sort_config::GetObj(dataVo->build_sort_id)->Name();
  showPicture();
  showLock();
  startRepair();
  if (missionId > 0) {
    buildLvUp();
  } else {
    buildLvOver();
  }
  const bool hasLevel = lv > 0 && !BuildSort::isModeEntry(buildSortId);
  setText("buildName", hasLevel ? Inter(text::NameAndLevelTag, buildName, lv) : buildName);
  setActive("buildName", true);
}

void Build::showPicture() {
  if (isTower()) {
    const auto& equipment = dataVo->equip_id_list;
    equipGoodsVo = equipment.empty() ? nullptr : IncClass::getGoodsVo(GoodsSort::Equip, equipment.front());
    if (equipGoodsVo) buildName = equipGoodsVo->name;
    setPicture(equipGoodsVo ? equipGoodsVo->bigPic : kEmptySlotPicture);
  } else if (const auto level = findBuildLevel(dataVo->build_sort_id, lv)) {
    setPicture(level->Pic);
  } else if (lv > 0) {
    logWarning("Buildings of kind {} have no level {}", dataVo->build_sort_id, lv);
  }
  if (id == 0 || id == -1) buildBt->setNormalSprite("");
}

void Build::setPicture(std::string_view name) {
  buildBt->setNormalSprite(name);
  buildBt->sprite()->useNativeSize();
  const Node& image = buildBt->node();
  // Measured only after the new sprite and its native size are set, or the countdown would be
  // placed by the old picture.
  const Rect drawn = buildBt->sprite()->drawnBox();
  const float top = image.position().y + drawn.max.y * image.scale().y;
  const Handle<Node> button = lvUpBox->get("buildQuickUpBt");
  const float hanging = -(button->position().y + button->box().min.y);
  // At a scale of 1, buttons reaching 60 below the box and a picture 90 high give 60 - 30 = 30,
  // which beats 24. With a height of 150 it is 60 - 50 = 10, so 24 holds.
  const float above = std::max(kCountdownAbove, hanging - drawn.height() * image.scale().y * kButtonsReach);
  countdownHome.y = top + above;
  lvUpBox->setPosition(countdownHome);
}

const std::string& Build::picture() const { return buildBt->normalSprite(); }

void Build::showLock() {
  if (BuildSort::isModeEntry(buildSortId)) return;
  // An empty slot keeps its picture, which is the way to build there.
  buildBt->setActive(lv > 0 || isTower());
  if (!unlockBt) return;
  get("redPoint")->setAlpha(lv > 0 ? 1 : 0);
  // A negative id offers the unlock button, level 0 with an id of 0 or more shows the lock, and a
  // running job hides both.
  unlockBt->setActive(id < 0 && missionId < 1);
  setActive("lockBt", lv == 0 && id >= 0 && missionId < 1);
}

void Build::showRange(bool isShown) {
  // equipGoodsVo is tested before dataVo is read: clearData empties both, and showPicture sets the
  // equipment only from a record.
  if (!isShown || !equipGoodsVo || !dataVo->now_equip_info) {
    if (rangeImg) rangeImg->destroy();
    return;
  }
  if (!rangeImg) rangeImg = addTemplate("ItemBattleMapAtkRange", node());
  rangeImg->depth = -1;
  // atk_range is a radius, so a range of 150 gives a square of 300.
  rangeImg->setSize(Vec2{2.0F * static_cast<float>(dataVo->now_equip_info->atk_range)});
}

void Build::select() {
  if (auto* city = opened<ICityWin>()) city->hideBuildButtonList();
  Common::nowBuild = this;
}

// The job

void Build::startJob(const recv_build_up& reply) {
  // In the record, need_time is the time left, as initData reads it. A new job has all its time
  // left, so nowTime equals needTime and the progress is 0. The record must already be there, as
  // it is written through dataVo.
  dataVo->mission_id = missionId = reply.mission_id;
  dataVo->need_time = needTime = nowTime = reply.time;
  isHelpPush = reply.is_help_push;
  showLock();
  buildLvUp();
}

void Build::buildLvUp() {
  Node& image = buildBt->node();
  image.setAlpha(1);
  tween::fade(image, kPulseAlpha, kPulseSeconds, {.repeat = Repeat::BackAndForth});
  if (needTime <= 0) return;
  // Only one countdown may run, as a second one would take nowTime down twice as fast.
  stopTask(kCountdownTask);
  launch(kCountdownTask, countDown());
}

void Build::buildLvOver() {
  stopTask(kCountdownTask);
  lvUpBox->setActive(false);
  tween::stop(buildBt->node(), TweenKind::Alpha);
  buildBt->node().setAlpha(1);
}

Task Build::countDown() {
  while (nowTime > 0) {
    // The second is taken off before it is shown, so a job of 10 seconds opens with 9 and a
    // progress of 0.1.
    --nowTime;
    lvUpBox->setActive(true);
    setActive("lvUpBox/leagueHelpBt", !isHelpPush && Common::userVo->short_guild_info->guild_id > 0);
    setText("lvUpBox/lvUpTime", IncClass::secondToTime(nowTime));
    setFill("lvUpBox/lvUpPro", jobProgress());
    co_await waitSeconds(1);
  }
  lvUpBox->setActive(false);

  // A server whose clock lags answers with the same job, which ends here again at once.
  while (isTimerPending(kAskedTimer)) co_await nextFrame();
  // The timer does nothing when it fires. Its being pending is what holds the next request back,
  // so a building asks about once a second at most.
  after(kAskedTimer, 1, [] {});
  Net::send(send_build_ref{.user_build_id = id});
}

void Build::askForHelp() {
  Net::send(send_send_build_help{.mission_id = missionId});
  // Set without waiting for a reply, or the next tick of countDown would show the button again.
  isHelpPush = true;
  setActive("lvUpBox/leagueHelpBt", false);
  IncClass::tipTextWin(text::BuildHelpAsked);
}

// The repair

void Build::startRepair() {
  cancelTimer(kRepairTimer);
  if (nowHp >= maxHp) repairTimeNum = 0;
  if (repairTimeNum > 0) {
    // Spreads the time left over the missing points: 60 seconds for 20 points is one point every 3
    // seconds. The time was zeroed above at full health, so the divisor here is at least 1. One
    // second for 5000 points would be 0.0002, which is raised to 0.001.
    const float repairTimeNumPer = std::max(ratio(repairTimeNum, 1.0 * maxHp - nowHp), kShortestRepairStep);
    every(kRepairTimer, 0, repairTimeNumPer, [this, repairTimeNumPer] { repairOnePoint(repairTimeNumPer); });
  }
  showHp();
}

void Build::repairOnePoint(float seconds) {
  ++nowHp;
  repairTimeNum -= seconds;
  if (nowHp >= maxHp) {
    repairTimeNum = 0;
    cancelTimer(kRepairTimer);
  }
  showHp();
}

void Build::showHp() {
  hpBarImg->setActive(nowHp < maxHp);
  hpBarImg->component<Sprite>()->setFill(ratio(nowHp, maxHp));
}

}  // namespace pelundo
