// The choice of a pass, and the fly-by of a pass's ship.

#include <vector>

#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/openers.h"
#include "app/state/player.h"
#include "engine/main_loop.h"
#include "engine/resources.h"
#include "protocol/185_battle_pass.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_war_order_info.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "tables/rig_sort_config.h"
#include "tables/war_order_config.h"
#include "texts/app/names.h"
#include "texts/shop/battle_pass.h"
#include "ui/button.h"
#include "ui/clip_player.h"

namespace pelundo {
namespace {

/// The states of a pass on offer.
constexpr int kNeverOpened = 0;
// Only 0 and 2 leave the open button enabled; any other state, 1 included, disables it and reads
// as closed.
constexpr int kOpenedBefore = 2;

/// The name of a civilization level, for the three that a pass may need.
int civilizationName(int level) {
  // A result of 0 means that there is no name, and the caller then leaves the tip's text as it
  // was.
  switch (level) {
    case 1: return text::Civilization1;
    case 2: return text::Civilization2;
    case 3: return text::Civilization3;
    default: return 0;
  }
}

int openLabel(int state) {
  if (state == kNeverOpened) return text::OpenPass;
  if (state == kOpenedBefore) return text::OpenPassAgain;
  return text::PassClosed;
}

}  // namespace

void expectPassBackdrops() {
  std::vector<const Picture*> backdrops;
  for (const auto row : war_order_config::GetList()) {
    // Rows whose picture is not found are skipped, so the list handed on holds no null.
    if (const Picture* backdrop = resources::findPicture(row->BoxBg)) backdrops.push_back(backdrop);
  }
  expectLargePictures(backdrops);
}

void ItemBattlePassWinChoosePassList::onCreate() {
  View::onCreate();
  onTap("passBox/openBt", [this] { openPass(); });
  onTap("playBt", [this] {
    // The ship is looked up at the tap, not when the handler is set, so a row given another offer
    // plays that offer's ship.
    if (auto* window = opened<BattlePassWin>(); window && rigGoodsVo) window->showVideoBox(*rigGoodsVo);
  });
  onTap("rigBigImg", [this] {
    if (rigGoodsVo) IncClass::showShipInfoWin(*rigGoodsVo, false);
  });
}

void ItemBattlePassWinChoosePassList::initData(Ref<proto_war_order_info> offer) {
  dataVo = std::move(offer);
  const auto& pass = *dataVo;
  isOpen = !pass.goods_list.empty();
  setActive("passBox", isOpen);
  setActive("passNameLab", isOpen);
  // A player at civilization level 1 facing a pass that needs 2 gets the tip with the second name
  // in place of the open button.
  if (Common::civilizationLv < pass.civilization_Lv) {
    setActive("passBox/tipsLab", true);
    setActive("passBox/openBt", false);
    if (const int name = civilizationName(pass.civilization_Lv)) {
      setText("passBox/tipsLab", Inter(text::PassNeedsCivilization, Inter(name)));
    }
  }
  const auto& row = *war_order_config::GetObj(pass.war_order_id);
  setSprite("thisBg", row.BoxBg);
  // Cleared before the search, so that an offer without goods or without a ship does not leave the
  // former ship to the taps and the play button.
  rigGoodsVo = nullptr;
  if (isOpen) {
    // The first ship among the goods stands for the pass; other kinds of goods are passed over.
    const auto ship =
        present(pass.goods_list).find([](const auto& goods) { return goods->goods_sort_id == GoodsSort::Rig; });
    if (ship) rigGoodsVo = IncClass::getGoodsVo(ship);
    setActive("rigBigImg", static_cast<bool>(rigGoodsVo));
    if (rigGoodsVo) {
      setSprite("rigBigImg", rigGoodsVo->bigPic);
      setText("passBox/rigNameLab", rigGoodsVo->name);
      setText("passBox/rigTypeLab", rigGoodsVo->rigTypeName);
    }
    setText("passBox/infoListBox/infoListGridBox/infoLab",
            Inter(text::PassLeadsToShip, rigGoodsVo ? rigGoodsVo->name : ""));
    get<Button>("passBox/openBt")->setEnabled(pass.state == kNeverOpened || pass.state == kOpenedBefore);
    setText("passBox/openBt/btLab", Inter(openLabel(pass.state)));
  }
  setText("passNameLab", row.Name());
  // Placed outside the branch above, so that the play button is also hidden for an offer without
  // goods.
  setActive("playBt", static_cast<bool>(rigGoodsVo));
}

void ItemBattlePassWinChoosePassList::openPass() {
  // The pass id is read from dataVo when the callback runs, not when the question is put.
  IncClass::confirmWin(Inter(text::OpenPassAsk),
                       {this, [this] { Net::send(send_open_war_order{.war_order_id = dataVo->war_order_id}); }});
}

void BattlePassWin::showVideoBox(const Goods& ship) {
  setActive("AnchorCenter/videoBox", true);
  // The ship's rigSortId needs a row in rig_sort_config, as its clip name is read from that row
  // directly.
  playClip(*get("AnchorCenter/videoBox/videoPlayer"), rig_sort_config::GetObj(ship.rigSortId)->VideoName);
}

}  // namespace pelundo
