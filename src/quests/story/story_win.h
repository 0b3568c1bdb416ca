#pragma once

#include <string>

#include "app/view.h"
#include "app/window.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_chapter_info;
struct proto_goods_info;
struct proto_rig_num_info;
struct recv_get_chapter_info;

/// A level of the chapter map: a town to open, locked until the server and the story building allow it.
class ItemStoryList final : public View {
 public:
  void initData();
  void showInfo();
  void goBattle();

  Ref<proto_chapter_info> dataVo;
  int id = 0;
  int chapterId = 0;
  int position = 0;
  std::string name;
  std::string winInfo;
  std::string loseInfo;
  int starNum = 0;
  bool isOpen = false;
  bool isFinish = false;
  /// A fight of this level that is still running, else 0.
  int64_t battleId = 0;

 private:
  void onCreate() override;
};

/// The story campaign: chapters of levels on a map, in a normal and an elite mode, each chapter with a chest for
/// clearing every level. Fights go through the dispatch window; replays and running fights straight to the battle.
class StoryWin final : public Window<StoryWin> {
 public:
  void requestData(const ServerData& frame) override;
  void showEnemyInfo(ItemStoryList& level);

  int nowChapterId = 0;
  int userNowChapterId = 0;
  int needBuildLv = 0;
  int nowBuildLv = 0;

 private:
  void created() override;
  void started() override;
  void destroyed() override;

  void changeHard(bool isHard);
  void getStoryInfo(const recv_get_chapter_info& reply);
  void showChest(const recv_get_chapter_info& reply);
  void showLevels(const recv_get_chapter_info& reply, Node& map);
  void openBattleHeroWin();
  void showReplayBox();
  void lookReplay(int sort);
  void chooseAutoBattle();
  void showAutoBattle();
  void showChooseChapterBox();
  void chooseChapter(int chapterId);
  void getReward();
  void clearMap();

  Handle<Node> townPanel;
  Handle<ItemStoryList> nowItem;
  bool isFirstClick = true;
};

}  // namespace pelundo
