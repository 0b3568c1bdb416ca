/*
 * Turns result codes, text ids and finished strings into the windows that tell or ask the player
 * something. The result functions end in tipResult, which words the code and hands it to
 * tipTextWin. Questions only pass their callbacks to a dialog and return, so what depends on the
 * answer belongs in the callback, not after the call. Where a window comes back null, the request
 * is dropped without an error.
 */
#include "app/dialogs.h"

#include "app/constants/goods.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/quests.h"
#include "app/dialogs/confirm_win.h"
#include "app/dialogs/confirm_yes_win.h"
#include "app/dialogs/tip_win.h"
#include "app/dialogs/word_tip_win.h"
#include "app/item_data.h"
#include "app/prefs_name.h"
#include "app/skill_info.h"
#include "app/state/build.h"
#include "app/tips.h"
#include "app/window.h"
#include "platform/preferences.h"
#include "tables/build_sort_config.h"
#include "tables/language_config.h"
#include "tables/skill_config.h"
#include "texts/app/notices.h"
#include "texts/app/rules.h"
#include "texts/results/general.h"

namespace pelundo::IncClass {
namespace {

void tipNotEnough(int goodsSortId, bool isTip) {
  if (auto* window = openWindow<IGetResTipsWin>()) window->initData(goodsSortId, isTip, 0);
}

}  // namespace

// A reply without a result counts as 0, and only codes above 0 are shown.
void getResult(const Message& reply) {
  const int result = reply.result().value_or(0);
  if (result > 0) tipResult(result);
}

// Unlike getResult it reports negative codes too: -3 goes to tipResult and gives false, while 0
// shows nothing and gives true.
bool getBackResult(int result) {
  if (result != 0) tipResult(result);
  return result == 0;
}

// A code with no row in language_config still yields words, those of the general refusal.
std::string resultText(int result) { return Inter(language_config::find(result) ? result : text::RequestRefused); }

// BadRequest is worded only in a test build or session, where IsTest is set; getBackResult still
// returns false for it.
void tipResult(int result) {
  if (result != text::BadRequest || Common::IsTest) tipTextWin(resultText(result));
}

void tipTextWin(const std::string& text) {
  // The tip on screen is reused, and its running countdown picks up the new time. One that is
  // already closing would take the new text with it, so a fresh tip is made instead.
  if (auto* shownTip = opened<WordTipWin>(); shownTip && !shownTip->isClosing()) return shownTip->reShow(text);
  if (auto* tip = createWindow<WordTipWin>()) tip->show(text);
}

void tipTextWin(int textId) {
  if (textId != text::BadRequest || Common::IsTest) tipTextByInter(textId);
}

// Has no filter of its own: called directly, it shows BadRequest too.
void tipTextByInter(int textId) { tipTextWin(Inter(textId)); }

// `buildSortId` has to name a row of build_sort_config, since that row's name goes into the text.
void tipBuildCondition(int buildSortId, int needLv) {
  tipTextWin(Inter(text::NeedsBuildingLevel, build_sort_config::GetObj(buildSortId)->Name(), needLv));
}

void tipWin(const std::string& text) {
  if (auto* tip = createWindow<TipWin>()) tip->show(text);
}

void tipWin(int textId) { tipWin(Inter(textId)); }

void confirmWin(const std::string& text, Callback<> onConfirm, Callback<> onCancel) {
  if (auto* question = createWindow<ConfirmWin>()) question->show(text, onConfirm, onCancel, "");
}

void confirmWin(const std::string& text, Callback<> onConfirm, const std::string& prefsName) {
  if (auto* question = createWindow<ConfirmWin>()) question->show(text, onConfirm, {}, prefsName);
}

void confirmUnlessSkipped(const std::string& text, Callback<> onConfirm, const std::string& prefsName) {
  // Any stored value but 0 runs the callback before this returns, with no window. ConfirmWin
  // stores its 1 only on Confirm with the toggle on, so cancelling never silences the question.
  if (platform::preferences().getInt(prefsName) != 0) return onConfirm();
  confirmWin(text, onConfirm, prefsName);
}

void confirmYesWin(const std::string& text, Callback<> onConfirm) {
  if (auto* question = createWindow<ConfirmYesWin>()) question->show(text, onConfirm);
}

void showFinishRepair(int needRepairItemNum, Callback<> onConfirm) {
  if (needRepairItemNum == 0) return onConfirm();
  confirmUnlessSkipped(Inter(text::UseRepairItems, needRepairItemNum), onConfirm,
                       PrefsName::ofPlayer(PrefsName::IsNoTipUseRepairItem));
}

// A press shows the tip and the release closes it. The icon's ItemData id is looked up as a skill,
// so it must have a row in skill_config.
void desTipWin(Node& icon, bool isPressed) {
  if (!isPressed) return Windows::close(WinName::DesTipWin);
  auto* tip = ensureWindow<IDesTipWin>();
  const auto data = icon.component<ItemData>();
  if (!tip || !data) return;
  const auto skill = skill_config::GetObj(data->id);
  tip->initData(skill->Name(), describeSkill(*skill));
}

void tipTalkWin(int textId) {
  if (auto* talk = ensureWindow<ITalkWin>()) talk->initData(textId);
}

void tipTalkWin(const std::string& line) {
  if (auto* talk = ensureWindow<ITalkWin>()) talk->initData(line);
}

void showHelpWin(std::string_view winName, std::string_view boxName) {
  if (auto* help = openWindow<IHelpWin>()) help->initData(std::string(winName), std::string(boxName));
}

void showHelpWinByInfo(const std::string& info) {
  if (auto* help = openWindow<IHelpWin>()) help->initData(info);
}

void tipNotEnoughGameMoney(bool isTip) { tipNotEnough(GoodsSort::GameMoney, isTip); }

void tipNotEnoughMetal(bool isTip) { tipNotEnough(GoodsSort::Metal, isTip); }

void tipNotEnoughParticle(bool isTip) { tipNotEnough(GoodsSort::Particle, isTip); }

void showWaitWin() { Windows::create(WinName::WaitWin); }

void hideWaitWin() { Windows::close(WinName::WaitWin); }

void showBattleWarningWin() { Windows::create(WinName::BattleWarningWin); }

}  // namespace pelundo::IncClass
