/*
 * Fills the resource tip and acts on the way that is tapped. initData sets the goods, the picture
 * and the text, then refresData builds the rows from the listed ways. Ways that fail isOffered get
 * no row, while those that fail isUnlocked get a greyed one. A tap on an unlocked row comes back
 * through the window's Instance to gotoGet, which needs the goods that initData stored.
 */
#include "hud/goods/get_res_tips_win.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "hud/goods/way_routes.h"
#include "hud/goods/ways.h"
#include "protocol/proto_user_info.h"
#include "texts/hud/goods.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

/// How the lack of one goods sort is shown.
struct Shortage {
  int goodsSortId;
  std::string_view picture;
  int textId;
};

constexpr Shortage kShortages[] = {
    {GoodsSort::GameMoney, "ResImg1", text::ShortOfCredits},
    {GoodsSort::Metal, "ResImg2", text::ShortOfMetal},
    {GoodsSort::Particle, "ResImg3", text::ShortOfParticles},
    {GoodsSort::Rig, "ResImg4", text::ShortOfShip},
};

bool isOffered(int wayType) {
  switch (wayType) {
    case WayType::PowerGift: return Common::userVo->power_gift;
    case WayType::Expeditions: return IncClass::tipUnlockFun(FunId::isOpenMarch);
    case WayType::CaptainTrials: return IncClass::tipUnlockFun(FunId::isOpenWeekSign);
    default: return true;
  }
}

bool isUnlocked(int wayType) {
  switch (wayType) {
    case WayType::MapDrop: return IncClass::tipUnlockFun(FunId::isOpenMap);
    case WayType::Trading: return IncClass::tipUnlockFun(FunId::isOpenTrading);
    case WayType::Tasks: return IncClass::tipUnlockFun(FunId::isOpenTask);
    case WayType::InteriorTasks:
    case WayType::InteriorRewards: return IncClass::tipUnlockFun(FunId::isOpenInterior);
    default: return true;
  }
}

/// One way. While its function is closed it is greyed, and says so when tapped.
class ItemGetResTipsWinWayList final : public View {
 public:
  // The lock state is captured when the row is filled, so a function that opens later shows only
  // after refresData builds the rows again.
  void initData(const Way& way) {
    const bool isEnable = isUnlocked(way.type);
    setText("btLab", way.label);
    get<Label>("btLab")->color = isEnable ? ColorType::NoColor : ColorType::WhiteGrayColor;
    setOn("", isEnable);
    setActive("goImg", isEnable);
    setActive("lockImg", !isEnable);
    setActive("redPoint", way.type == WayType::PowerGift);
    onTap(node(), [isEnable, type = way.type] {
      if (!isEnable) return IncClass::tipTextWin(text::WayStillLocked);
      GetResTipsWin::Instance->gotoGet(type);
    });
  }
};

}  // namespace

void GetResTipsWin::initData(int goodsSortId, bool isTip, int goodsId) {
  goodsVo = IncClass::getGoodsVo(goodsSortId, goodsId);
  // A sort without an entry in kShortages matches nothing here and leaves the picture and text as
  // they were.
  for (const Shortage& shortage : kShortages) {
    if (shortage.goodsSortId != goodsSortId) continue;
    setSprite("resImg", shortage.picture);
    setText("resImg/resLab", Inter(shortage.textId));
  }
  setActive("resImg/resLab", isTip);
  refresData();
}

void GetResTipsWin::refresData() {
  // A refresh that comes before initData has no goods to list.
  if (!goodsVo) return;
  const auto offered = listedWaysOf(*goodsVo).filter([](const Way& way) { return isOffered(way.type); });
  fillRows<ItemGetResTipsWinWayList>(get("wayListBox/wayCutBox/wayList"), offered);
}

// Buying and nearby deposits depend on the lacking sort, so they are handled here; the other codes
// go to the shared routes. For deposits the windows close only once the map is unlocked and
// seekDeposit succeeds, so a failed search leaves the tip open for another choice.
void GetResTipsWin::gotoGet(int wayType) {
  if (wayType == WayType::BuyResources) {
    IncClass::openBuyResWin(goodsVo->goodsSortId);
    closeWin();
  } else if (wayType != WayType::NearbyDeposits) {
    followResourceTipWay(wayType, *this);
  } else if (IncClass::tipUnlockFun(FunId::isOpenMap) && seekDeposit(goodsVo->goodsSortId)) {
    IncClass::closeAllWin();
    closeWin();
  }
}

}  // namespace pelundo
