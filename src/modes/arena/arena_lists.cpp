// The arena's side boxes: the rank list of a division with the player's own row, its rewards, the battle log with
// replays and sharing, and the shop paid in arena money.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/contracts/battle.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/result_stamp.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "modes/arena/arena_paths.h"
#include "modes/arena/arena_win.h"
#include "protocol/114_mail.h"
#include "protocol/180_arena.h"
#include "protocol/present.h"
#include "protocol/proto_arena_log_info.h"
#include "protocol/proto_arena_rank_info.h"
#include "protocol/proto_arena_service_info.h"
#include "protocol/proto_arena_service_rank_goods_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "tables/arena_service_config.h"
#include "texts/modes/arena.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {

using namespace arena;

namespace {

// Names the shop's countdown timer. getShopList() starts it and tickShop() cancels it, so both
// must use the same name.
constexpr char kShopClock[] = "shop";
/// The stamp of a lost fight in the log.
constexpr char kLoss[] = "LOSE";
constexpr char kRankList[] = "AnchorCenter/arenaRankBox/arenaRankListBox/arenaRankListGridBox/arenaRankList";
constexpr char kRankGoodsList[] = "AnchorCenter/rankGoodsBox/rankGoodsListBox/rankGoodsListGridBox/rankGoodsList";
constexpr char kLogList[] = "AnchorCenter/logBox/logListBox/logListGridBox/logList";
constexpr char kShopList[] = "AnchorCenter/shopBox/shopListBox/shopGridBox/arenaShopList";
// Ranks up to this one are shown as pictures, later ones as numbers.
constexpr int kTopRanks = 3;

void resetScroll(Node& grid) {
  // A grid without a scroll view is left as it is.
  if (const auto view = grid.component<ScrollView>()) view->scrollToStart();
}

}  // namespace

// Rows.

void ItemArenaWinArenaRankList::onCreate() {
  // Dashes stand in until initData() runs, and the rank keeps its dash for a player without a
  // rank.
  for (const char* label : {"rankNumLab", "nameLab", "guildNameLab", "cupNumLab", "serverNameLab"}) setText(label, "-");
  setActive("rankImg", false);
}

void ItemArenaWinArenaRankList::initData(Ref<proto_arena_rank_info> player) {
  // Rank 2 shows the picture Rank2, and rank 15 shows the number 15. A rank below 1 matches
  // neither case, so a new row keeps what onCreate() set.
  if (player->rank > kTopRanks) {
    setActive("rankImg", false);
    setActive("rankNumLab", true);
    setText("rankNumLab", concat("[i]", player->rank, "[-]"));
  } else if (player->rank >= 1) {
    setActive("rankImg", true);
    setSprite("rankImg", concat("Rank", player->rank));
    setActive("rankNumLab", false);
  }
  // A user_id of 0 is a place that nobody holds: its rank is shown, with dashes for the rest.
  const bool isNobody = player->user_id == 0;
  setText("nameLab", isNobody ? "-" : IncClass::getUserName(player->short_user_name));
  setText("guildNameLab", isNobody ? "-" : IncClass::getGuildName(player->short_guild_info));
  setText("cupNumLab", isNobody ? "-" : IncClass::showGrouped(player->integral));
  setText("serverNameLab", isNobody ? "-" : IncClass::getServerName(player->server_id));
}

void ItemArenaWinRankGoodsList::initData(Ref<proto_arena_service_rank_goods_info> band) {
  // The first rank of the band decides between picture and text. A band from 1 shows Rank1, one
  // from 4 to 10 shows 4-10, and one from 4 with a max_rank below 1 shows just 4.
  const bool isTop = band->min_rank <= kTopRanks;
  setActive("rankImg", isTop);
  setActive("rankNumLab", !isTop);
  if (isTop) {
    setSprite("rankImg", concat("Rank", band->min_rank));
  } else {
    setText("rankNumLab", band->max_rank < 1 ? toText(band->min_rank) : concat(band->min_rank, "-", band->max_rank));
  }
  const Handle<Node> grid = get("goodsList");
  grid->destroyChildren();
  fillRows<ItemGoods>(grid, band->goods_list);
}

void ItemArenaWinLogList::initData(Ref<proto_arena_log_info> fight, ArenaWin* owner) {
  dataVo = std::move(fight);
  arena = owner;
  const proto_arena_log_info& log = *dataVo;
  setText("timeLab", IncClass::convertLongToDateTimeStr(log.time));
  setActive("shareBt", log.is_video);
  setActive("replayerBt", log.is_video);
  // Fills one side of the fight. Both boxes have the same children, so the path of the box is all
  // that tells them apart.
  const auto side = [this](const std::string& box, const std::string& pic, const Ref<proto_short_user_name>& name,
                           int power, int server, const Ref<proto_short_guild_info>& guild) {
    setSprite(box + "/headImg", pic);
    setText(box + "/userNameLab", IncClass::getUserName(name));
    setText(box + "/powerNumLab", IncClass::showGrouped(power));
    setText(box + "/serverNameLab", IncClass::getServerName(server));
    setActive(box + "/guildNameLab", guild->guild_id > 0);
    // Without a guild the label is already hidden, and its name and icon are not looked up.
    if (guild->guild_id < 1) return;
    setText(box + "/guildNameLab", IncClass::getGuildName(guild));
    setSprite(box + "/guildNameLab/guildImg", concat("league", guild->guild_icon_id));
  };
  side("leftInfoBox", log.pic, log.atk_user_short_name, log.power, log.server_id, log.atk_short_guild_info);
  side("rightInfoBox", log.tpic, log.def_user_short_name, log.tpower, log.tserver_id, log.tshort_guild_info);
  setActive("leftInfoBox/stateImg", !log.is_draw);
  setActive("rightInfoBox/stateImg", !log.is_draw);
  // is_win is told from the left side, the attacker's, so the right side gets the opposite: a won
  // fight stamps the loss on the right. In a draw both stamps are hidden by the lines above.
  IncClass::showResultStamp(*this, "leftInfoBox/stateImg", log.is_win, kLoss);
  IncClass::showResultStamp(*this, "rightInfoBox/stateImg", !log.is_win, kLoss);
  onTap("replayerBt", [this] { lookBattle(); });
  onTap("shareBt", [this] { shareBattle(); });
}

void ItemArenaWinLogList::lookBattle() {
  // The shared battle fields are set before the scene opens, so that it starts with this fight and
  // not with an earlier one.
  Common::battleId = dataVo->battle_id;
  Common::openBattleType = 2;
  Common::isIndex = true;
  Common::battleTypeClient = BattleType::Arena;
  openScene(WinName::Battle);
}

void ItemArenaWinLogList::shareBattle() {
  if (!arena) return;
  // The row only leaves the id with the window and opens the channel box. sendShareReport() sends
  // it once a channel is picked.
  arena->_readyShareBattleId = dataVo->battle_id;
  arena->setActive(kChannelBox, true);
}

void ItemArenaWinShopList::initData(Ref<proto_shop_info> offer) {
  dataVo = std::move(offer);
  const auto goods = get("itemGoods")->ensure<ItemGoods>();
  goods->initData(dataVo->goods_info);
  goods->hideNum();
  // Read after the icon's initData(), which is given the goods of this offer.
  goodsVo = goods->goodsVo;
  // Stock decides which of the two is seen: with num 0 the note, with 1 or more the button.
  setActive("buyTipsLab", dataVo->num < 1);
  setActive("buyBt", dataVo->num > 0);
  const int money = Common::userVo->arena_money;
  // At a price of 500, 499 in arena money leaves the button disabled and the price red, while
  // exactly 500 is enough.
  get<Button>("buyBt")->setEnabled(money >= dataVo->price);
  setText("nameLab", goods->goodsVo->name);
  setText("buyBt/needNumLab", IncClass::showGrouped(dataVo->price));
  get<Label>("buyBt/needNumLab")->setColor(money < dataVo->price ? ColorType::RedColor : ColorType::NoColor);
  onTap("buyBt", [this] { buyItem(); });
}

// Each tap asks for one piece. The row changes only when buyItemBack() gets the answer.
void ItemArenaWinShopList::buyItem() { Net::send(send_buy_arena_server_shop{.id = dataVo->id, .num = 1}); }

// Rank lists.

void ArenaWin::nameRankTabs() {
  for (int tab = 1; tab <= kDivisions; ++tab) {
    // Tab names come from the rows of Type 1, whichever arena is open. A division without such a
    // row gets an empty name.
    const auto row =
        arena_service_config::findFirst([&](const auto& each) { return each.Type == 1 && each.Interval == tab; });
    setText(concat(kRankBox, "/typeBt", tab, "/typeNameLab"), row ? row->RankName() : std::string());
  }
}

void ArenaWin::chooseRankType(int interval) {
  // The tab is marked at once, while the rows stay until the reply reaches getArenaRankList().
  for (int tab = 1; tab <= kDivisions; ++tab) setOn(concat(kRankBox, "/typeBt", tab), tab == interval);
  Net::send(send_get_arena_service_rank{.type = Common::battleArenaType, .interval = interval});
}

void ArenaWin::getArenaRankList(const recv_get_arena_service_rank& reply) {
  setActive(kRankBox, true);
  setActive(concat(kRankBox, "/titleLab1"), Common::battleArenaType == kChampions);
  setActive(concat(kRankBox, "/titleLab2"), Common::battleArenaType == kHonor);
  const Handle<Node> grid = get(kRankList);
  grid->destroyChildren();
  // Each row shows its own rank, so a player that the list holds absent is left out.
  const auto ranks = present(reply.rank_list);
  fillRows<ItemArenaWinArenaRankList>(grid, ranks);
  auto mine = ranks.find([](const auto& each) { return each->user_id == Common::userId; });
  if (!mine) {
    // The player is not in this list, so a record is made from arenaVo, with rank and score 0 if
    // that is not loaded.
    mine = makeRef(proto_arena_rank_info{
        .rank = arenaVo ? arenaVo->my_rank : 0, .integral = arenaVo ? arenaVo->score : 0, .user_id = Common::userId});
    mine->short_user_name->is_no_key = true;
    mine->short_user_name->stored_user_name = WireText(Common::userVo->my_user_name);
    mine->short_user_name->stored_user_nickname = WireText(Common::userVo->user_nickname());
    // The player's own name is of the player's own server, so it reads as the name, not as the other servers' alias.
    mine->short_user_name->server_language = Common::userVo->server_language;
  }
  get(concat(kRankBox, "/myRankList"))->ensure<ItemArenaWinArenaRankList>()->initData(mine);
  resetScroll(*grid);
  const auto& shown = Common::battleArenaType == kChampions ? nowChampionsHardVo : nowHonorHardVo;
  // The note shows when the player has no division in this arena or is looking at another one:
  // with division 2 as the player's own, a reply for 3 turns it on.
  setActive(concat(kRankBox, "/myRankList/noJoinTips"), !shown || reply.interval != shown->interval);
}

void ArenaWin::showRankGoodsBox() {
  setActive(kRankGoodsBox, true);
  const Handle<Node> grid = get(kRankGoodsList);
  grid->destroyChildren();
  const auto& shown = Common::battleArenaType == kChampions ? nowChampionsHardVo : nowHonorHardVo;
  // Without a division there are no rewards to choose, so the box stays open with an empty list.
  if (!shown) return;
  for (const auto& band : rewardVos) {
    // Both must match, since the two arenas number their divisions alike.
    if (band->type == Common::battleArenaType && band->interval == shown->interval)
      addRow<ItemArenaWinRankGoodsList>(grid, band);
  }
}

// The battle log.

void ArenaWin::showLogBox(int type) {
  // Only the two known arenas have a log to ask for; other values send nothing.
  if (type != kChampions && type != kHonor) return;
  Net::send(send_get_my_arena_log_list{.type = type});
}

void ArenaWin::getArenaLog(const recv_get_my_arena_log_list& reply) {
  setActive(kLogBox, true);
  const Handle<Node> grid = get(kLogList);
  grid->destroyChildren();
  auto fights = present(reply.log_list);
  // Negating the time puts the newest fight first. The cast comes before the minus, so that an
  // unsigned or narrower time is negated as a signed 64-bit number.
  fights.sortBy([](const auto& each) { return -static_cast<std::int64_t>(each->time); });
  // The window is handed to each row because sharing a fight goes through it.
  for (const auto& fight : fights) addRow<ItemArenaWinLogList>(grid, fight, this);
  resetScroll(*grid);
}

void ArenaWin::sendShareReport(int chatSort) {
  // Uses the id that shareBattle() left here, so a row's share button has to come first. The box
  // closes without waiting for the reply.
  Net::send(send_report_share_battle{.battle_id = _readyShareBattleId, .is_index = true, .chat_sort = chatSort});
  setActive(kChannelBox, false);
}

// The shop.

void ArenaWin::showShopBox() { Net::send(send_get_arena_server_shop_list{}); }

void ArenaWin::getShopList(const recv_get_arena_server_shop_list& reply) {
  setActive(kShopBox, true);
  const Handle<Node> grid = get(kShopList);
  grid->destroyChildren();
  // An offer that the list holds absent, or that names no goods, has nothing to show.
  fillRows<ItemArenaWinShopList>(grid,
                                 reply.shop_list.filter([](const auto& offer) { return offer && offer->goods_info; }));
  // Taken over even while the countdown is running: the pending timer carries on from the new
  // value, and no second one is started.
  _shopTimeNum = reply.last_time;
  setText(concat(kShopBox, "/reTimeLab"), "--:--:--");
  // An offer that is already due is asked for again a second later, not at once, so that a server that answers
  // with no time left is not asked in a loop.
  if (!isTimerPending(kShopClock)) every(kShopClock, _shopTimeNum < 1 ? 1.0F : 0.0F, 1, [this] { tickShop(); });
}

void ArenaWin::tickShop() {
  // A last_time of 2 shows 2, then 1, and the third tick asks for a new list. The timer is
  // cancelled there, so that getShopList() can start it afresh when the reply comes.
  if (_shopTimeNum < 1) {
    Net::send(send_get_arena_server_shop_list{});
    setText(concat(kShopBox, "/reTimeLab"), "--:--:--");
    return cancelTimer(kShopClock);
  }
  setText(concat(kShopBox, "/reTimeLab"), Inter(text::ArenaShopRefreshIn, IncClass::secondToTime(_shopTimeNum)));
  --_shopTimeNum;
}

void ArenaWin::buyItemBack(const recv_buy_arena_server_shop& reply) {
  // The goods are checked as well as the offer, because the row reads them when it is drawn again.
  if (!IncClass::getBackResult(reply.result) || !reply.shop_info || !reply.shop_info->goods_info) return;
  // The offer bought is the one with its id: another offer of the same goods keeps its own price and stock.
  for (const auto& row : rowsOf<ItemArenaWinShopList>(get(kShopList))) {
    if (row->dataVo && row->dataVo->id == reply.shop_info->id) row->initData(reply.shop_info);
  }
}

void ArenaWin::refreshData() {
  Window::refreshData();
  // The money labels need the player's record; until it is there they are left alone.
  if (!Common::userVo) return;
  const std::string money = IncClass::showGrouped(Common::userVo->arena_money);
  setText(concat(kChampionsBox, "/shopBt/myTokenNumLab"), money);
  setText(concat(kHonorBox, "/shopBt/myTokenNumLab"), money);
  setText(concat(kShopBox, "/haveArenaMoneyNumLab"), money);
  // Rows are redrawn only while the shop is open; getShopList() builds them anew at each list.
  if (!get(kShopBox)->active()) return;
  // The same offer is given again so that the buy button and price colour follow the new money.
  // initData() takes its argument by value, so handing a row its own offer does not lose it.
  for (const auto& row : rowsOf<ItemArenaWinShopList>(get(kShopList))) row->initData(row->dataVo);
}

}  // namespace pelundo
