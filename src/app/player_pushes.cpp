/*
 * Acts on server messages that belong to no single window: alerts, the clock, battles, the
 * tutorial, red points and a changed name. registerPlayerPushes hands each handler to onPush,
 * which takes the message type from the handler's parameter. The handlers keep no state of their
 * own; they write to Common and to the record in Common::userVo, then open, close or refresh
 * windows. Several of them read that record, so it has to be set before their messages arrive.
 */
#include "app/player_pushes.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/quests.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/main.h"
#include "app/names/campwar.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/names/quests.h"
#include "app/notices.h"
#include "app/openers.h"
#include "app/player_bag.h"
#include "app/player_record.h"
#include "app/prefs_name.h"
#include "app/pushes.h"
#include "app/red_points.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "app/windows.h"
#include "config/texts.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "tables/map_area_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

namespace pelundo {
namespace {

using Common::userVo;

constexpr int kAdultAge = 18;
/// The camps of computer opponents lie between this number and 0.
constexpr std::int64_t kComputerCampsEnd = -1'000'000;

// A positive result settles the message, and the language id is then not looked at. Otherwise the
// language id supplies the text, filled with the same parameter list.
void tipAlert(const recv_show_message& push) {
  const auto filled = [&](const std::string& text) {
    return IncClass::stringFormat(text, IncClass::getParameterList(push.parameter_list));
  };
  // Tested before the general case because its text comes from Inter, not resultText, and tipWin
  // shows it instead of tipTextWin.
  if (push.result == text::ServerOpensIn) return IncClass::tipWin(filled(Inter(push.result)));
  if (push.result > 0) return IncClass::tipTextWin(filled(IncClass::resultText(push.result)));

  if (push.language_id == text::BuildingUpgraded) SoundAction::PlayUISound(SoundName::BuildingComplete);
  if (push.language_id != text::BadRequest || Common::IsTest) IncClass::tipTextWin(filled(Inter(push.language_id)));
}

void getSystemTime(const recv_heart_beat& reply) {
  Main::Instance->isSocketConnect = true;
  userVo->system_time = reply.system_time;
  Common::systemTime = IncClass::LiunxTimeToDateTime(reply.system_time);
  // The age service may be absent, so it is tested first. While isNeedCheckId is set, a player of
  // 17 is refreshed on each heartbeat and one of 18 is not.
  auto* ageRules = service<IAgeRules>();
  if (ageRules && Common::isNeedCheckId && Common::userAge < kAdultAge) ageRules->refreshUserCodeTime();
}

void goBattle(const recv_battle_id& push) {
  // Between the order to load the battle scene and its window becoming active, another push would
  // open a battle a second time, so it is dropped. Once the window is active, a push does open its
  // battle.
  const bool isLoadingOne = Common::ReadyLoadScene == WinName::Battle && !Windows::isActive(WinName::Battle);
  if (!isLoadingOne) IncClass::openLiveBattle(push.battle_id, 0, Common::isIndex);
}

void warnOfBattle(const Ref<recv_battle_open>& push) {
  // Any value but 0 sends the warning to the HUD, and without an open HUD it is dropped. With 0
  // the window is opened first, since only then can it be found and given the message.
  if (platform::preferences().getInt(PrefsName::BattleWarning) != 0) {
    if (auto* hud = opened<ISysWin>()) hud->pushBattleWarning(push);
    return;
  }
  IncClass::showBattleWarningWin();
  if (auto* warning = opened<IBattleWarningWin>()) warning->initData(push);
}

void tipGoBattle(Ref<recv_battle_open> push) {
  const int type = push->battle_type_id;
  if (Windows::isActive(WinName::Battle) || type == BattleType::Server_Sneak) return;
  if (push->battle_id == userVo->battle_id) return;  // the change of the record has offered it already

  // Both ends are excluded: -5 is a computer's camp, while 0 and -1000000 are not.
  const bool isAgainstComputer = kComputerCampsEnd < push->camps && push->camps < 0;
  if (type == BattleType::Server_Arena || type == BattleType::Server_RealTimeArena) {
    IncClass::openLiveBattle(push->battle_id, BattleType::Arena, push->is_index);
  } else if (isAgainstComputer || map_area_config::GetObj(userVo->my_area_id)->Area_Sort == AreaSort::NewGuide) {
    IncClass::openLiveBattle(push->battle_id, BattleType::Sigle, push->is_index);
  } else {
    warnOfBattle(push);
  }
}

void checkShowCamps(const recv_check_new_convey& reply) {
  if (IncClass::getBackResult(reply.result) && !Windows::isOpen(WinName::WorldCampWin)) {
    openWindow(WinName::ChooseWorldCampWin);
  }
}

void getWorldCampInfo(Ref<recv_get_world_camp_state> reply) { Common::worldCampInfoVo = reply; }

void getItemMovie(const recv_goods_list_message& push) {
  for (const auto& record : present(push.goods_list)) {
    const auto goods = IncClass::getGoodsVo(record);
    if (goods->goodsSortId == GoodsSort::Hero) IncClass::getItemMovie(goods);
    if (goods->goodsSortId == GoodsSort::Rig) IncClass::showNewItemWin(goods->name, goods->bigPic, goods->rigTypeId);
  }
}

void getNewGuide(const recv_send_step& push) {
  // Only the value 1 counts as having left the tutorial. The key includes the player id, so
  // another account on the device keeps its own answer.
  const bool hasLeft = platform::preferences().getInt(PrefsName::ofPlayer(PrefsName::IsNoTipExitNewGuide)) == 1;
  // Both numbers become 0 for a player who has left, whatever the server sends; storeFirePower
  // reads group 0 as being outside the quiet start.
  userVo->new_step = hasLeft ? 0 : push.new_step;
  userVo->new_step_sortid = hasLeft ? 0 : push.new_step_sort_id;
  if (hasLeft || Windows::isOpen(WinName::TalkWin)) return;  // a talk starts the tutorial itself when it ends
  IncClass::openNewGuideWin();
  Windows::close(WinName::TaskWin);
}

// Merges the reply into the held list by Id: with {7: 2} held, a reply of {7: 0} and {9: 1} leaves
// {7: 0} and {9: 1}. Ids that the reply omits keep their old count, so a point goes out only
// through an entry whose Num is not above 0.
void loadRedTipData(const recv_get_button_list& reply) {
  auto& tips = Common::redTipList;
  for (const auto& button : present(reply.button_list)) {
    const RedTip tip{.Id = button->id, .MainId = button->main_id, .Num = button->num};
    const int index = tips.findIndex([&](const RedTip& held) { return held.Id == tip.Id; });
    if (index < 0) {
      tips.push_back(tip);
    } else {
      tips[index] = tip;
    }
  }
  IncClass::refreshRedPoint();
}

void changeNameBack(const recv_update_user_name& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  Windows::close(WinName::CreateRoleWin);
  Windows::close(WinName::ChangeUserNameWin);
}

}  // namespace

void registerPlayerPushes() {
  onPush(getUserData, refreshUserData, getUserBagList, refreshUserBagInfo, getItemMovie, changeNameBack);
  onPush(tipAlert, getSystemTime, getNewGuide, loadRedTipData);
  onPush(goBattle, tipGoBattle, checkShowCamps, getWorldCampInfo);
}

}  // namespace pelundo
