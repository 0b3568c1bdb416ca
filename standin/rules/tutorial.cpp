// The tutorial and story talk. The server keeps the player's place in the tutorial, so that a second login goes on
// where the first left; once the first tutorial has ended on the map, the one of the base follows.

#include "protocol/129_tutorial.h"
#include "protocol/143_talk.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "tables/new_guide_config.h"
#include "tables/story_config.h"

namespace pelundo::standin {
namespace {

constexpr int kMapTutorial = 1;
constexpr int kBaseTutorial = 2;
/// The last words of the map's tutorial stay this long before the base's begins: as long as they stand by themselves
/// once the map is back from the battle, which they are told on leaving.
constexpr double kSecondsBetweenTutorials = 12;

void storeProgress(Game& game, int step, int group) {
  Player& player = game.player();
  player.user.new_step = step;
  player.user.new_step_sortid = group;
  // The client moves its own progress on as it shows a row; a push of the stored one would only set it back.
  player.markAllSent();
}

/// Each row shown is told; the last one of the map's tutorial starts the base's.
void rowShown(Game& game, const send_now_new_guide& request) {
  const auto row = new_guide_config::findFirst(
      [&](const auto& each) { return each.NewGuideSortId == request.step_sort && each.Step == request.step; });
  const bool isLast = row && row->NextStep == 0;
  // A group whose last row has been shown is over: a later login finds no tutorial, not those last words again.
  if (isLast) {
    storeProgress(game, 0, 0);
  } else {
    storeProgress(game, request.step, request.step_sort);
  }
  game.send(recv_now_new_guide{
      .next_step = static_cast<int>(row ? row->NextStep : 0), .now_step = request.step, .sort = request.step_sort});
  if (!isLast || request.step_sort != kMapTutorial) return;
  storeProgress(game, 1, kBaseTutorial);
  game.jobs.after(kSecondsBetweenTutorials,
                  [&game] { game.send(recv_send_step{.new_step = 1, .new_step_sort_id = kBaseTutorial}); });
}

/// Hands out a story group's lines one at a time: the reply names the line after the one asked for.
void storyLine(Game& game, const send_story_lib_now_new_guide& request) {
  const auto line = story_config::findFirst(
      [&](const auto& each) { return each.SortId == request.step_sort && each.Step == request.step; });
  if (!line) return game.send(recv_story_lib_now_new_guide{.step_sort = request.step_sort});
  game.send(recv_story_lib_now_new_guide{.next_step = line->NextStep,
                                         .step_sort = request.step_sort,
                                         .army_id = line->ArmyId,
                                         .task_id = line->NextStep == 0 ? line->Task_Id : 0});
}

const Rules kRules{rowShown, storyLine};

}  // namespace
}  // namespace pelundo::standin
