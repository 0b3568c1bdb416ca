/*
 * Runs the story map: a chapter's towns, its reward chest, the enemy and replay boxes and the
 * chapter chooser. Switching difficulty, choosing a chapter or a successful claim sends a chapter
 * request, and getStoryInfo redraws the window from the reply. Tapping a town either offers to
 * rejoin its running battle or opens the enemy box through showEnemyInfo, which sets nowItem; the
 * war and replay buttons then act on that level. The difficulty and the battle about to be entered
 * are kept in Common, outside the window.
 */
#include "quests/story/story_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "dispatch/item_enemy_list.h"
#include "platform/preferences.h"
#include "protocol/141_story.h"
#include "protocol/present.h"
#include "protocol/proto_chapter_info.h"
#include "protocol/proto_chapter_user_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_num_info.h"
#include "protocol/proto_user_info.h"
#include "tables/chapter_config.h"
#include "tables/chapter_level_config.h"
#include "texts/battle/scene.h"
#include "texts/modes/raid.h"
#include "texts/quests/story_win.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr int kStoryBuilding = 2;
// Chapters below this one are left out of the chooser.
constexpr int kFirstChosenChapter = 2;
// The highest chapter id that chooseChapter will request.
constexpr int kLastChapter = 10;
constexpr int kAutoBattleVip = 2;
/// The stars that a level can be won with.
constexpr int kMostStars = 3;
/// Replays of the fastest win, and of the win with the least power.
constexpr int kFastestReplay = 1;
constexpr int kWeakestReplay = 2;

// A stored 1 counts only while the player's VIP level is high enough, so the setting shows as off
// below that level without being erased.
bool isAutoBattleOn() {
  return platform::preferences().getInt(PrefsName::ofPlayer(PrefsName::StoryAutoBattle)) == 1 &&
         Common::userVo->vip_lv >= kAutoBattleVip;
}

// Fills in the battle state before the scene opens. openType is 1 when goBattle joins a running
// battle and 2 when lookReplay plays a recorded one.
void enterBattle(int64_t battleId, int openType) {
  Common::battleId = battleId;
  Common::openBattleType = openType;
  Common::battleTypeClient = BattleType::Story;
  openScene("Battle");
}

}  // namespace

// A town of the chapter map.

void ItemStoryList::onCreate() {
  onClick(node(), [this] { showInfo(); });
}

// Draws the town from its fields, so showLevels has to fill them all in first.
void ItemStoryList::initData() {
  setText("townName", name);
  setActive("doneImg", isFinish);
  setActive("starBox", isFinish);
  // With starNum 2, stars 1 and 2 light up and star 3 stays off.
  for (int star = 1; star <= kMostStars; ++star) setActive(concat("starBox/star", star, "/on"), starNum >= star);
  setActive("lockImg", !isOpen);
  // The battle marker is added only if the town has none and removed once no battle runs, so
  // repeated calls never stack markers.
  const Handle<Node> marker = node().find("ItemStoryWinBattleImg");
  if (battleId > 0 && !marker) addTemplate("ItemStoryWinBattleImg", node());
  if (battleId <= 0 && marker) marker->destroy();
}

// The order decides which message the player gets. A running battle comes before any lock. The
// building level is tested before isOpen, because a level that is too low also makes isOpen false,
// and the player should learn which building to raise.
void ItemStoryList::showInfo() {
  playButtonSound();
  if (battleId > 0) {
    IncClass::confirmWin(Inter(text::StoryFightRunning), Callback<>{this, [this] { goBattle(); }});
    return;
  }
  auto* window = StoryWin::Instance ? &*StoryWin::Instance : nullptr;
  if (!window) return;
  if (window->nowBuildLv < window->needBuildLv) return IncClass::tipBuildCondition(kStoryBuilding, window->needBuildLv);
  if (!isOpen) return IncClass::tipTextWin(Inter(text::StoryLevelLocked));
  window->showEnemyInfo(*this);
}

void ItemStoryList::goBattle() {
  playButtonSound();
  // Copied out first, because destroying the node can take this item with it. After that line
  // nothing here reads a member.
  const int64_t running = battleId;
  node().destroy();
  enterBattle(running, 1);
  if (StoryWin::Instance) (*StoryWin::Instance).closeWin();
}

// The window.

void StoryWin::created() {
  townPanel = get("cutBox/townPanel");
  onTap("AnchorTopLeft/closeBt", [this] {
    Common::battleTypeClient = 0;
    closeWin();
  });
  onClick("normalBt", [this] { changeHard(false); });
  onClick("hardBt", [this] { changeHard(true); });
  onTap("enemyBox/warBt", [this] { openBattleHeroWin(); });
  onTap("rewardBt", [this] { setActive("rewardBox", true); });
  onTap("rewardBox/getBt", [this] { getReward(); });
  onTap("enemyBox/chooseAutoBt", [this] { chooseAutoBattle(); });
  onTap("enemyBox/replayBt", [this] { showReplayBox(); });
  onTap("replayBox/playerInfoBox1/lookBt", [this] { lookReplay(kFastestReplay); });
  onTap("replayBox/playerInfoBox2/lookBt", [this] { lookReplay(kWeakestReplay); });
  onTap("chapterBt", [this] { showChooseChapterBox(); });
  // The lambda copies the pointer, which stays valid after the loop because it points to a string
  // literal.
  for (const char* button : {"enemyBox/closeBt", "replayBox/closeBt", "rewardBox/clickBox", "chapterBox/clickBox",
                             "rewardBox/closeBt", "chapterBox/closeBt"}) {
    onClick(button, [this, button] { IncClass::closeMiniWin(*get(button)); });
  }
}

void StoryWin::started() {
  showAutoBattle();
  for (const char* box :
       {"chapterBox", "enemyBox", "newChapterTip", "cutBox/townPanel/arrowCircle", "rewardBox", "replayBox"}) {
    setActive(box, false);
  }
  // Reopens in the difficulty last used. Either branch ends in changeHard, which sends the request
  // that fills the window.
  if (Common::battleStoryIsHard) {
    changeHard(true);
  } else {
    if (Common::isTipStoryHardButton) {
      // Cleared as it is used, so the hint at the hard button appears once.
      Common::isTipStoryHardButton = false;
      IncClass::buttonTip(*get("hardBt"));
    }
    changeHard(false);
  }
  clearMap();
}

// Empties the panel except for arrowCircle, which belongs to the window rather than to a chapter's
// map and is placed anew by showLevels.
void StoryWin::clearMap() {
  for (const Handle<Node>& child : townPanel->children()) {
    if (child->name() != "arrowCircle") child->destroy();
  }
}

// Switches the difficulty and requests its chapter. The click sound is skipped while isFirstClick
// is set; the first call clears it, so the call from started stays silent and later taps are
// heard.
void StoryWin::changeHard(bool isHard) {
  if (!isFirstClick) playButtonSound();
  isFirstClick = false;
  setOn("normalBt", !isHard);
  setOn("hardBt", isHard);
  Common::battleStoryIsHard = isHard;
  setActive("enemyBox/chooseAutoBt", isHard);
  // Which chapter appears is settled by the chapter_id in the reply, not by the 0 sent here.
  Net::send(send_get_chapter_info{.chapter_id = 0, .is_elite = isHard});
}

void StoryWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_chapter_info& reply) { getStoryInfo(reply); },
      [](const recv_receive_chapter& reply) {
        if (reply.result == 0) {
          // Asking again after a claim brings the chest and the map up to date.
          Net::send(send_get_chapter_info{.chapter_id = 0, .is_elite = Common::battleStoryIsHard});
        } else {
          IncClass::getBackResult(reply.result);
        }
      });
}

void StoryWin::getStoryInfo(const recv_get_chapter_info& reply) {
  // Both building levels must be stored before showLevels runs, since it decides from them which
  // towns are open.
  needBuildLv = reply.limit_build_lv;
  nowBuildLv = reply.build_lv;
  Common::battleStoryIsHard = reply.is_elite;
  showChest(reply);

  clearMap();
  nowChapterId = reply.chapter_id;
  userNowChapterId = reply.now_chapter_id;
  setText("chapterBt/sortNameLab", chapter_config::GetObj(reply.chapter_id)->Name());
  const std::string mapName = concat("townBox", reply.chapter_id);
  // A chapter without a map template shows the new-chapter tip and draws no towns. The chest and
  // the chapter name have been set by then.
  if (!templates::exists(mapName)) {
    setActive("newChapterTip", true);
    return;
  }
  setActive("newChapterTip", false);
  // Stays hidden unless showLevels finds an open level that is not yet won.
  setActive("cutBox/townPanel/arrowCircle", false);
  const Handle<Node> map = addTemplate(mapName, townPanel);
  // Puts the map ahead of arrowCircle among the panel's children.
  map->setSiblingIndex(0);
  showLevels(reply, *map);
}

void StoryWin::showChest(const recv_get_chapter_info& reply) {
  const Handle<Node> goodsList = get("rewardBox/goodsListBox/goodsListGridBox/goodsList");
  goodsList->destroyChildren();
  // Rewards and levels that the lists hold absent are left out; a level's town goes by its own position.
  const auto rewards = present(reply.goods_list);
  for (const auto& goods : rewards) addRow<ItemGoods>(goodsList, goods);
  // The first rig among the rewards replaces the general chest picture with its own large one.
  const auto ship = rewards.find([](const auto& goods) { return goods->goods_sort_id == GoodsSort::Rig; });
  setActive("rewardBox/bigImg", !ship);
  setActive("rewardBox/bigRigImg", static_cast<bool>(ship));
  if (ship) setSprite("rewardBox/bigRigImg", IncClass::getGoodsVo(ship)->bigPic);
  setActive("rewardBt", !reply.is_receive);
}

void StoryWin::showLevels(const recv_get_chapter_info& reply, Node& map) {
  bool isAllCleared = true;
  for (const auto& level : present(reply.level_list)) {
    // Counted before the town is looked up, so a level that has no town on the map still holds
    // back the chest until it is won.
    isAllCleared = isAllCleared && level->star_num > 0;
    // A level whose town the map lacks is left out; the others are drawn.
    const Handle<Node> town = map.find(concat("town_", level->position));
    if (!town) continue;
    const auto row = chapter_level_config::GetObj(level->id);
    const auto item = town->ensure<ItemStoryList>();
    item->dataVo = level;
    item->id = level->id;
    item->chapterId = reply.chapter_id;
    item->position = level->position;
    item->name = row->Name();
    item->winInfo = row->WinInfo();
    item->loseInfo = row->LossInfo();
    item->starNum = level->star_num;
    // The server's flag is not enough: the building must also have reached the required level.
    item->isOpen = level->is_open && nowBuildLv >= needBuildLv;
    item->isFinish = level->star_num > 0;
    // The reply names one running battle, and battle_tool tells which level it belongs to. Other
    // towns get 0, which initData and showInfo take as no battle.
    const bool isRunning = reply.battle_id > 0 && item->isOpen && reply.battle_tool == level->id;
    item->battleId = isRunning ? reply.battle_id : 0;
    item->initData();
    // Points the arrow at a level that can be fought next. If several qualify, the last in the
    // list wins. The town's position is relative to the map, so the map's own position is added to
    // place the arrow in the panel.
    if (item->isOpen && !item->isFinish) {
      const Handle<Node> arrow = get("cutBox/townPanel/arrowCircle");
      arrow->setPosition(map.position() + town->position());
      arrow->setActive(true);
    }
  }
  get<Button>("rewardBox/getBt")->setEnabled(isAllCleared);
  setActive("rewardBox/getBt/getEffImg", isAllCleared);
  setText("rewardBox/getBt/btNameLab", Inter(isAllCleared ? text::MailTakeGoods : text::GoalNotReached));
  setActive("rewardBt/effImg", isAllCleared);
}

// Fills the enemy box for the tapped level and remembers it in nowItem, without which the war and
// replay buttons do nothing.
void StoryWin::showEnemyInfo(ItemStoryList& level) {
  nowItem = Handle<ItemStoryList>(&level);
  if (!IncClass::checkBuildIsUnlock(kStoryBuilding)) return;
  if (nowBuildLv < needBuildLv) return IncClass::tipBuildCondition(kStoryBuilding, needBuildLv);
  setActive("enemyBox", true);
  // Replays are offered from the second chapter on.
  setActive("enemyBox/replayBt", nowChapterId > 1);
  setActive("enemyBox/isFinishTip", level.isFinish);
  setText("enemyBox/townName", level.name);
  setText("enemyBox/winCondition", level.winInfo);
  setText("enemyBox/loseCondition", level.loseInfo);
  Common::storyName = level.name;
  Common::storyWinInfo = level.winInfo;
  Common::storyLoseInfo = level.loseInfo;

  // Enemy ships and rewards that the level holds absent are left out.
  const Handle<Node> enemies = get("enemyBox/storyEnemyListBox/storyEnemyListGridBox/storyEnemyList");
  enemies->destroyChildren();
  for (const auto& ships : present(level.dataVo->hero_list)) addRow<ItemEnemyList>(enemies, ships, true);
  const Handle<Node> goodsList = get("enemyBox/goodsList");
  goodsList->destroyChildren();
  for (const auto& goods : present(level.dataVo->goods_list)) {
    const auto icon = addRow<ItemGoods>(goodsList, goods);
    // Rewards of a level already won carry a mark on their icons.
    if (level.isFinish) addTemplate("ItemStoryWinGoodsGet", icon->node());
  }
}

void StoryWin::openBattleHeroWin() {
  if (!nowItem) return;
  setActive("enemyBox", false);
  // Both ids hold the same value, since showLevels copies the level's id into the item.
  Common::battleStoryLevelId = nowItem->dataVo->id;
  Common::battleStoryId = nowItem->id;
  Common::battleTypeClient = BattleType::Story;
  openWindow(WinName::WarWin);
}

void StoryWin::showReplayBox() {
  if (!nowItem) return;
  setActive("replayBox", true);
  // Both boxes first go back to their empty look, so nothing from the previously shown level
  // remains where this one has no record.
  for (const int box : {kFastestReplay, kWeakestReplay}) {
    const std::string path = concat("replayBox/playerInfoBox", box, "/");
    for (const char* part : {"headImg", "nameLab", "lookBt", box == kFastestReplay ? "timeLab" : "powerLab"}) {
      setActive(concat(path, part), false);
    }
    setActive(concat(path, "noTipsImg"), true);
  }
  // Records that the level holds absent are left out.
  for (const auto& record : present(nowItem->dataVo->record_user_list)) {
    // A record's sort doubles as the number of its box, so other sorts have nowhere to go. Sort 1
    // shows its value as a time and sort 2 as a power.
    if (record->sort != kFastestReplay && record->sort != kWeakestReplay) continue;
    const std::string path = concat("replayBox/playerInfoBox", record->sort, "/");
    const std::string valuePath = concat(path, record->sort == kFastestReplay ? "timeLab" : "powerLab");
    setSprite(concat(path, "headImg"), record->user_pic);
    setText(concat(path, "nameLab"), IncClass::getUserName(record->short_user_name));
    setText(valuePath, record->sort == kFastestReplay ? IncClass::secondToTime(record->value)
                                                      : IncClass::showGrouped(record->value));
    for (const std::string& part :
         {concat(path, "headImg"), concat(path, "nameLab"), concat(path, "lookBt"), valuePath}) {
      setActive(part, true);
    }
    setActive(concat(path, "noTipsImg"), false);
  }
}

void StoryWin::lookReplay(int sort) {
  if (!nowItem) return;
  const auto record =
      present(nowItem->dataVo->record_user_list).find([sort](const auto& each) { return each->sort == sort; });
  // Without a record of this sort the tap does nothing, and the battle state stays as it was.
  if (!record) return;
  Common::battleStoryLevelId = nowItem->dataVo->id;
  enterBattle(record->battle_id, 2);
}

void StoryWin::showAutoBattle() { setOn("enemyBox/chooseAutoBt", isAutoBattleOn()); }

void StoryWin::chooseAutoBattle() {
  if (Common::userVo->vip_lv < kAutoBattleVip) {
    return IncClass::tipTextWin(Inter(text::LeavingNeedsVip, IncClass::getVipTitle(kAutoBattleVip)));
  }
  const std::string key = PrefsName::ofPlayer(PrefsName::StoryAutoBattle);
  // Stores the opposite of what the button shows: on writes 0, off writes 1. showAutoBattle then
  // redraws it from the stored value, so the button reflects what was saved.
  platform::preferences().setInt(key, isOn("enemyBox/chooseAutoBt") ? 0 : 1);
  showAutoBattle();
}

void StoryWin::showChooseChapterBox() {
  // The list is judged by values that getStoryInfo takes from the reply; while the chapter is 0
  // the box stays closed.
  if (nowChapterId == 0) return;
  setActive("chapterBox", true);
  const Handle<Node> list = get("chapterBox/chapterSortBox/chapterSortGridBox/chapterSortList");
  list->destroyChildren();
  for (const auto& chapter : chapter_config::GetList()) {
    if (chapter->Id < kFirstChosenChapter) continue;
    const Handle<Node> row = addTemplate("ItemStoryWinChapterSortBt", list);
    row->get<Label>("chapterSortNameLab")->setText(chapter->Name());
    // Normal and hard mode each have their own required building level.
    const int needLv = Common::battleStoryIsHard ? chapter->Elite_Limit_Build_Lv : chapter->Limit_Build_Lv;
    // Both conditions must hold. A player who has reached chapter 4 can pick 2 to 4 if the
    // building level suffices, while 5 stays locked.
    const bool isOpen = nowBuildLv >= needLv && userNowChapterId >= chapter->Id;
    row->get<Button>()->setEnabled(isOpen);
    row->get("lockImg")->setActive(!isOpen);
    // Copied by value, because the lambda runs long after the loop variable is gone.
    const int id = chapter->Id;
    onTap(*row, [this, id] { chooseChapter(id); });
  }
}

// Requests the chapter in the current difficulty, with the id held between 0 and 10: 12 is sent as
// 10.
void StoryWin::chooseChapter(int chapterId) {
  setActive("chapterBox", false);
  Net::send(send_get_chapter_info{.chapter_id = std::clamp(chapterId, 0, kLastChapter),
                                  .is_elite = Common::battleStoryIsHard});
}

// Closes the box without waiting; requestData handles the answer, reloading on success and showing
// the reason on refusal.
void StoryWin::getReward() {
  Net::send(send_receive_chapter{.chapter_id = nowChapterId, .is_elite = Common::battleStoryIsHard});
  setActive("rewardBox", false);
}

// Drops a hint that was never shown, as happens when the window opened straight in hard mode.
void StoryWin::destroyed() { Common::isTipStoryHardButton = false; }

}  // namespace pelundo
