/*
 * Puts up a portrait with a line of talk, either one text that a caller hands in or a dialogue
 * that the server feeds line by line. Common::talkStep above 0 marks a dialogue: started asks for
 * a line, the reply stores the next step, draws the line and starts a countdown, and the
 * countdown's end or a tap calls closeWin. While a step remains, mayClose refuses the close and
 * asks for the next line instead. Once a reply has brought step 0, the next close goes through,
 * and closing sends what the dialogue left behind.
 */
#include "quests/story/talk_win.h"

#include "app/constants/platform.h"
#include "app/contracts/battle.h"
#include "app/openers.h"
#include "app/sound.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/player.h"
#include "engine/resources.h"
#include "protocol/143_talk.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/story_config.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr char kDefaultPortrait[] = "npc0";
constexpr char kPortraitPath[] = "AnchorBottomLeft/talkNpc";
constexpr char kLinePath[] = "AnchorBottomRight/talkInfo";
constexpr char kCountdown[] = "countdown";
constexpr char kUnlock[] = "unlock";
/// A line shows for seven seconds: the count starts at 8 and its first tick comes at once.
constexpr int kLineSeconds = 8;
/// A line that the server has not sent by then will not come; a tap may ask again.
constexpr float kReplySeconds = 5;

}  // namespace

void TalkWin::created() {
  onClick("AnchorCenter/clickBox", [this] {
    playButtonSound();
    closeWin();
  });
}

void TalkWin::started() {
  if (Common::talkStep <= 0) return;
  setActive(kPortraitPath, false);
  askForLine();
}

// A text such as "npc3|Hello" gives the portrait npc3 and the line Hello. Without a bar the whole
// text is the line, under the default portrait; with two bars or more an empty line shows.
void TalkWin::initData(int textId) {
  const std::string text = Inter(textId);
  if (text.empty()) logWarning("miss:{}", textId);
  const List<std::string> parts = split(text, '|');
  if (parts.size() == 1) return showLine(kDefaultPortrait, parts[0]);
  if (parts.size() == 2) return showLine(parts[0], parts[1]);
  showLine(kDefaultPortrait, "");
}

void TalkWin::initData(const std::string& line) {
  const std::string& appKey = Common::AppKeyId;
  const std::string_view portrait = AppKey::Pelundo_JP.contains(appKey)      ? "npc0_1"
                                    : AppKey::Pelundo_Inter.contains(appKey) ? "npc13"
                                                                             : kDefaultPortrait;
  showLine(portrait, line);
}

void TalkWin::showLine(std::string_view portrait, const std::string& line) {
  setActive(kPortraitPath, true);
  if (resources::findPicture(portrait)) setSprite(kPortraitPath, portrait);
  setText(kLinePath, line);
}

void TalkWin::reconnected() {
  cancelTimer(kUnlock);
  _isLockClick = false;
}

void TalkWin::askForLine() {
  // Locked before sending, so that further taps do not ask for the same step again while the reply
  // is on its way.
  _isLockClick = true;
  after(kUnlock, kReplySeconds, [this] { _isLockClick = false; });
  Net::send(send_story_lib_now_new_guide{
      .step = Common::talkStep, .step_sort = Common::talkStepSortId, .battle_id = Common::battleId});
}

void TalkWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_story_lib_now_new_guide& reply) { getTalkInfo(reply); });
}

void TalkWin::getTalkInfo(const recv_story_lib_now_new_guide& reply) {
  setActive(kPortraitPath, true);
  cancelTimer(kUnlock);
  _isLockClick = false;
  Common::talkStep = reply.next_step;
  // Kept until closing, which sends it; a step of 0 means that this reply carries the last line.
  if (Common::talkStep == 0 && reply.task_id > 0) _taskId = reply.task_id;
  // Both the sort and the next step must match. Without such a row the default portrait shows with
  // an empty line.
  const auto row = story_config::findFirst(
      [&](const auto& each) { return each.SortId == reply.step_sort && each.NextStep == reply.next_step; });
  setSprite(kPortraitPath, row ? std::string_view(row->Pic) : kDefaultPortrait);
  setText(kLinePath, row ? row->StoryInfo() : "");
  if (auto* battle = shown<IBattle>()) battle->chooseRig(reply.army_id);
  _time = kLineSeconds;
  every(kCountdown, 0, 1, [this] { closeTimer(); });
}

void TalkWin::closeTimer() {
  if (--_time > 0) return;
  cancelTimer(kCountdown);
  closeWin();
}

bool TalkWin::mayClose() {
  if (Common::talkStep < 1) return true;
  // The refused close is what moves the dialogue on: it asks for the line of the step that the
  // last reply stored.
  if (!_isLockClick) askForLine();
  return false;
}

void TalkWin::closing() {
  cancelTimer(kCountdown);
  if (_taskId > 0) Net::send(send_get_goods_x_y{.task_id = _taskId});
  // Whoever spoke last falls silent with the end of the talk.
  if (auto* battle = shown<IBattle>()) battle->cancelAllTalk();
  if (Common::userVo->new_step > 0) IncClass::openNewGuideWin();
}

}  // namespace pelundo
