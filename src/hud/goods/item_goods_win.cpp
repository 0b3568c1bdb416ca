/*
 * Fills the details box for one goods and, on request, a second box with its ways. Both show
 * overloads pass through the one that takes a Ref, which stores the goods and collects its ways;
 * the button and the list then work from that stored state. A tapped way returns through the
 * window's Instance to gotoGet, which goes either to the map or to the window routes.
 */
#include "hud/goods/item_goods_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/contracts/shop.h"
#include "app/contracts/social.h"
#include "app/item_goods.h"
#include "app/names/hud.h"
#include "app/names/shop.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/unlock.h"
#include "hud/goods/expiry.h"
#include "hud/goods/way_routes.h"
#include "protocol/proto_hero_info.h"
#include "texts/hud/goods.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

// The owned total is shown for these sorts only.
const List<int> kCountedSorts = {GoodsSort::Item,  GoodsSort::Material, GoodsSort::GameMoney,
                                 GoodsSort::Money, GoodsSort::Metal,    GoodsSort::Particle};

constexpr std::string_view kWaysClip = "getWaysListBox";
constexpr std::string_view kWaysView = "getWaysListBox/getWaysGridBox";
constexpr std::string_view kWaysList = "getWaysListBox/getWaysGridBox/getWaysList";

bool isEventToken(const Goods& goods) { return goods.materialSortId == MaterialSort::ActiveGift; }

// A captain with hero data gets a line of stats, one without it only the type name. The stats text
// carries its line breaks as a backslash and an n, which are turned into real ones here.
std::string descriptionOf(const Goods& goods) {
  if (goods.goodsSortId != GoodsSort::Hero) return goods.info;
  const auto hero = goods.heroInfoVo;
  if (!hero) return goods.rigTypeName;
  const std::string stats = Inter(text::CaptainStats, goods.rigTypeName, hero->hero_captain, hero->hero_control,
                                  hero->hero_perceive, hero->growing_value);
  return replaceAll(stats, "\\n", "\n");
}

/// One way, or one kind of map object with its level.
class ItemGoodsWinGetWaysListBt final : public View {
 public:
  void initData(const Way& way) {
    setText("infoLab", way.label);
    setText("lvLab", way.lv > 0 ? IncClass::showLevel(way.lv) : "");
    // The way is captured by value, so the row does not depend on the window's list, which the
    // next goods replaces.
    onTap(node(), [way] { ItemGoodsWin::Instance->gotoGet(way); });
  }
};

}  // namespace

void ItemGoodsWin::created() {
  goodsInfoBox = get("goodsGridList/goodsInfoBox")->attach<View>();
  getWaysBox = get("goodsGridList/getWaysBox");
  // This has to be read before fitWaysBox first changes the box, or the shrunken height would
  // become the limit.
  waysListHeight = getWaysBox->get(kWaysClip)->size().y;
  onClick(*clickBox, [this] { clickCloseWin(); });
  onClick(*goodsInfoBox->get("closeBt"), [this] { clickCloseWin(); });
  onClick(*goodsInfoBox->get("lookBt"), [this] { showGetWayBox(); });
  onTap(*getWaysBox->get("backBt"), [this] { getWaysBox->setActive(false); });
}

void ItemGoodsWin::show(Ref<Goods> goods) {
  goodsVo = std::move(goods);
  View& box = *goodsInfoBox;
  box.setText("goodsName", IncClass::rankColor(goodsVo->name, goodsVo->rank));
  box.setText("infoListBox/infoGridBox/goodsInfo", descriptionOf(*goodsVo));
  showExpiry(box, "timeLab", *goodsVo, "timeImg");
  box.setText("goodsNum", Inter(text::OwnedTotal, IncClass::showGrouped(goodsVo->nowNum)));
  box.setActive("goodsNum", kCountedSorts.contains(goodsVo->goodsSortId));
  // Hidden by default; the overload for a record decides on it afterwards, once the ways are
  // known.
  box.setActive("lookBt", false);
  showPicture();

  ways = listedWaysOf(*goodsVo);
  ways.append(dropSourcesOf(*goodsVo));
}

void ItemGoodsWin::showPicture() {
  const bool isCaptain = goodsVo->goodsSortId == GoodsSort::Hero;
  goodsInfoBox->setActive("heroImg", isCaptain);
  goodsInfoBox->setActive("goodsImg", !isCaptain);
  goodsInfoBox->setSprite(isCaptain ? "heroImg" : "goodsImg", goodsVo->icon);
  goodsInfoBox->setSprite("goodsBg", goodsVo->goodsBg);
}

void ItemGoodsWin::show(ItemGoods& item) {
  getWaysBox->setActive(false);
  show(item.goodsVo);
  // An open battle report or BoxWin bars the button for ordinary goods. Event tokens keep it in
  // any case, since it takes them to ActivityWin instead of the list.
  const bool mayLeave = !Windows::isOpen(WinName::BattleReportWin) && !Windows::isOpen(WinName::BoxWin);
  goodsInfoBox->setActive("lookBt", (mayLeave && !ways.empty()) || isEventToken(*goodsVo));
}

void ItemGoodsWin::showGetWayBox() {
  playButtonSound();
  if (isEventToken(*goodsVo)) {
    openWindow(WinName::ActivityWin);
    Windows::close(WinName::BagWin);
    return closeWin();
  }
  getWaysBox->setActive(true);
  fillRows<ItemGoodsWinGetWaysListBt>(getWaysBox->get(kWaysList), ways);
  fitWaysBox();
  // Scrolling comes after the fit, so the start is found for the new height.
  getWaysBox->get<ScrollView>(kWaysView)->scrollToStart();
}

// The box's content follows its height, as the layout set it out: the rows stay below the heading, the margin below
// them.
void ItemGoodsWin::fitWaysBox() {
  // The box changes by the difference between the clip's present height and the wanted one. With a
  // layout clip of 400 in a box of 500, rows of 250 give 500 - (400 - 250) = 350. If rows of 300
  // follow, the clip is 250 by then, and 350 - (250 - 300) = 400. Without row bounds the layout
  // height is used.
  Node& clip = *getWaysBox->get(kWaysClip);
  const auto rows = getWaysBox->get<Grid>(kWaysList)->bounds();
  const float wanted = rows ? std::min(rows->height(), waysListHeight) : waysListHeight;
  getWaysBox->setHeight(getWaysBox->size().y - (clip.size().y - wanted));
}

void ItemGoodsWin::gotoGet(const Way& way) {
  // Only MapDrop is handled here, because the search needs the goods and the way's guild; a way
  // from the goods' own text has a leagueId of 0.
  if (way.type != WayType::MapDrop) return followDetailsWay(way.type, *this);
  if (!IncClass::tipUnlockFun(FunId::isOpenMap, UnlockTip::Always)) return;
  seekDropSource(*goodsVo, way.leagueId);
  IncClass::closeAllWin();
  closeWin();
}

}  // namespace pelundo
