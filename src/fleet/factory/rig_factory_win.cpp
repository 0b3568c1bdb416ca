/*
 * Runs the factory window from the server's list to the order for a new ship. The list reply is
 * filtered and sorted, then a task adds the rows over several frames; afterwards the type filter
 * is set to all, which also chooses a row. chooseRigItem is where a choice ends up, whether it
 * comes from a tap, the filter or a refresh: it redraws the row, the picture, the film and the
 * costs. An order is checked locally before it is sent, and its reply updates the counts. The
 * ship's captain offer is handed on through heroId.
 */
#include "fleet/factory/rig_factory_win.h"

#include "app/constants/goods.h"
#include "app/contracts/base.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/hints.h"
#include "app/item_goods.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "protocol/107_factory.h"
#include "protocol/proto_user_info.h"
#include "tables/build_up_config.h"
#include "tables/rig_sort_config.h"
#include "tables/rig_type_config.h"
#include "texts/dispatch/war.h"
#include "texts/fleet/cards.h"
#include "texts/fleet/rig_factory_win.h"
#include "texts/fleet/strengthen.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo {
namespace {

constexpr std::string_view kRowName = "ItemRigFactoryWinRigList";
constexpr std::string_view kLoadTask = "loadRows";
constexpr std::string_view kSortBox = "AnchorLeft/shipSortBox";
constexpr std::string_view kAllButton = "shipSortAllBt";
constexpr std::string_view kListView = "AnchorBottom/rigListBox/rigListGridBox";
constexpr std::string_view kInfo = "AnchorCenter/rigInfoBox";
constexpr std::string_view kMakeBox = "AnchorRight/makeBox";
constexpr std::string_view kVideoBox = "AnchorCenter/videoBox";
constexpr char kMakeSound[] = "makeShip";
constexpr int kRigTypes = 5;
/// Types that have a red point on their button.
constexpr int kPointedTypes = 4;
constexpr int kFactorySort = 4;
constexpr int kDockSort = 6;

// Type 3 gives "shipSortBt3". The same names are compared with the node names that created()
// passes to doGetRigList, so the buttons in the layout have to follow this pattern.
std::string sortButton(int rigType) { return concat("shipSortBt", rigType); }

}  // namespace

void RigFactoryWin::created() {
  rigList = get<Grid>(concat(kListView, "/rigList"));
  goodsList = get<Grid>(concat(kMakeBox, "/goodsList"));
  for (Node& button : get(kSortBox)->children()) {
    onTap(button, [this, name = button.name()] { doGetRigList(name); });
  }
  onTap(concat(kInfo, "/infoBt"), [this] {
    // Before the first row has loaded nothing is chosen, and the tap does nothing.
    if (nowRigItem) IncClass::showShipInfoWin(nowRigItem->dataVo, false);
  });
  onTap(concat(kInfo, "/videoBt"), [this] { setActive(kVideoBox, true); });
  for (const char* control : {"clickBox", "closeBt"}) {
    const auto button = get(concat(kVideoBox, "/", control));
    onTap(*button, [button] { IncClass::closeMiniWin(*button); });
  }
  onTap(concat(kMakeBox, "/makeRigBt"), [this] { sendMakeRig(); });
}

void RigFactoryWin::started() {
  setActive(kVideoBox, false);
  // The rows are built when the reply reaches requestData, so nowRigItem stays empty until then.
  Net::send(send_get_make_list{});
}

// The wanted ship is cleared on closing, or the next opening would jump to it again.
void RigFactoryWin::closing() { Common::autoOpenRigId = 0; }

void RigFactoryWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_make_list& reply) { getMakeList(reply); },
      [this](const recv_make_rig& reply) { makeRig(reply); });
}

int RigFactoryWin::buildLv() const {
  // A selected building comes first, whatever its sort is. The search for the factory runs when
  // none is selected.
  if (const IBuild* chosen = selectedBuild()) return chosen->lv;
  // Without the city window the level counts as unknown, and -1 makes initData leave the rows
  // unlocked.
  if (!opened<ICityWin>()) return -1;
  for (const IBuild* build : allBuilds()) {
    if (build->buildSortId == kFactorySort) return build->lv;
  }
  return -1;
}

void RigFactoryWin::getMakeList(const recv_get_make_list& reply) {
  _nowRigNum = reply.now_rig_num;
  _maxRigNum = reply.max_rig_num;
  // Records that the list holds absent, or that hold no ship, are left out.
  auto records = reply.rig_list.filter([](const auto& record) { return record && record->min_rig; });
  // Sorts by type, then by sort within the type: (1, 7) comes before (2, 3).
  records.sortBy([](const auto& record) {
    return std::pair{record->min_rig->rig_type_id, record->min_rig->rig_sort_id};
  });
  // A load that is still running has to end first, since both tasks would fill the same grid and
  // the same rigItemVos.
  stopTask(kLoadTask);
  launch(kLoadTask, loadRows(std::move(records)));
}

/// One row a frame, so that a long list does not stall the window.
Task RigFactoryWin::loadRows(List<Ref<proto_make_rig_info>> records) {
  // The old nodes, the list of rows and the choice go together, so that nothing points at a row
  // that has been destroyed.
  rigList->node().destroyChildren();
  rigItemVos.clear();
  nowRigItem = nullptr;
  const int level = buildLv();
  for (const auto& record : records) {
    const auto row = addRow<ItemRigFactoryWinRigList>(*rigList);
    row->setRecord(record);
    row->initData(level);
    // The row is not in the list yet, so the size plus one numbers the rows from 1.
    row->node().setName(concat(kRowName, rigItemVos.size() + 1));
    onTap(row->node(), [this, row] {
      // The row may be gone by the time of the tap, so the handle is tested first.
      if (row) chooseRigItem(*row);
    });
    rigItemVos.push_back(row);
    // The first row is chosen at once, which fills the info and cost panels while the rest are
    // still loading.
    if (rigItemVos.size() == 1) chooseRigItem(*row);
    // A stopped load ends at this point, so rigItemVos may then hold just part of the list.
    co_await nextFrame();
    rigList->reposition();
  }
  afterLoad();
}

void RigFactoryWin::afterLoad() {
  const auto view = get<ScrollView>(kListView);
  view->scrollToStart();
  if (Common::autoOpenRigId > 1) {
    const auto wanted = rigItemVos.find([](const auto& row) { return row->_rigId == Common::autoOpenRigId; });
    if (wanted) IncClass::buttonTip(*get(concat(kSortBox, "/", sortButton(wanted->_rigTypeId))));
  }
  // Besides showing all types, this chooses the ship to open, or the first row if there is none.
  doGetRigList(kAllButton);
  refreshTypePoints();
  rigList->reposition();
  view->scrollToStart();
}

// Looks the row up in rigItemVos by its ship's sort id and falls back to the row given. It then
// reads the record and the player's holdings afresh, so choosing the present row again works as a
// refresh, and refreshRigInfo relies on that.
void RigFactoryWin::chooseRigItem(ItemRigFactoryWinRigList& row) {
  if (nowRigItem) nowRigItem->choose(false);
  const auto same =
      rigItemVos.find([&](const auto& each) { return each->_rigSortId == row._brVo->min_rig->rig_sort_id; });
  ItemRigFactoryWinRigList& chosen = same ? *same : row;
  // The copies in the row are overwritten from the record here, so a value changed in the row
  // alone is lost.
  chosen.setRecord(row._brVo);
  chosen.initData(buildLv());
  nowRigItem = chosen;
  chosen.choose(true);

  setActive(concat(kMakeBox, "/lockTip"), chosen._isLock);
  setActive(concat(kMakeBox, "/makeRigBt"), !chosen._isLock);
  if (chosen._isLock) setText(concat(kMakeBox, "/lockTip"), Inter(text::FactoryLevelNeeded, chosen._buildLv));

  setSprite(concat(kInfo, "/rigImg"), chosen._rigBigPic);
  setText(concat(kInfo, "/nameLab"), chosen._rigName);
  const auto type = rig_type_config::GetObj(chosen._rigTypeId);
  setText(concat(kInfo, "/rigTypeLab"), type->Name());
  setSprite(concat(kInfo, "/rigTypeIcon"), type->RigTypeIcon);
  setText(concat(kInfo, "/nowNum"), chosen._nowNum);

  const auto player = get(concat(kVideoBox, "/videoPlayer"))->ensure<SpriteAnimation>();
  player->play(rig_sort_config::GetObj(chosen._rigSortId)->VideoName);
  player->restart();

  showCosts(chosen);
}

void RigFactoryWin::showCosts(const ItemRigFactoryWinRigList& row) {
  // For a locked ship the cost list is hidden and its old icons stay in place; the next unlocked
  // choice clears and rebuilds them.
  goodsList->node().setActive(!row._isLock);
  if (row._isLock) return;
  goodsList->node().destroyChildren();
  const proto_user_info& player = *Common::userVo;
  // Money and metal are held on the player and not in the bag, so the amount owned is passed in by
  // hand.
  const auto addNeed = [&](int goodsSort, int owned, int needed) {
    auto goods = IncClass::getGoodsVo(goodsSort, 0);
    goods->nowNum = owned;
    goods->needNum = needed;
    const auto icon = addRow<ItemGoods>(*goodsList);
    icon->showNeedNum();
    icon->initData(goods);
  };
  addNeed(GoodsSort::GameMoney, player.game_money, row._makeGameMoney);
  addNeed(GoodsSort::Metal, player.metal, row._makeMetal);
  for (const auto& material : row._matList) {
    auto goods = IncClass::getGoodsVo(material->goods_sort_id, material->goods_id);
    goods->needNum = material->num;
    addRow<ItemGoods>(*goodsList)->initData(goods);
  }
  goodsList->reposition();
}

// Acts on an exact button name. A name that fits no button leaves _rigType as it was and switches
// every button off.
void RigFactoryWin::doGetRigList(std::string_view buttonName) {
  for (Node& button : get(kSortBox)->children())
    setOn(concat(kSortBox, "/", button.name()), button.name() == buttonName);
  if (buttonName == kAllButton) _rigType = 0;
  for (int rigType = 1; rigType <= kRigTypes; ++rigType) {
    if (buttonName == sortButton(rigType)) _rigType = rigType;
  }
  // Type 0 stands for all ships and takes its label from the texts instead of the type table.
  setText("AnchorLeft/typeLab", _rigType == 0 ? Inter(text::AllShipTypes) : rig_type_config::GetObj(_rigType)->Name());

  for (const auto& row : rigItemVos) row->node().setActive(false);
  for (const auto& row : rigItemVos) row->node().setActive(_rigType == 0 || row->_rigTypeId == _rigType);
  rigList->reposition();

  // The ship that the window was opened for goes first, then the first row that the filter left
  // visible. If the type has no rows, the previous choice stays on show.
  Handle<ItemRigFactoryWinRigList> next;
  if (Common::autoOpenRigId >= 1) {
    next = rigItemVos.find([](const auto& row) { return row->_rigId == Common::autoOpenRigId; });
  }
  if (!next) next = rigItemVos.find([](const auto& row) { return row->node().active(); });
  if (next) chooseRigItem(*next);
}

void RigFactoryWin::refreshData() {
  BaseUI::refreshData();
  refreshTypePoints();
}

// Reads the _isAllowMake that each row stored at its last initData and works out nothing anew, so
// it has to run after the rows are drawn.
void RigFactoryWin::refreshTypePoints() {
  for (int rigType = 1; rigType <= kPointedTypes; ++rigType) {
    const bool isReady =
        rigItemVos.any([&](const auto& row) { return row->_rigTypeId == rigType && row->_isAllowMake; });
    setActive(concat(kSortBox, "/", sortButton(rigType), "/redPoint"), isReady);
  }
}

void RigFactoryWin::refreshRigInfo() {
  if (nowRigItem) chooseRigItem(*nowRigItem);
}

// The checks run in the order hangar, money, metal, materials, and the first that fails answers
// the player and ends the order. Nothing is deducted here; the counts change when the reply comes.
void RigFactoryWin::sendMakeRig() {
  if (!nowRigItem) return;
  // With 20 ships and room for 20 the order stops here; with 19 it goes on.
  if (_nowRigNum >= _maxRigNum) return askForBerths();
  const ItemRigFactoryWinRigList& row = *nowRigItem;
  const proto_user_info& player = *Common::userVo;
  if (player.game_money < row._makeGameMoney) return IncClass::tipNotEnoughGameMoney(true);
  if (player.metal < row._makeMetal) return IncClass::tipNotEnoughMetal(true);
  const bool isShort = row._matList.any([](const auto& need) {
    const auto owned = IncClass::getBagGoodsInfo(GoodsSort::Material, need->goods_id);
    return (owned ? owned->num : 0) < need->num;
  });
  if (isShort) return IncClass::tipTextWin(Inter(text::MaterialShort));
  Net::send(send_make_rig{.rig_id = row._rigId});
}

/// At the hangar's cap the player is sent to the dock, whose level gives more berths.
void RigFactoryWin::askForBerths() {
  int question = text::AskMoreBerths;
  for (const IBuild* build : allBuilds()) {
    if (build->buildSortId != kFactorySort) continue;
    const int next = build->lv + 1;
    const auto nextLevel =
        build_up_config::findFirst([&](auto& row) { return row.Build_Sort_Id == kFactorySort && row.Lv == next; });
    if (!nextLevel) question = text::FactoryAtTopLevel;
    break;
  }
  IncClass::confirmWin(Inter(question), {this, [this] {
                                           IncClass::openBuildLvBox(kDockSort);
                                           closeWin();
                                         }});
}

void RigFactoryWin::makeRig(const recv_make_rig& reply) {
  // Kept for NewItemWin, which takes the id when it closes and offers to board the new ship. It
  // has to be set before that window is opened below.
  heroId = reply.user_hero_id;
  _nowRigNum = reply.now_rig_num;
  SoundAction::PlayUISound(kMakeSound);
  const auto row = rigItemVos.find([&](const auto& each) { return each->_rigId == reply.rig_id; });
  // The hangar count and heroId are already updated when the ship has no row; just the row's part
  // and the presentation are left out.
  if (!row) return;
  row->_nowNum = reply.have_num;
  // The record needs the new count too, because chooseRigItem copies have_num from it over
  // _nowNum.
  row->dataVo->have_num = reply.have_num;
  if (row == nowRigItem) chooseRigItem(*row);
  IncClass::showNewItemWin(row->_rigName, row->_rigBigPic, row->_rigTypeId);
  refreshData();
}

}  // namespace pelundo
