/*
 * Gives windows their shared life, from wiring to delayed destruction. Creation leaves the node
 * fully transparent and the start raises it again, so the two steps depend on each other. Opening
 * and closing share `isClosing_`: the first close sets it, and a start that comes afterwards skips
 * the fade. The preferences hold one help flag per window name, and the side inset too.
 */
#include "app/base_ui.h"

#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/names/app.h"
#include "app/prefs_name.h"
#include "app/red_points.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "engine/panel.h"
#include "engine/tween.h"
#include "platform/preferences.h"
#include "protocol/proto_user_info.h"
#include "tables/help_win_config.h"
#include "ui/anchors.h"

namespace pelundo {
namespace {

constexpr float kCloseSeconds = 0.2F;
constexpr int kClosingDepth = 99999;
constexpr float kBackdropSize = 3000;

// Tries every path and keeps the last match, so a later path wins over an earlier one. The handle
// is empty when nothing matches, which is why callers test it before they bind a click.
Handle<Node> lastFound(const Node& window, std::initializer_list<std::string_view> paths) {
  Handle<Node> last;
  for (const std::string_view path : paths) {
    if (const auto found = window.find(path)) last = found;
  }
  return last;
}

}  // namespace

void BaseUI::setUp() {
  node().ensure<Panel>()->clips = false;
  // Fading in, the window shows as one sheet, its layers never through one another, and costs its pixels once.
  node().ensure<Panel>()->fadesWhole = true;
  node().setAlpha(0);

  closeBt =
      lastFound(node(), {"closeBt", "AnchorTopLeft/closeBt", "AnchorCenter/closeBt", "AnchorTopLeft/closeBox/closeBt"});
  if (closeBt) onClick(*closeBt, [this] { clickCloseWin(); });
  helpBt = lastFound(node(), {"helpBt", "AnchorTopRight/helpBt", "AnchorTopLeft/helpBt"});
  if (helpBt) onClick(*helpBt, [this] { showMainHelp(); });

  clickBox = find("clickBox");
  if (clickBox) {
    clickBox->setHittable(true);
    // The maximum is taken per axis: a box of 3200 by 1000 becomes 3200 by 3000, so a larger
    // backdrop does not shrink.
    clickBox->setSize(glm::max(clickBox->size(), Vec2{kBackdropSize}));
  }
}

void BaseUI::begin() {
  node().setScale(Common::mapSize);
  // A window closed before its start is already hidden and waits to be destroyed; a fade would
  // show it again.
  if (!isClosing_) tween::fade(node(), 1, fadeInSeconds);

  const bool isFloatingTip = getWinName() == WinName::MapTipWin || getWinName() == WinName::WordTipWin;
  if (auto* city = opened<ICityWin>(); city && !isFloatingTip) city->hideBuildButtonList();

  if (isRefRedFun) {
    IncClass::getUnlockFunList();
    IncClass::refreshRedPoint();
  }
  showFirstOpenHelp();
  applySideInsets();
  refreshData();
}

void BaseUI::showFirstOpenHelp() {
  const std::string key = concat(PrefsName::HelpWin, getWinName());
  // While `new_step` is not 0 the method returns before it sets the flag, so the help can still
  // come at a later opening.
  if (Common::userVo->new_step != 0 || platform::preferences().getInt(key) != 0) return;
  platform::preferences().setInt(key, 1);

  const auto isGeneralHelp = [&](const auto& row) { return row.Win_Name == getWinName() && row.Box_Name.empty(); };
  if (help_win_config::findFirst(isGeneralHelp)) {
    IncClass::showHelpWin(getWinName(), "");
    if (auto* help = opened<IHelpWin>()) help->isNoCheck = false;
  } else if (helpBt) {
    helpBt->setActive(false);
  }
}

void BaseUI::applySideInsets() {
  const float inset = platform::preferences().getInt(PrefsName::AnchorPx);
  if (inset == 0) return;
  const auto shift = [&](std::initializer_list<std::string_view> names, float x) {
    for (const std::string_view name : names) {
      if (const auto anchor = find<ScreenAnchor>(name)) anchor->setOffset({x, 0});
    }
  };
  shift({"AnchorLeft", "AnchorTopLeft", "AnchorBottomLeft"}, inset);
  shift({"AnchorRight", "AnchorTopRight", "AnchorBottomRight"}, -inset);
}

void BaseUI::refreshData() {
  if (const auto corner = find("AnchorTopRight")) IncClass::refreshRes(*corner);
}

void BaseUI::refreshRedFun() {
  IncClass::refreshRedPoint();
  IncClass::getUnlockFunList();
}

void BaseUI::leave() {
  // `std::exchange` sets the flag and returns its old value, so only the first call gets past this
  // line.
  if (std::exchange(isClosing_, true)) return;
  if (closesAtOnce) return WindowBase::leave();
  node().ensure<Panel>()->depth = kClosingDepth;
  // A fade-in that is still running would raise the alpha again, so it has to stop before the
  // alpha is set.
  tween::stopAll(node());
  node().setAlpha(0);
  node().destroyAfter(kCloseSeconds);
  closing();
}

int BaseUI::getDepth() const {
  const auto panel = find<Panel>();
  return panel ? panel->depth : 0;
}

void BaseUI::clickCloseWin() {
  playButtonSound();
  closeWin();
}

void BaseUI::showMainHelp() {
  playButtonSound();
  IncClass::showHelpWin(getWinName(), "");
}

void BaseUI::bindBoxHelp(std::string_view buttonPath, int levelsUp) {
  Handle<Node> box = get(buttonPath);
  // One level up is the button's parent; with 0 the button itself would name the help. The button
  // must have at least `levelsUp` ancestors.
  for (int level = 0; level < levelsUp; ++level) box = box->parent();
  onTap(buttonPath, [this, box] { IncClass::showHelpWin(getWinName(), box->name()); });
}

}  // namespace pelundo
