/*
 * Keeps track of which game functions are open and makes the interface follow. Common::funList is
 * the working list, built from the table and then updated by the server's states; getFunList
 * copies it into Common::unlockFun, which tipUnlockFun reads. A change to the list therefore
 * reaches that test only after getFunList, whereas the controls are set from the list itself.
 */
#include "app/unlock.h"

#include "app/colors.h"
#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/main.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/navigation.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/language.h"
#include "config/texts.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "support/log.h"
#include "tables/build_config.h"
#include "tables/unlock_fun_config.h"
#include "texts/app/shell.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// How a table row treats its closed function.
constexpr int kHidden = 1;
// Compared with both ShowType and CivilizationShowType. A control whose ShowType is neither of
// these two values is left as it is.
constexpr int kGreyedAndTold = 2;

constexpr float kGreyedAlpha = 0.4F;
constexpr int kOpenState = 1;
constexpr int kChineseOnlyFunId = 124;

int indexOfFun(int funId) {
  return Common::funList.findIndex([&](const Fun& fun) { return fun.funId == funId; });
}

// A function that the table lacks is added with its id alone. The returned reference points into
// Common::funList, so use it before the list changes.
const Fun& applyFunState(const proto_fun_info& state) {
  if (indexOfFun(state.fun_id) < 0) Common::funList.push_back({.funId = state.fun_id});
  Fun& fun = Common::funList[indexOfFun(state.fun_id)];
  fun.isOpen = state.state == kOpenState;
  return fun;
}

// Function 124 depends on the server's language; any other id passes.
bool isOfferedOnThisServer(int funId) {
  return funId != kChineseOnlyFunId || Common::serverLanguage == LanguageKey::cn ||
         Common::serverLanguage == LanguageKey::ch;
}

/// It looks disabled, but still takes the tap that tells why.
void setGreyed(Button& button, bool isGrey) {
  button.sprite()->color = isGrey ? ColorType::WhiteGrayColor : ColorType::NoColor;
  for (const auto& sprite : button.node().componentsBelow<Sprite>()) sprite->grey = isGrey;
  // Restoring sets full opacity, not a remembered value, so a label's own alpha is not kept.
  for (const auto& label : button.node().componentsBelow<Label>()) label->node().setAlpha(isGrey ? kGreyedAlpha : 1);
}

void showState(Node& control, const unlock_fun_config& row) {
  const int index = indexOfFun(row.FunId);
  if (index < 0) return;
  const bool isOpen = Common::funList[index].isOpen;
  if (row.ShowType == kHidden) {
    // Being open is not enough here: function 124 stays hidden on a server in another language
    // even when its state is open.
    control.setActive(isOpen && isOfferedOnThisServer(row.FunId));
  } else if (const auto button = control.component<Button>(); button && row.ShowType == kGreyedAndTold) {
    setGreyed(*button, !isOpen);
  }
}

// The lowest listed level is named: "5,3,9" tells of 3. The caller has checked that the list is
// not empty, or the starting value would be looked up.
void tellCivilization(const unlock_fun_config& row) {
  int lowest = 99999;
  for (const std::string& level : split(row.CivilizationLvArr, ',')) lowest = std::min(lowest, parseInt(level));
  IncClass::tipTextWin(Inter(text::NeedsCivilization, IncClass::getCivilizationName(lowest)));
}

void tellWhatIsMissing(const unlock_fun_config& row, bool always) {
  // A civilization condition goes first, and when it is told the building is not mentioned. With
  // `always`, the table's marks are ignored, but a row without either condition still tells
  // nothing.
  if ((always || row.CivilizationShowType == kGreyedAndTold) && !row.CivilizationLvArr.empty()) {
    tellCivilization(row);
  } else if ((always || row.ShowType == kGreyedAndTold) && row.BuildId > 0 && row.BuildLv > 0) {
    IncClass::tipBuildCondition(build_config::GetObj(row.BuildId)->BuildSortId, row.BuildLv);
    IBuild* build = IncClass::findBuild(row.BuildId);
    // The player is led to the building only if it was found and the city window is active; the
    // tip shows either way.
    if (build && Windows::isActive(WinName::CityWin)) IncClass::guideToBuild(*build);
  }
}

}  // namespace

bool IncClass::tipUnlockFun(int funId, int showType) {
  if (Common::unlockFun[funId]) return true;
  if (showType == UnlockTip::Never) return false;
  // A closed function without a table row is refused silently.
  if (const auto row = unlock_fun_config::findFirst([&](const auto& each) { return each.FunId == funId; })) {
    tellWhatIsMissing(*row, showType == UnlockTip::Always);
  }
  return false;
}

void IncClass::getFunList() {
  // Published before the controls and the HUD are refreshed, so that a call to tipUnlockFun from
  // there meets the new states.
  for (const Fun& fun : Common::funList) Common::unlockFun[fun.funId] = fun.isOpen;
  getUnlockFunList();
  if (auto* hud = opened<ISysWin>()) hud->showSystemButton();
}

void IncClass::getUnlockFunList() {
  for (const auto row : unlock_fun_config::GetList()) {
    if (row->WinName == WinName::City || row->ControlName.empty()) continue;
    const auto window = Main::Instance->node().find(row->WinName);
    // A window that is not found is passed over quietly, while a missing control in a window that
    // is there gets logged.
    if (!window) continue;
    if (const auto control = window->find(row->ControlName)) {
      showState(*control, *row);
    } else {
      logWarning("{}:  {}/{}", row->FunId, row->WinName, row->ControlName);
    }
  }
}

void buildFunList() {
  // Clearing also drops the states received so far, so applyFunStates has to come after this.
  Common::funList.clear();
  for (const auto row : unlock_fun_config::GetList()) {
    Common::funList.push_back(
        {.funId = row->FunId, .funName = row->FunName(), .funIcon = row->FunIcon, .isShowTip = row->IsShow});
  }
}

void applyFunStates(const List<Ref<proto_fun_info>>& states) {
  for (const auto& state : states) applyFunState(*state);
}

void refreshFunList(const recv_ref_fun_list& push) {
  for (const auto& state : present(push.fun_list)) {
    const Fun& fun = applyFunState(*state);
    // One id is kept, so when a push holds several open functions marked for a tip, the last one
    // stays.
    if (fun.isOpen && fun.isShowTip) Common::newUnlockFunId = fun.funId;
  }
  // Once, after the whole push, so the controls are not refreshed for each function.
  IncClass::getFunList();
}

}  // namespace pelundo
