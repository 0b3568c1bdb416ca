/*
 * Keeps a row for each bag entry and shows those that the current tab accepts. A refresh matches
 * the rows to the bag, filters and sorts them, then restores the choice; a tapped tab filters and
 * sorts the same rows and also reorders the grid. Both paths end in select, which decides whether
 * the details are visible. The order matters: filtering reads goodsVo, and finding the first shown
 * row reads what the filter left active.
 */
#include "hud/bag/bag_win.h"

#include <unordered_map>

#include "app/constants/goods.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/state/data.h"
#include "app/window.h"
#include "hud/bag/choice_box.h"
#include "protocol/127_bag.h"
#include "protocol/proto_goods_info.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace pelundo {

/// Which goods a tab shows, and by what key it sorts them.
struct BagTab {
  using Key = std::pair<int, int>;

  std::string_view button;
  bool (*shows)(const Goods&);
  Key (*keyOf)(const Goods&);
};

namespace {

bool isItem(const Goods& goods) { return goods.goodsSortId == GoodsSort::Item; }
bool isBlueprint(const Goods& goods) { return goods.materialSortId == MaterialSort::RigPaper; }
bool isTactic(const Goods& goods) { return goods.materialSortId == MaterialSort::Formation; }
bool isPlainMaterial(const Goods& goods) {
  return goods.goodsSortId == GoodsSort::Material && !isBlueprint(goods) && !isTactic(goods);
}

// Keys sort in ascending order, so a negated rank puts the highest first: ranks 5 and 3 become -5
// and -3. Equal ranks fall back to sortId.
BagTab::Key bestItemsFirst(const Goods& goods) { return {-goods.rank, goods.sortId}; }
// The keys are equal for all goods, so this tab asks for no order of its own.
BagTab::Key asTheyAre(const Goods&) { return {}; }
BagTab::Key bestBlueprintsFirst(const Goods& goods) { return {-goods.rank, goods.miniSortId}; }
BagTab::Key byTacticThenLevel(const Goods& goods) { return {goods.miniSortId, -goods.lv}; }

constexpr BagTab kTabs[] = {
    {"AnchorTopLeft/itemTypeBt", isItem, bestItemsFirst},
    {"AnchorTopLeft/materialTypeBt", isPlainMaterial, asTheyAre},
    {"AnchorTopLeft/drawingTypeBt", isBlueprint, bestBlueprintsFirst},
    {"AnchorTopLeft/tacticsTypeBt", isTactic, byTacticThenLevel},
};

}  // namespace

void BagWin::created() {
  bagList = get("AnchorCenter/listBox/bagListBox/bagListGridBox/bagList");
  nowTab = &kTabs[0];
  // The lambda keeps a reference into kTabs, which has static storage and so outlives the loop and
  // the window.
  for (const BagTab& tab : kTabs) onTap(tab.button, [this, &tab] { clickGetItemList(tab); });
  get("useChooseBox")->attach<ChoiceBox>();
  bindDetails();
}

void BagWin::refreshData() {
  BaseUI::refreshData();
  // Read before the rows are matched, because matching can destroy the chosen row and leave
  // nowItem empty.
  const bool hadChoice = static_cast<bool>(nowItem);
  matchRowsToBag();
  showTab();
  // When the chosen goods has run out nothing takes its place, or one tap too many would use that.
  select(hadChoice ? nowItem : firstShownRow());
  setActive("AnchorTopLeft/itemTypeBt/redPoint", hasUnopenedGift());
  IncClass::refreshRedPoint();
}

void BagWin::matchRowsToBag() {
  // A copy, because resolving a goods drops what has expired from the bag itself.
  auto entries = Data::userBagGoodsVos;
  entries.sortBy([](const auto& entry) { return std::pair(entry->sort_id, -entry->rank); });

  // Whatever is still here after the loop has left the bag. With rows 7 and 8 and entries 8 and 9,
  // row 8 is refilled, 9 gets a new row and 7 is destroyed.
  std::unordered_map<std::int64_t, Handle<Row>> unmatched;
  for (const auto& row : allGoodsVos) unmatched.emplace(row->dataVo->user_bag_id, row);
  for (const auto& entry : entries) {
    if (const auto match = unmatched.extract(entry->user_bag_id)) {
      match.mapped()->initData(entry);
      continue;
    }
    const auto row = addRow<Row>(bagList, entry);
    onTap(row->node(), [this, row] { select(row); });
    allGoodsVos.push_back(row);
  }
  for (const auto& [id, row] : unmatched) row->node().destroy();
  // Relies on a handle turning empty once its row is destroyed.
  allGoodsVos.removeIf([](const auto& row) { return !row; });
}

void BagWin::clickGetItemList(const BagTab& tab) {
  nowTab = &tab;
  showTab();
  // Counts shown rows alone, so they take places 0, 1, 2 without gaps for the hidden ones.
  int place = 0;
  for (const auto& row : allGoodsVos) {
    if (row->active()) row->node().setSiblingIndex(place++);
  }
  bagList->parent()->get<ScrollView>()->scrollToStart();
  select(firstShownRow());
}

void BagWin::showTab() {
  for (const BagTab& tab : kTabs) {
    setOn(tab.button, &tab == nowTab);
  }
  for (const auto& row : allGoodsVos) row->setActive(nowTab->shows(*row->goodsVo));
  allGoodsVos.sortBy([this](const auto& row) { return nowTab->keyOf(*row->goodsVo); });

  const bool isEmpty = !firstShownRow();
  setActive("AnchorCenter/listBox", !isEmpty);
  setActive("noGoodsBox", isEmpty);
}

Handle<BagWin::Row> BagWin::firstShownRow() const {
  return allGoodsVos.find([](const auto& row) { return row->active(); });
}

void BagWin::select(Handle<Row> row) {
  if (nowItem) nowItem->setChosen(false);
  nowItem = row;
  // An empty handle and a goods with none left are treated alike: the details are hidden and no
  // frame is drawn.
  const bool isHeld = row && row->goodsVo->nowNum > 0;
  goodsInfoBox->setActive(isHeld);
  setActive("AnchorCenter/listBox/noChoiceBox", !isHeld);
  if (!isHeld) return;
  row->setChosen(true);
  showItemInfo();
}

void BagWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_use_goods&) { useBt->setEnabled(true); },
      [](const recv_sell_goods& reply) { IncClass::getBackResult(reply.result); });
}

void BagWin::closing() { IncClass::refreshStockWindows(); }

}  // namespace pelundo
