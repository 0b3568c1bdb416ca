/*
 * Draws the battle research tree from server records, keeps count of its points and sends raises
 * and resets. showTree rebuilds the list of items and the spent total from a full reply, while
 * takeRaise refills just the nodes a push names; both end in redraw, which updates points, locks
 * and lines. Locks and lines look up prerequisites through itemOf, so the items must be filled
 * before redraw runs. Taps send requests and leave points and levels as they are until the server
 * answers.
 */
#include "base/science/battle_science_win.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/tips.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/eff_config.h"
#include "tables/science_config.h"
#include "texts/base/science.h"
#include "texts/results/base.h"
#include "ui/stretched_line.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr int kBattleScience = 2;
/// A branch's first research hangs from the anchor numbered like its id's hundreds.
constexpr int kIdsPerBranch = 100;
/// The ship types of each section of the overview.
const List<List<int>> kSections{{1}, {2}, {3}, {4, 6}, {5, 17}};

void askForTree() { Net::send(send_science_science_list{.type = kBattleScience}); }

// An effect flagged IsPro holds its value as a fraction and is shown times a hundred: 0.05 becomes
// 5. Others are shown as they are.
std::string describeEffect(int effectId, float value) {
  const auto effect = eff_config::GetObj(effectId);
  return formatText(effect->Info(), IncClass::showDecimal(effect->IsPro ? value * 100 : value, 0));
}

/// An absent record for a list that holds no effect.
Ref<proto_eff_info> firstOf(const List<Ref<proto_eff_info>>& list) {
  const auto effects = present(list);
  return effects.empty() ? nullptr : effects.front();
}

bool isAboveZero(const Ref<proto_eff_info>& effect) { return effect && effect->eff_num > 0; }

}  // namespace

void ItemBattleScienceList::initData(Ref<proto_science_info> science) {
  dataVo = science;
  setText("scienceLv", concat(science->lv, "/", science->maxlv));
  onTap("scienceBt", [this] { BattleScienceWin::Instance->showScienceUpBox(*this); });
}

void ItemBattleScienceList::showLock(bool isLocked) {
  isLock = isLocked;
  setSprite("scienceBt", picture());
  setActive("scienceLv", !isLock);
}

std::string ItemBattleScienceList::picture() const {
  // The lock outranks the level: a locked research takes _0, an open one _1 at level 0 and _2 from
  // level 1.
  return concat(science_config::GetObj(dataVo->science_id)->Pic, isLock ? "_0" : dataVo->lv > 0 ? "_2" : "_1");
}

void BattleScienceWin::started() {
  movePanel = get("AnchorCenter/scienceBox/movePanel");
  scienceUpBox = get("AnchorCenter/scienceUpBox")->attach<View>();
  scienceUpBox->setText("noScienceTips", Inter(text::NoSciencePoints));
  scienceUpBox->onTap("scienceLvUpBt", [this] { raiseChosen(); });
  for (const char* box : {"AnchorCenter/scienceUpBox", "AnchorCenter/checkBox"}) {
    for (const char* name : {"clickBox", "closeBt"}) {
      onClick(get(box)->get(name), [control = get(box)->get(name)] { IncClass::closeMiniWin(control); });
    }
  }
  bindBoxHelp("AnchorTopLeft/helpBt");
  onTap("AnchorBottomLeft/checkBt", [this] { showOverview(); });
  onTap("AnchorBottomRight/refreshBt", [] { Net::send(send_reset_science{.is_ask = true}); });
  const auto point = get("AnchorTopRight/pointBox/itemGoods")->ensure<ItemGoods>();
  point->hideNum();
  point->initData(GoodsSort::BattleScience, 0);
  askForTree();
}

void BattleScienceWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_science_science_list& reply) { showTree(reply); },
      [this](const recv_science_ref& push) { takeRaise(push); },
      [this](const recv_reset_science& reply) { takeReset(reply); });
}

void BattleScienceWin::showTree(const recv_science_science_list& reply) {
  allSp = reply.battle_sp;
  // The spent total is counted afresh from the researches that have a level. With 10 points in all
  // and two raised researches whose use_ys_sp is 3 and 2, 5 are spent and freePoints() gives 5.
  nowUseSp = 0;
  scienceList.clear();
  for (const Ref<proto_science_info>& science : present(reply.science_list)) {
    const Item item = fillNode(science);
    if (!item) continue;
    scienceList.push_back(item);
    if (science->lv > 0) nowUseSp += science->use_ys_sp;
  }
  redraw();
}

void BattleScienceWin::takeRaise(const recv_science_ref& push) {
  // Each push counts as one spent point, however many researches it lists; the next full list
  // counts the total again.
  ++nowUseSp;
  bool isChosenRaised = false;
  for (const Ref<proto_science_info>& science : present(push.science_list))
    isChosenRaised |= fillNode(science) == nowScienceItem;
  redraw();
  // fillNode gives null for a missing place, which equals an empty choice, so the choice is tested
  // as well. The box comes after redraw because it reads the new locks and points.
  if (isChosenRaised && nowScienceItem) showScienceUpBox(nowScienceItem);
}

BattleScienceWin::Item BattleScienceWin::fillNode(const Ref<proto_science_info>& science) {
  const Handle<Node> place = movePanel->find(concat("science", science->position));
  if (!place || !place->find("scienceLv")) {
    logWarning("The research board has no place {}", science->position);
    return nullptr;
  }
  place->setActive(true);
  const Item item = place->ensure<ItemBattleScienceList>();
  item->initData(science);
  return item;
}

BattleScienceWin::Item BattleScienceWin::itemOf(int scienceId) const {
  return scienceList.find([scienceId](const Item& item) { return item->dataVo->science_id == scienceId; });
}

void BattleScienceWin::redraw() {
  setText("AnchorTopRight/pointBox/battleScienceNum", concat(freePoints(), "/", allSp));
  setActive("AnchorBottomRight/refreshBt", nowUseSp > 0);
  // This only takes the button away; showScienceUpBox decides when it comes back.
  if (freePoints() < 1) scienceUpBox->setActive("scienceLvUpBt", false);
  checkIsLock();
  loadLine();
}

// One prerequisite that is met is enough.
void BattleScienceWin::checkIsLock() {
  // A prerequisite missing from the tree counts as unmet. If a research asks for A at 3 or B at 1,
  // A at 2 and B at 1 open it; one without prerequisites is open from the start.
  const auto isMet = [this](const Ref<proto_science_front_info>& front) {
    const Item before = itemOf(front->science_id);
    return before && before->dataVo->lv >= front->lv;
  };
  for (const Item& item : scienceList) {
    const auto fronts = present(item->dataVo->front_list);
    item->showLock(!fronts.empty() && !fronts.any(isMet));
  }
}

void BattleScienceWin::loadLine() {
  for (const Item& item : scienceList) {
    const proto_science_info& science = *item->dataVo;
    const auto fronts = present(science.front_list);
    for (const auto& front : fronts) {
      const Item before = itemOf(front->science_id);
      if (before) showLine(item, front->science_id, before->node(), science.lv >= 1 && before->dataVo->lv >= 1);
    }
    // Integer division finds the anchor: research 203 gives 2 and hangs from science2. The line to
    // it is lit by the research's own level alone, as the anchor has none.
    const int branch = science.science_id / kIdsPerBranch;
    const Handle<Node> anchor = movePanel->find(concat("science", branch));
    if (fronts.empty() && anchor) showLine(item, branch, anchor, science.lv >= 1);
  }
}

void BattleScienceWin::showLine(const Item& item, int otherId, const Node& other, bool isLit) {
  const int id = item->dataVo->science_id;
  // A line may be named from either end, so both orders are tried before one is made. For research
  // 203 and prerequisite 201 that is 201_203, then 203_201; a line made here gets the second name
  // and is found again at the next redraw.
  Handle<Node> line = movePanel->find(concat(otherId, "_", id));
  if (!line) line = movePanel->find(concat(id, "_", otherId));
  if (!line) {
    line = addTemplate("ItemBattleScienLine", movePanel);
    line->setName(concat(id, "_", otherId));
    line->setSiblingIndex(0);
    stretchLine(line, item->node().position(), other.position());
  }
  line->get<Sprite>()->setOn(isLit);
}

void BattleScienceWin::showScienceUpBox(ItemBattleScienceList& item) {
  nowScienceItem = item;
  const proto_science_info& science = *item.dataVo;
  // A research that has a level is opened even if checkIsLock found no prerequisite met. This
  // comes before picture() and mayRise, which both read the lock.
  if (science.lv > 0) item.showLock(false);
  const Ref<proto_eff_info> now = firstOf(science.eff_list);
  const Ref<proto_eff_info> next = firstOf(science.eff_list_next);
  const bool isSingleLevel = science.maxlv == 1;
  const bool mayRise = next && !item.isLock;

  View& box = scienceUpBox;
  box.setActive(true);
  box.setSprite("scienceImg", item.picture());
  box.setText("scienceNameLab", science_config::GetObj(science.science_id)->Name());
  box.setText("scienceLvLab", IncClass::showLevel(science.lv));
  box.setActive("scienceLvLab", static_cast<bool>(next));
  box.setText("qualityNowLab",
              science.lv > 0 && now ? describeEffect(now->eff_id, now->eff_num) : Inter(text::NoEffectYet));
  box.setActive("qualityNowLab", !isSingleLevel || isAboveZero(now) || isAboveZero(next));
  if (next) box.setText("qualityNextLab", describeEffect(next->eff_id, next->eff_num));
  box.setActive("qualityNextLab", isSingleLevel ? isAboveZero(next) : static_cast<bool>(next));
  // Just one of these four shows: a locked research has the unlock tip, an open one without a next
  // effect the full mark, and the rest the button or the no-points tip, depending on freePoints().
  box.setActive("scienceLvUpBt", mayRise && freePoints() >= 1);
  box.setActive("noScienceTips", mayRise && freePoints() < 1);
  box.setActive("fullLevel", !next && !item.isLock);
  box.setActive("unlockTips", item.isLock);
}

void BattleScienceWin::raiseChosen() {
  if (!nowScienceItem) return;
  if (freePoints() < 1) return IncClass::tipTextWin(text::AllSciencePointsSpent);
  Net::send(send_science_up_science{.science_id = nowScienceItem->dataVo->science_id});
}

void BattleScienceWin::showOverview() {
  List<std::pair<int, float>> sums;
  for (const Item& item : scienceList) {
    if (item->dataVo->lv <= 0) continue;
    for (const Ref<proto_eff_info>& effect : present(item->dataVo->eff_list)) {
      // Equal effects are added up in order of first appearance: 0.05 and 0.1 of one effect become
      // a single entry of 0.15.
      const int index = sums.findIndex([&](const auto& sum) { return sum.first == effect->eff_id; });
      if (index < 0) {
        sums.push_back({effect->eff_id, effect->eff_num});
      } else {
        sums[index].second += effect->eff_num;
      }
    }
  }
  List<std::string> sections;
  for (const List<int>& shipTypes : kSections) {
    std::string lines;
    for (const auto& [effectId, sum] : sums) {
      // Each line ends in a line break and join adds another, which leaves a blank line between
      // sections. An effect whose ship type is in no section is left out.
      if (shipTypes.contains(eff_config::GetObj(effectId)->RigTypeId)) lines += describeEffect(effectId, sum) + "\n";
    }
    if (!lines.empty()) sections.push_back(lines);
  }
  setActive("AnchorCenter/checkBox", true);
  setText("AnchorCenter/checkBox/infoListBox/infoListGridBox/infoLab",
          sections.empty() ? Inter(text::NoEffectYet) : join(sections, "\n"));
}

void BattleScienceWin::takeReset(const recv_reset_science& reply) {
  // Answers to both reset requests end here. The button asks first; a positive price opens the
  // confirmation, which sends is_ask false, and a price of zero means the points are back and the
  // tree is fetched anew.
  if (reply.result > 0) return IncClass::tipResult(reply.result);
  if (reply.need_money == 0) {
    IncClass::tipTextWin(text::SciencePointsReturned);
    askForTree();
  } else if (reply.need_money > 0) {
    IncClass::confirmWin(Inter(text::AskResetScience, reply.need_money),
                         {this, [price = reply.need_money] {
                            if (Common::userVo->money < price) return IncClass::tipBuyRmbWin(price);
                            Net::send(send_reset_science{.is_ask = false});
                          }});
  }
}

}  // namespace pelundo
