/*
 * Turns the HUD's effect icons into a list of countdown rows, and one buff into a tip window. The
 * list is a copy taken at opening: a row starts from its icon's seconds and then counts on a timer
 * of its own. A tapped buff row passes its remaining seconds to the tip, which again counts by
 * itself.
 */
#include "hud/buffs/buff_win.h"

#include "app/goods.h"
#include "app/names/campwar.h"
#include "app/rows.h"
#include "app/time_formats.h"
#include "hud/buffs/item_buff_icon.h"
#include "hud/sys_win.h"
#include "texts/hud/hud.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

// The tip hides the time label for the goods with this id, though its countdown still runs.
constexpr int kUntimedBuffId = 507;

/// One effect with its countdown. The exile leads to the wanted list.
class ItemBuffWinBuffList final : public View {
 public:
  void initData(Handle<ItemBuffIcon> icon) {
    if (icon->isExile()) {
      showExile();
    } else {
      showBuff(IncClass::getGoodsVo(icon->dataVo));
    }
    every("timer", 1, 1, [this] { showTime(timeNum - 1); });
    showTime(icon->timeNum);
  }

 private:
  void showBuff(Ref<Goods> goodsVo) {
    describe(goodsVo->icon, goodsVo->name, goodsVo->info);
    // timeNum is read at the tap, so the tip starts from what the row shows then.
    onTap(node(), [this, goodsVo] {
      if (auto* tip = openWindow<BuffTipWin>()) tip->initData(goodsVo, timeNum);
    });
  }

  void showExile() {
    describe("Buff_Exile", Inter(text::ExileName), Inter(text::ExileInfo));
    setActive("goBt", true);
    onTap("goBt", [] { openWindow(WinName::WantedWin); });
  }

  void describe(std::string_view icon, const std::string& name, const std::string& info) {
    setSprite("iconImg", icon);
    setText("nameLab", name);
    setText("infoLab", info);
  }

  void showTime(int secondsLeft) {
    timeNum = secondsLeft;
    setText("timeLab", IncClass::secondToTime(timeNum));
    // An icon already below 1 second loses its row at once, without waiting for a tick.
    if (timeNum < 1) node().destroy();
  }

  int timeNum = 0;
};

}  // namespace

void BuffWin::started() {
  if (!SysWin::Instance) return;
  const auto buffList = get("buffListBox/buffGridBox/buffList");
  for (const auto& icon : rowsOf<ItemBuffIcon>(SysWin::Instance->buffListBox)) {
    addRowFrom<ItemBuffWinBuffList>("ItemBuffWinBuffList", buffList, icon);
  }
}

void BuffTipWin::started() {
  onPress(*clickBox, [this](bool isDown) {
    if (isDown) closeWin();
  });
}

void BuffTipWin::initData(Ref<Goods> goodsVo, int secondsLeft) {
  setText("box/nameLab", goodsVo->name);
  setText("box/desLab", goodsVo->info);
  setActive("box/timeLab", goodsVo->goodsId != kUntimedBuffId);
  // A second call on an open tip sets a new time without adding a second timer.
  if (!isTimerPending("timer")) every("timer", 1, 1, [this] { showTime(timeNum - 1); });
  showTime(secondsLeft);
}

void BuffTipWin::showTime(int secondsLeft) {
  timeNum = secondsLeft;
  setText("box/timeLab", IncClass::secondToTime(timeNum));
  if (timeNum < 1) closeWin();
}

}  // namespace pelundo
