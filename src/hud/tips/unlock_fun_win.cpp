/*
 * Announces a newly unlocked function, fades out and then starts its tutorial. The id waits in
 * Common::newUnlockFunId until announceWhenIdle finds the player free, and initData takes it from
 * there. The flag isAllowClose is set when the fade begins and tells closing whether a tutorial
 * should follow.
 */
#include "hud/tips/unlock_fun_win.h"

#include "app/contracts/base.h"
#include "app/contracts/quests.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/player.h"
#include "engine/tween.h"
#include "protocol/proto_user_info.h"
#include "tables/unlock_fun_config.h"

namespace pelundo {
namespace {

constexpr float kShownSeconds = 3.5F;
constexpr float kFadeSeconds = 2;

void startTutorialOf(int funId) {
  const auto row = unlock_fun_config::findFirst([&](const auto& each) { return each.FunId == funId; });
  if (!row) return;
  // Written even when the row holds 0, which leaves no step pending and opens no guide.
  Common::userVo->new_step = row->NewGuideStep;
  Common::userVo->new_step_sortid = row->NewGuideSortId;
  if (row->NewGuideStep > 0 && row->NewGuideSortId > 0 && !Windows::isOpen(WinName::TalkWin)) {
    IncClass::openNewGuideWin();
  }
}

}  // namespace

void UnlockFunWin::announceWhenIdle() {
  if (Common::newUnlockFunId == 0 || Common::userVo->new_step != 0) return;
  // The tutorial's last words leave no step pending, but stand over the announcement's name until they are read.
  if (opened<INewGuideWin>()) return;
  if (!Windows::isActive(WinName::CityWin) || !IncClass::checkIsAllowScale()) return;
  if (auto* popup = openWindow<UnlockFunWin>()) popup->initData(Common::newUnlockFunId);
}

void UnlockFunWin::started() {
  onClick(*clickBox, [this] { clickCloseWin(); });
}

void UnlockFunWin::initData(int id) {
  funId = id;
  // Cleared before the lookup, so an id missing from funList is not announced again and again.
  Common::newUnlockFunId = 0;
  const int index = Common::funList.findIndex([&](const Fun& fun) { return fun.funId == funId; });
  if (index < 0) return leave();

  setText("nameLab", Common::funList[index].funName);
  setSprite("funImg", Common::funList[index].funIcon);
  SoundAction::PlayUISound(SoundName::SR_Sound1);
  after(kShownSeconds, [this] { beginTimer(); });
}

void UnlockFunWin::beginTimer() {
  isAllowClose = true;
  tween::fade(node(), 0, kFadeSeconds);
  // Closes 5.5 seconds after the announcement: 3.5 shown and 2 fading.
  after(kFadeSeconds, [this] { closeWin(); });
}

void UnlockFunWin::closing() {
  // A function that the list does not know closes it before anything was announced.
  if (!isAllowClose) return;
  cancelTimers();
  IncClass::closeAllWin();
  // Comes after closeAllWin, so that the guide it may open is not closed with the rest.
  startTutorialOf(funId);
}

}  // namespace pelundo
