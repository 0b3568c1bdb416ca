/*
 * Runs the civil research window: tabs, a list of rows, an info box and an upgrade box that spends
 * goods on the chosen row. showList fills the rows and pushes refill single ones through
 * refreshRows; both lead to showScienceInfo, which redraws the two boxes from a row's record.
 * Button handlers act on nowScienceItem, which may be empty and is tested first. A server counter
 * limits the uses of particles; takeCounter stores it and coolTimer counts down until it asks for
 * a new one. refreshBtState follows either change, since buttons and red points depend on both.
 */
#include "base/science/science_civilized_win.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/base.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/task_title.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "base/build.h"
#include "protocol/105_tasks.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/science_config.h"
#include "texts/app/shell.h"
#include "texts/base/science.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr int kCivilScience = 1;
constexpr int kKinds = 3;
/// The last tab is shown but not offered.
constexpr int kOfferedKinds = 2;
constexpr int kParticles = 0;
constexpr float kFillSeconds = 0.5F;
constexpr std::string_view kCoolTimer = "coolTimer";

std::string tabPath(int sortId) { return concat("AnchorLeft/typeBox/chooseTypeBt", sortId); }

/// The last effect of the list counts; one that the list holds absent is none.
std::string effectText(const List<Ref<proto_eff_info>>& list) {
  const auto effects = present(list);
  const float value = effects.empty() ? 0 : effects.back()->eff_num;
  // A value strictly between 0 and 1 is taken as a share, so 0.25 reads as 25 percent; 0, 1 and
  // anything above stay plain numbers.
  return value > 0 && value < 1 ? IncClass::showPercent(IncClass::showNumber(value * 100))
                                : IncClass::showNumber(value);
}

/// A research cannot outgrow the lab.
bool isAtLabLevel(const proto_science_info& science) {
  // With another building open, or none, there is no lab level to compare with and the answer is
  // false.
  const Handle<Build> lab = Common::nowBuild;
  return lab && lab->buildSortId == BuildSort::Science && lab->lv > 0 && science.lv >= lab->lv;
}

Ref<Goods> showNeed(const Node& box, Ref<Goods> goods, int need) {
  // needNum is set before the tile is drawn from the goods. The same object is handed back so that
  // callers can read its effNum and nowNum.
  goods->needNum = need;
  box.get("itemGoods")->ensure<ItemGoods>()->initData(goods);
  return goods;
}

}  // namespace

void ItemScienceCivilizedWinScienceList::initData(Ref<proto_science_info> science) {
  dataVo = science;
  setActive("redPoint", wantsAttention() && !isAtLabLevel(*science));
  setText("nameLab", science_config::GetObj(science->science_id)->Name());
  setSprite("iconImg", picture());
  setText("lvNumLab", concat(science->lv, "/", science->maxlv));
  setActive("lvNumLab", !isLock());
  setActive("lockImg", isLock());
  onTap("", [this] { ScienceCivilizedWin::Instance->showScienceInfo(this); });
}

void ItemScienceCivilizedWinScienceList::choose(bool isChosen) { setOn("", isChosen); }

// isLock() is tested first, so the opening task is read for a locked research alone.
bool ItemScienceCivilizedWinScienceList::isAllowUnlock() const { return isLock() && dataVo->open_task_info->is_finish; }

bool ItemScienceCivilizedWinScienceList::isAllowUseThisItem() const {
  if (isLock() || isFull() || !heldMaterial()) return false;
  return IncClass::getHeldNum(GoodsSort::Material, heldMaterial()->goods_id) >= 1;
}

std::string ItemScienceCivilizedWinScienceList::picture() const {
  return concat(science_config::GetObj(dataVo->science_id)->Pic, isLock() ? "_0" : "_1");
}

// Materials that the list holds absent are left out.
Ref<proto_goods_info> ItemScienceCivilizedWinScienceList::material() const {
  const auto materials = present(dataVo->need_goods_list);
  return materials.empty() ? nullptr : materials.front();
}

Ref<proto_goods_info> ItemScienceCivilizedWinScienceList::heldMaterial() const {
  const auto materials = present(dataVo->need_goods_list);
  // Takes the last entry where material() takes the first: a list of A and B gives B here and A
  // there, and a list of one gives the same.
  return materials.empty() ? nullptr : materials.back();
}

Ref<proto_goods_info> ItemScienceCivilizedWinScienceList::shownMaterial() const {
  const auto materials = present(dataVo->need_goods_list).filter([](const auto& need) {
    return need->goods_sort_id == GoodsSort::Material;
  });
  // Null when the list holds no entry of the Material sort; showItemBoxes then hides the first
  // item box.
  return materials.empty() ? nullptr : materials.back();
}

Ref<proto_task_info> ItemScienceCivilizedWinScienceList::task() const {
  const auto tasks = present(dataVo->need_task_list);
  return tasks.empty() ? nullptr : tasks.front();
}

void ScienceCivilizedWin::started() {
  scienceList = get("AnchorCenter/scienceListBox/scienceListGridBox/scienceList");
  for (int sortId = 1; sortId <= kKinds; ++sortId) onTap(tabPath(sortId), [this, sortId] { chooseType(sortId); });
  bindInfoBox();
  bindUpgradeBox();
  // The rows come with the reply to the request below. Until then this marks the tab and sets
  // scienceSortId, which showRowsOfType uses to pick the rows once they are filled.
  chooseType(1);
  Net::send(send_science_science_list{.type = kCivilScience});
}

void ScienceCivilizedWin::bindInfoBox() {
  scienceInfoBox = get("AnchorCenter/scienceInfoBox")->attach<View>();
  scienceInfoBox->onTap("upgradeBox/upgradeBt", [this] { upgradeBox->setActive(true); });
  scienceInfoBox->onTap("upgradeBox/lvUpBt", [this] {
    if (nowScienceItem) Net::send(send_science_up_science{.science_id = nowScienceItem->dataVo->science_id});
  });
  scienceInfoBox->onTap("lockBox/unlockBt", [this] {
    if (!nowScienceItem || !nowScienceItem->isLock()) return;
    Net::send(send_task_receive{.task_id = nowScienceItem->dataVo->open_task_info->task_id});
  });
  scienceInfoBox->onTap("lockBox/goBt",
                        [this] { leaveForTask(nowScienceItem ? nowScienceItem->dataVo->open_task_info : nullptr); });
}

void ScienceCivilizedWin::bindUpgradeBox() {
  upgradeBox = get("AnchorCenter/upgradeBox")->attach<View>();
  for (const char* control : {"clickBox", "closeBt"})
    upgradeBox->onTap(control, [this] { upgradeBox->setActive(false); });
  upgradeBox->onTap("taskBox/goBt", [this] {
    if (const auto task = nowScienceItem ? nowScienceItem->task() : nullptr) leaveForTask(task);
  });
  upgradeBox->onTap("itemBox1/useBt", [this] {
    if (nowScienceItem && nowScienceItem->material()) addExperience(nowScienceItem->material()->goods_id, 1);
  });
  upgradeBox->onTap("itemBox2/useBt", [this] { addExperience(GoodsIdEum::ScienceUpCommon, 1); });
  upgradeBox->onTap("itemBox2/buyBt", [this] { buyAndUseCommonItem(); });
  // Particles go out as goods id 0 with the whole cost of one use as the count, where the other
  // items send 1.
  upgradeBox->onTap("resBox/useBt", [this] { addExperience(kParticles, upScienceNeedResNum); });
}

void ScienceCivilizedWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_science_science_list& reply) { showList(reply); },
      [this](const recv_science_ref& push) { refreshRows(push); },
      [this](const recv_science_counter& reply) { takeCounter(reply.counter_info); },
      [this](const recv_science_use_mar& reply) {
        if (reply.result == 0) takeCounter(reply.counter_info);
        showScienceInfo(nowScienceItem);
      });
}

void ScienceCivilizedWin::chooseType(int sortId) {
  // Tab 3 answers with a tip and returns before any state changes, so the former tab stays chosen.
  if (sortId > kOfferedKinds) return IncClass::tipTextWin(text::NotInThisVersion);
  scienceSortId = sortId;
  for (int each = 1; each <= kKinds; ++each) setActive(tabPath(each) + "/chooseImg", each == sortId);
  setSprite("winBg", concat("CivilizedScienceWinBgClass", sortId));
  showRowsOfType();
}

void ScienceCivilizedWin::showRowsOfType() {
  // Activity is set on all rows first, since the search below takes the first active one as the
  // row to show.
  for (const Handle<Row>& row : rows()) row->setActive(row->dataVo->sort_id == scienceSortId);
  showScienceInfo(rows().find([](const Handle<Row>& row) { return row->active(); }));
  scienceList->componentAbove<ScrollView>()->scrollToStart();
}

void ScienceCivilizedWin::showList(const recv_science_science_list& reply) {
  // Both amounts are stored before the rows are shown, because showItemBoxes prints them.
  upScienceNeedResNum = reply.need_par;
  resUpScienceNum = reply.add_par_exp;
  auto sciences = present(reply.science_list);
  sciences.sortBy([](const auto& science) {
    // Researches without an opening task come first with 0, those whose task is finished next with
    // 1, and those still waiting last with 2.
    return !science->open_task_info ? 0 : science->open_task_info->is_finish ? 1 : 2;
  });
  fillRows<Row>(scienceList, sciences);
  showRowsOfType();
  // Comes last, because refreshBtState does nothing until a row has been chosen.
  takeCounter(reply.counter_info);
}

void ScienceCivilizedWin::refreshRows(const recv_science_ref& push) {
  for (const Ref<proto_science_info>& science : present(push.science_list)) {
    const Handle<Row> row =
        rows().find([&](const auto& each) { return each->dataVo->science_id == science->science_id; });
    if (!row) continue;
    if (nowScienceItem && nowScienceItem->dataVo->now_num < science->now_num) SoundAction::PlayUISound("Win_Upgrade");
    // The progress test above needs the old record, so the new one goes in after it. Each refilled
    // row is then shown, which leaves the last one of the push chosen.
    row->initData(science);
    showScienceInfo(row);
  }
}

void ScienceCivilizedWin::showScienceInfo(Handle<Row> row) {
  // Callers may pass an empty handle: a tab without rows and a reply before any choice both do.
  if (!row) return;
  // A different row starts its bar from empty, while the same row moves on from where the bar
  // stands. The comparison must come before chooseRow, which is given nowScienceItem to change.
  if (row != nowScienceItem) upgradeBox->setFill("barImg", 0);
  chooseRow(nowScienceItem, *row);
  scienceInfoBox->setActive(true);
  showResearch(row);
  if (row->isLock()) showLock(row);
  showUpgradeBox(row);
  showItemBoxes(row);
  refreshBtState();
}

void ScienceCivilizedWin::showResearch(const Row& row) {
  const proto_science_info& science = *row.dataVo;
  const auto config = science_config::GetObj(science.science_id);
  View& box = scienceInfoBox;
  box.setText("nameLab", config->Name());
  box.setSprite("iconImg", row.picture());
  box.setText("infoLab", science.lv > 0 ? formatText(config->UpInfo(), effectText(science.eff_list)) : config->Info());
  box.setActive("lockBox", row.isLock());
  box.setActive("upgradeBox", !row.isLock());
  box.setActive("upgradeBox/lvUpBt", row.isFull());
  box.setActive("upgradeBox/upgradeBt", !row.isFull());
  box.setText("upgradeBox/lvNumLab", IncClass::showLevel(science.lv));
  box.setText("upgradeBox/nextInfoLab", formatText(config->UpInfo(), effectText(science.eff_list_next)));
  // With the upgrade box closed the bar fills from zero; with it open, it moves on from its
  // present length. Progress of 30 out of 120 ends at 0.25 after half a second.
  if (!upgradeBox->active() && !row.isFull()) box.setFill("upgradeBox/barImg", 0);
  tween::fill(box.get<Sprite>("upgradeBox/barImg"), ratio(science.now_num, science.need_num), kFillSeconds);
}

// Called for locked rows, whose opening task is read untested. A finished task enables the unlock
// button; otherwise the progress is red and the go button shows.
void ScienceCivilizedWin::showLock(const Row& row) {
  const std::string progress = IncClass::getTaskProgressTitle(row.dataVo->open_task_info);
  View& box = scienceInfoBox;
  box.setText("lockBox/lockInfoLab", row.isAllowUnlock() ? progress : colored(ColorType::Red, progress));
  box.get<Button>("lockBox/unlockBt")->setEnabled(row.isAllowUnlock());
  box.setActive("lockBox/unlockBt/redPoint", row.isAllowUnlock());
  box.setActive("lockBox/goBt", !row.isAllowUnlock());
}

void ScienceCivilizedWin::showUpgradeBox(const Row& row) {
  const proto_science_info& science = *row.dataVo;
  View& box = upgradeBox;
  box.setText("scienceNameLab", science_config::GetObj(science.science_id)->Name());
  box.setText("scienceLvNumLab", IncClass::showLevel(science.lv));
  box.setText("scienceExpNumLab", concat(science.now_num, "/", science.need_num));
  tween::fill(box.get<Sprite>("barImg"), ratio(science.now_num, science.need_num), kFillSeconds);
  // A full research closes the box; showResearch has by then swapped the upgrade button for lvUpBt
  // in the info box.
  if (row.isFull()) box.setActive(false);

  const Ref<proto_task_info> task = row.task();
  box.setActive("taskBox", static_cast<bool>(task));
  if (!task) return;
  box.setText("taskBox/taskInfoLab", Inter(text::ResearchTask, IncClass::getTaskProgressTitle(task), task->active_num,
                                           concat(task->now_finish_num, "/", task->max_finish_num)));
  box.setActive("taskBox/taskInfoLab/tipsImg", task->now_finish_num >= task->max_finish_num);
}

void ScienceCivilizedWin::showItemBoxes(const Row& row) {
  View& box = upgradeBox;
  box.get("resBox/itemGoods")->ensure<ItemGoods>()->showNeedNum();
  showNeed(box.get("resBox"), IncClass::getGoodsVo(GoodsSort::Particle, 0), upScienceNeedResNum);
  box.setText("resBox/haveLab", Inter(text::ParticlesHeld, IncClass::showGrouped(Common::userVo->particle)));
  box.setText("resBox/tipsInfoLab", Inter(text::ResearchGain, resUpScienceNum));

  const auto shown = row.shownMaterial();
  box.setActive("itemBox1", static_cast<bool>(shown));
  if (shown) {
    const Ref<Goods> own = showNeed(box.get("itemBox1"), IncClass::getGoodsVo(shown), 1);
    box.setText("itemBox1/tipsInfoLab", Inter(text::ResearchGain, own->effNum));
    box.get<Button>("itemBox1/useBt")->setEnabled(row.isAllowUseThisItem());
    box.setActive("itemBox1/useBt/redPoint", row.isAllowUseThisItem());
  }

  const Ref<Goods> common =
      showNeed(box.get("itemBox2"), IncClass::getGoodsVo(GoodsSort::Material, GoodsIdEum::ScienceUpCommon), 1);
  box.setText("itemBox2/tipsInfoLab", Inter(text::ResearchGain, common->effNum));
  // Exactly one of the two buttons shows: use with at least one item held, buy with none.
  box.setActive("itemBox2/useBt", common->nowNum > 0);
  box.setActive("itemBox2/buyBt", common->nowNum <= 0);
  for (const char* button : {"itemBox2/useBt", "itemBox2/buyBt"}) box.get<Button>(button)->setEnabled(!row.isFull());
}

void ScienceCivilizedWin::refreshBtState() {
  if (!nowScienceItem) return;
  // Particles must cover one use and uses must be left. With 500 held, a cost of 200 and 3 of 5
  // uses made, the button is enabled unless the research is full, and reads 2/5.
  const bool mayUseParticles = Common::userVo->particle >= upScienceNeedResNum && nowResTime < maxResTime;
  upgradeBox->get<Button>("resBox/useBt")->setEnabled(mayUseParticles && !nowScienceItem->isFull());
  upgradeBox->setText("resBox/useBt/timesNumLab", concat(maxResTime - nowResTime, "/", maxResTime));
  upgradeBox->setActive("resBox/useBt/redPoint", mayUseParticles);
  scienceInfoBox->setActive("upgradeBox/upgradeBt/redPoint", mayUseParticles || nowScienceItem->isAllowUseThisItem());
  for (int sortId = 1; sortId <= kKinds; ++sortId) {
    // Rows of every tab are checked, including those now hidden, so a tab can call for attention
    // while another is open.
    const auto callsForAttention = [sortId](const auto& row) {
      return row->dataVo->sort_id == sortId && row->wantsAttention();
    };
    setActive(tabPath(sortId) + "/redPoint", rows().any(callsForAttention));
  }
}

// A reply without its counter leaves the counter as it was.
void ScienceCivilizedWin::takeCounter(const Ref<proto_counter_info>& counter) {
  if (!counter) return;
  resTimeNum = counter->last_time;
  nowResTime = counter->now_num;
  maxResTime = counter->max_num;
  refreshBtState();
  // A counter that has already run out is asked for again only after a second.
  if (!isTimerPending(kCoolTimer)) every(kCoolTimer, resTimeNum > 0 ? 0 : 1, 1, [this] { coolTimer(); });
}

void ScienceCivilizedWin::coolTimer() {
  // From 2 the ticks show 1 and then 0, and the third cancels the timer and asks for a new
  // counter. Cancelling lets takeCounter start the timer again when the reply comes.
  if (resTimeNum < 1) {
    cancelTimer(kCoolTimer);
    Net::send(send_science_counter{});
  } else {
    upgradeBox->setText("resBox/retimeLab", Inter(text::ParticleUsesRenew, IncClass::secondToTime(--resTimeNum)));
  }
  refreshBtState();
}

void ScienceCivilizedWin::addExperience(int goodsId, int num) {
  if (!nowScienceItem) return;
  Net::send(send_science_use_mar{.goods_id = goodsId, .num = num, .science_id = nowScienceItem->dataVo->science_id});
}

void ScienceCivilizedWin::buyAndUseCommonItem() {
  // The callback reads nowScienceItem when it runs, so the item goes to the research chosen at
  // that time.
  IncClass::buyAndUse(*IncClass::getGoodsVo(GoodsSort::Material, GoodsIdEum::ScienceUpCommon),
                      {this, [this] { addExperience(GoodsIdEum::ScienceUpCommon, 1); }},
                      PrefsName::ofPlayer(PrefsName::IsNoTipScienceUseCommonItem));
}

void ScienceCivilizedWin::leaveForTask(const Ref<proto_task_info>& task) {
  // Without a task the window closes at once. With one, it stays open if gotoTask returns false.
  if (task && !IncClass::gotoTask(task->task_sort_id, task->tool_id, task->task_id)) return;
  closeWin();
}

}  // namespace pelundo
