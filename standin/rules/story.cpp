// The story campaign: three chapters of levels in a normal and an elite mode, their stars, replays and chests. A
// level's fight is a skirmish that gives it three stars and opens the level after it.

#include <map>

#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/141_story.h"
#include "protocol/200_main.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/chapter_config.h"
#include "tables/chapter_level_config.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// Builds each chapter on first use and keeps it, one per chapter and mode, in the game's Campaign
// state. The three handlers get chapters through chapterOf and share the stored object, so the
// stars and open levels that fight writes and the claim that openChest marks appear the next time
// sendChapter sends that chapter. Progress runs level by level: a won fight opens the next level
// in the list, and the last level of a chapter raises the reached chapter of that mode and opens
// the first level of the next. Callers check chapter numbers before asking for a chapter, as the
// table lookup relies on it.
constexpr int kChapters = 3;
// A level id is its chapter times this plus its position: 203 / 100 gives chapter 2 and 203 % 100
// gives position 3.
constexpr int kLevelsPerChapter = 100;
constexpr int kStoryBuildingLv = 5;
constexpr int kFullStars = 3;
/// Fights of the campaign have ids from here, by level.
constexpr std::int64_t kStoryBattles = 970000;
/// The fights whose replays the levels keep.
constexpr std::int64_t kReplayBattle = 880001;

using Chapter = Ref<recv_get_chapter_info>;

// Chapters are keyed by number and elite flag, so the two modes never share stars or chests.
struct Campaign {
  std::map<std::pair<int, bool>, Chapter> chapters;
  // The highest chapter open in each mode at the start. makeChapter reads these defaults too, so a
  // change here also moves which first levels start open.
  std::map<bool, int> reached{{false, 2}, {true, 1}};
};

// Strength grows with position and chapter, in whole numbers. Level 203 has strength 3 + 2 = 5,
// which gives 4 and 2 rigs in the first two groups and rank 2 for the single rig of the third.
List<Ref<proto_rig_num_info>> enemiesOf(int levelId) {
  const int strength = levelId % kLevelsPerChapter + levelId / kLevelsPerChapter;
  return {makeRef(proto_rig_num_info{.num = 2 + strength / 2, .rig_id = 5101, .rig_rank = 1}),
          makeRef(proto_rig_num_info{.num = 1 + strength / 3, .rig_id = 5202, .rig_rank = 2}),
          makeRef(proto_rig_num_info{.num = 1, .rig_id = 5303, .rig_rank = static_cast<int8_t>(1 + strength / 4)})};
}

// Both values depend only on the position, so levels 103 and 203 show the same 165 and 8900.
List<Ref<proto_chapter_user_info>> replaysOf(int levelId) {
  const auto player = [](const char* name) {
    return makeRef(proto_short_user_name{.is_no_key = true, .stored_user_name = name, .stored_user_nickname = name});
  };
  return {makeRef(proto_chapter_user_info{.user_id = 20001,
                                          .short_user_name = player("Vega"),
                                          .user_pic = "10002",
                                          .user_lv = 31,
                                          .sort = 1,
                                          .value = 90 + levelId % 100 * 25,
                                          .battle_id = kReplayBattle}),
          makeRef(proto_chapter_user_info{.user_id = 20002,
                                          .short_user_name = player("Orrin"),
                                          .user_pic = "10003",
                                          .user_lv = 24,
                                          .sort = 2,
                                          .value = 6200 + levelId % 100 * 900,
                                          .battle_id = kReplayBattle})};
}

/// The player has cleared the first chapter and all but the last level of the second; in the elite mode nothing yet.
int starsAtStart(int levelId, bool isElite) {
  if (isElite) return 0;
  if (levelId < 200) return levelId == 103 ? 2 : kFullStars;
  // In the second chapter 201, 202 and 204 get three stars and 203 two. Ids from 205 on have none,
  // which covers the third chapter as well.
  if (levelId == 203) return 2;
  return levelId < 205 ? kFullStars : 0;
}

Chapter makeChapter(int chapterId, bool isElite) {
  // The row is used without a check, so chapterId must lie between 1 and kChapters.
  const auto row = chapter_config::GetObj(chapterId);
  auto chapter =
      makeRef(recv_get_chapter_info{.chapter_id = chapterId,
                                    .goods_list = {makeGoods(GoodsSort::Money, 0, 100 * chapterId),
                                                   makeGoods(GoodsSort::Metal, 0, 50000 * chapterId)},
                                    .limit_build_lv = isElite ? row->Elite_Limit_Build_Lv : row->Limit_Build_Lv,
                                    .build_lv = kStoryBuildingLv,
                                    .is_elite = isElite});
  if (chapterId == 2) chapter->goods_list.push_back(makeGoods(GoodsSort::Rig, 401, 1));
  // Starts true because the first level has none before it. After that it carries whether the
  // preceding row has stars, so the table must list a chapter's levels in playing order. In normal
  // mode 205 starts open although it has no stars, because 204 has them.
  bool isBeforeCleared = true;
  for (const auto& level : chapter_level_config::GetList()) {
    if (level->Id / kLevelsPerChapter != chapterId) continue;
    const int stars = starsAtStart(level->Id, isElite);
    // Whether a level is open is measured against a fresh Campaign, not the player's progress.
    // Later openings come from fight, which sets is_open itself.
    chapter->level_list.push_back(makeRef(proto_chapter_info{
        .id = level->Id,
        .hero_list = enemiesOf(level->Id),
        .position = static_cast<int8_t>(level->Id % kLevelsPerChapter),
        .star_num = static_cast<int8_t>(stars),
        .goods_list = {makeGoods(GoodsSort::GameMoney, 0, 8000 * chapterId), makeGoods(GoodsSort::Metal, 0, 6000)},
        .is_open = isBeforeCleared && chapterId <= Campaign{}.reached[isElite],
        .record_user_list = replaysOf(level->Id)}));
    isBeforeCleared = stars > 0;
  }
  return chapter;
}

Chapter chapterOf(Game& game, int chapterId, bool isElite) {
  auto& campaign = game.state<Campaign>();
  // Indexing the map adds an empty entry for a new key, and the next line fills it.
  Chapter& chapter = campaign.chapters[{chapterId, isElite}];
  if (!chapter) chapter = makeChapter(chapterId, isElite);
  // Written on every call, because reached can rise after the chapter was built.
  chapter->now_chapter_id = campaign.reached[isElite];
  return chapter;
}

void sendChapter(Game& game, const send_get_chapter_info& request) {
  const int reached = game.state<Campaign>().reached[request.is_elite];
  // Zero asks for the chapter reached in that mode. Numbers past the last one all become 4, so a
  // request for 9 gets the same answer as one for 4.
  const int chapterId = request.chapter_id == 0 ? reached : std::min(request.chapter_id, kChapters + 1);
  if (chapterId > kChapters) {
    // A chapter that is still being written: no levels, and no map to draw.
    return game.send(recv_get_chapter_info{
        .chapter_id = chapterId, .now_chapter_id = reached, .is_receive = true, .is_elite = request.is_elite});
  }
  game.send(*chapterOf(game, chapterId, request.is_elite));
}

void openChest(Game& game, const send_receive_chapter& request) {
  // Checked before chapterOf, which would otherwise build and store a chapter for a number without
  // a row.
  if (request.chapter_id < 1 || request.chapter_id > kChapters) {
    return game.send(recv_receive_chapter{.result = text::ChapterNotCleared});
  }
  const Chapter chapter = chapterOf(game, request.chapter_id, request.is_elite);
  if (chapter->is_receive) return game.send(recv_receive_chapter{.result = text::TaskAlreadyClaimed});
  // One star on each level is enough. Chapter 1 in normal mode therefore passes from the start,
  // while in elite mode every level has to be fought first.
  if (chapter->level_list.any([](const auto& level) { return level->star_num == 0; })) {
    return game.send(recv_receive_chapter{.result = text::ChapterNotCleared});
  }
  // Set on the stored chapter, so a second request stops at the claim check above and pays
  // nothing.
  chapter->is_receive = true;
  game.player().gain(chapter->goods_list, log_type_config_lib::Chapter);
  game.send(recv_receive_chapter{});
}

/// The fight is won with full stars, and the next level, or the next chapter, opens.
void fight(Game& game, const send_team_atk_chapte& request) {
  // The request carries the level id in one2 and the mode in one3, where anything but zero means
  // elite.
  const int levelId = static_cast<int>(request.atk_info->one2);
  const bool isElite = request.atk_info->one3 != 0;
  const int chapterId = levelId / kLevelsPerChapter;
  if (chapterId < 1 || chapterId > kChapters) return game.send(recv_team_atk_chapte{.result = text::TaskNotFinished});
  const Chapter chapter = chapterOf(game, chapterId, isElite);
  // An id can fall in a valid chapter and still have no level; the index is then negative and the
  // fight is refused like that of a closed level.
  const int index = chapter->level_list.findIndex([&](const auto& level) { return level->id == levelId; });
  if (index < 0 || !chapter->level_list[index]->is_open) {
    return game.send(recv_team_atk_chapte{.result = text::TaskNotFinished});
  }
  chapter->level_list[index]->star_num = kFullStars;
  // The next level is the next list entry, not the id plus one, so gaps in the ids do no harm.
  if (index + 1 < chapter->level_list.size()) {
    chapter->level_list[index + 1]->is_open = true;
  } else if (chapterId < kChapters) {
    int& reached = game.state<Campaign>().reached[isElite];
    // Fighting the last level of chapter 1 again must not pull progress back from 3 to 2, hence
    // the maximum.
    reached = std::max(reached, chapterId + 1);
    // The next chapter may be built only at this point, with its first level closed by the
    // starting progress, so that level is opened explicitly.
    chapterOf(game, chapterId + 1, isElite)->level_list.front()->is_open = true;
  }
  game.send(recv_team_atk_chapte{});
  game.send(recv_battle_id{kStoryBattles + levelId});
}

const Rules kRules{sendChapter, openChest, fight};

}  // namespace
}  // namespace pelundo::standin
