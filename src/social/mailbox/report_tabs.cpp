// The two report tabs of the mailbox: the player's battle reports and his guild's, to read, share and replay.

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/battle.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/names.h"
#include "app/result_stamp.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "protocol/114_mail.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_user_report_info.h"
#include "social/mailbox/battle_report_list_win.h"
#include "tables/battle_type_config.h"
#include "texts/hud/hud.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/markup.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Both values go to the server as the chat_sort of a share request.
constexpr int kWorldChat = 0;
constexpr int kGuildChat = 1;
constexpr std::string_view kReportPanel = "reportBox/reportInfoBox";
constexpr std::string_view kLeaguePanel = "leagueReportBox/leagueReportInfoBox";

std::int64_t ownGuildId() { return Common::userVo->short_guild_info->guild_id; }
std::int64_t guildOf(const proto_user_report_info& player) { return player.short_guild_info->guild_id; }

// Measured against the game clock at the moment of the call, so a label keeps its age until it is
// written again.
std::string ageOf(const proto_report_info& report) {
  return IncClass::secondToTimeInof(Common::userVo->system_time - report.time);
}

/// Small icons, each with its count, of the template `tile`.
void showGoods(Node& list, const List<Ref<proto_goods_info>>& goods, std::string_view tile = "ItemReportGoods") {
  list.destroyChildren();
  for (const auto& entry : goods) addRowFrom<ItemGoods>(tile, list, entry)->showNum();
}

/// What a battle brought or cost in one resource, with the language's thousands apart; a loss is red.
std::string amountText(int sum) {
  const std::string grouped = IncClass::showGrouped(sum);
  // Only an amount below zero counts as a loss; zero keeps the label's own color, as a gain does.
  return sum < 0 ? colored(ColorType::Red, grouped) : grouped;
}

/// A ship of a player in a report: its picture, its captain, its power, and whether it was destroyed.
class ItemBattleReportListWinReportBoxRigList final : public View {
 public:
  // players is the scroll view around the list of sides, handed down so that the ship's picture
  // can be tied to it.
  void initData(Ref<proto_rig_info> ship, Handle<ScrollView> players) {
    const Ref<Goods> look = IncClass::getGoodsVo(GoodsSort::Rig, ship->rig_id);
    setActive("heroImg", bool(ship->hero_info));
    if (ship->hero_info) setSprite("heroImg", ship->hero_info->hero_pic);
    setSprite("heroRig", look->rigPic);
    get("heroRig")->ensure<DragScroll>()->view = players;
    setActive("killImg", ship->is_kill);
    IncClass::setStarImg(get<Sprite>("shipRankImg"), look->rank);
    // A ship without a known power above 0 shows no number instead of a zero.
    setActive("battlePoint", ship->power > 0);
    setText("battlePoint", IncClass::showGrouped(ship->power));
  }
};

/// A side of an own report: a player or a computer opponent, his friendliness and his ships.
class ItemBattleReportListWinReportInfoList final : public View {
 public:
  void initData(Ref<proto_user_report_info> player, Handle<ScrollView> players) {
    // A user_id of 0 or less marks a computer opponent, which has no player name and goes by the
    // name in its guild record.
    const bool isPlayer = player->user_id > 0;
    setActive("playerBox", isPlayer);
    setActive("npcBox", !isPlayer);
    const std::string_view box = isPlayer ? "playerBox" : "npcBox";
    if (isPlayer) {
      setSprite("playerBox/headImg", player->user_pic);
      setText("playerBox/nameLab", escapeMarkup(IncClass::getUserName(player->short_user_name)));
      setText("playerBox/leagueNameLab", escapeMarkup(IncClass::getGuildName(player->short_guild_info)));
      setActive("playerBox/leagueNameLab", guildOf(*player) > 0);
      setActive("playerBox/leagueIcon", guildOf(*player) > 0);
    } else {
      setText("npcBox/nameLab", escapeMarkup(IncClass::getGuildName(player->short_guild_info)));
    }
    setSprite(concat(box, "/leagueIcon"), concat("league", player->short_guild_info->guild_icon_id));
    // The side's power is not sent as such but added up from its ships, in 64 bits.
    std::int64_t power = 0;
    for (const auto& ship : player->rig_list) power += ship->power;
    setText(concat(box, "/battlePoint"), IncClass::showGrouped(power));

    const bool isSelf = player->user_id == Common::userVo->user_id;
    // A guild id of 0 stands for no guild, so sharing it makes nobody friendly. The player's own
    // side is friendly with or without a guild.
    setActive("friendlyImg", (guildOf(*player) > 0 && guildOf(*player) == ownGuildId()) || isSelf);
    setActive("enemyImg", guildOf(*player) != ownGuildId() && !isSelf);
    fillRows<ItemBattleReportListWinReportBoxRigList>(get("rigListBox/rigListGridBox/rigList"), player->rig_list,
                                                      players);
  }
};

/// A guild side of a guild report, with the ships, power and spoils of its players.
class ItemBattleReportListWinLeagueReportInfoList final : public View {
 public:
  void initData(Ref<proto_guild_report_rig_info> side, bool isWon, const List<Ref<proto_user_report_info>>& players) {
    const auto& guild = side->short_guild_info;
    // A side is friendly if it is the player's guild or belongs to his world camp: for a player of
    // guild 5 in camp 2, guild 7 of camp 2 is a friend. The camp counts only above 0, so that two
    // sides without a camp are not taken for allies.
    const bool isFriend = guild->guild_id == ownGuildId() ||
                          (guild->world_camp_id > 0 && guild->world_camp_id == Common::userVo->world_camp_id);
    setActive("friendlyImg", isFriend);
    setActive("enemyImg", !isFriend);
    setSprite("leagueIcon", concat("league", guild->guild_icon_id));
    setText("leagueNameLab", escapeMarkup(IncClass::getGuildName(guild)));
    setActive("leagueIcon", guild->guild_id > 0);
    setActive("leagueNameLab", guild->guild_id > 0);
    IncClass::showResultStamp(*this, "battleStateImg", isWon);

    int ships = 0;
    std::int64_t power = 0;
    List<Ref<proto_goods_info>> goods;
    // players holds only this side's players, as showLeagueReportInfo has filtered them, so the
    // sums cover one guild.
    for (const auto& player : players) {
      ships += player->rig_list.size();
      for (const auto& ship : player->rig_list) power += ship->power;
      goods.append(player->goods_list);
    }
    setText("baseInfoBox/allBattlePointNumLab", IncClass::showGrouped(power));
    setText("baseInfoBox/rigNumLab", ships);
    // The two boxes take turns: a side with spoils shows them in place of its count of ships and
    // its power.
    setActive("baseInfoBox", goods.empty());
    setActive("goodsBox", !goods.empty());
    // A guild's spoils hold its resources too, whose amounts need the room of a larger tile.
    showGoods(get("goodsBox/goodsListBox/goodsListGridBox/goodsList"), goods, "ItemGuildReportGoods");
  }
};

}  // namespace

// Fills a row for either report tab; the two differ in isWon, which a derived row overrides.
void ItemBattleReportListWinReportList::initData(Ref<proto_report_info> report) {
  dataVo = report;
  setActive("newImg", !report->is_read);
  onTap(node(), [this] { clickChoose(); });
  choose(false);
  const auto type = battle_type_config::GetObj(report->battle_type);
  setText("battleInfoLab",
          IncClass::stringFormat(type->Type_Title(), IncClass::getParameterList(report->parameter_list)));
  setSprite("typeImg", type->Type_Icon);
  showAge();
  // Kept in the row, since showMyBattleReportInfo stamps its panel from it later.
  isWin = isWon(*report);
  setActive("winLab", isWin);
  setActive("lossLab", !isWin);
}

// Looks for the player's own entry among those who fought; a report that does not list him counts
// as lost.
bool ItemBattleReportListWinReportList::isWon(const proto_report_info& report) const {
  return report.user_list.any([](const auto& player) { return player->user_id == Common::userId && player->is_win; });
}

// Here the guild decides, whether or not the player himself took part.
bool ItemBattleReportListWinLeagueReportList::isWon(const proto_report_info& report) const {
  return report.win_guild_id == ownGuildId();
}

// Marks the report as read here at once, so that a second tap does not report it again, then shows
// it in the panel that belongs to the row's type.
void ItemBattleReportListWinReportList::clickChoose() {
  if (!dataVo->is_read) {
    Net::send(send_open_user_battle{.id = dataVo->battle_id});
    dataVo->is_read = true;
    setActive("newImg", false);
  }
  auto* window = BattleReportListWin::Instance.get();
  if (!window) return;
  // The kind of row settles the panel: a guild row opens the league panel, and any other the panel
  // of the player's own reports.
  if (dynamic_cast<ItemBattleReportListWinLeagueReportList*>(this)) {
    window->showLeagueReportInfo(*this);
  } else {
    window->showMyBattleReportInfo(*this);
  }
}

void ItemBattleReportListWinReportList::choose(bool isChosen) { setOn("", isChosen); }

void ItemBattleReportListWinReportList::showAge() { setText("timeLab", ageOf(*dataVo)); }

void BattleReportListWin::bindReportControls() {
  // Both panels open the same share box, which knows nothing of the tab. The report is taken from
  // shareBattleId only when a chat is tapped.
  for (const auto panel : {kReportPanel, kLeaguePanel}) {
    onTap(concat(panel, "/shareBt"), [this] { setActive("shareBox", true); });
  }
  // The type passed here also brings the player back to this tab, as started reads it when the
  // mailbox is next opened.
  onTap(concat(kReportPanel, "/replayBt"), [this] { viewBattle(BattleType::ReplayReportPVP); });
  onTap(concat(kLeaguePanel, "/replayBt"), [this] { viewBattle(BattleType::ReplayReportGVG); });
  onTap("shareBox/battleChatBt", [this] { sendShareReport(kWorldChat); });
  onTap("shareBox/leagueChatBt", [this] { sendShareReport(kGuildChat); });
  onTap("shareBox/closeBt", [this] { setActive("shareBox", false); });
}

// Each reply lists the tab anew, so that a late answer to an earlier tap shows no report twice. A report that was
// chosen and is still listed stays chosen; otherwise the first is opened while the tab is up.
template <class Row>
void BattleReportListWin::listReports(std::string_view box, std::string_view panel,
                                      const List<Ref<proto_report_info>>& reports,
                                      List<Handle<ItemBattleReportListWinReportList>>& kept,
                                      Handle<ItemBattleReportListWinReportList>& chosen, Tab tab) {
  // Reports that the list holds absent are left out, and so are the players and sides that a report holds absent and
  // the ships and goods that a player holds absent, which a report's panel counts once its row is tapped.
  const auto shown = present(reports);
  // The lists are replaced in the reports themselves, so the rows and panels built from them later
  // need no checks for absent entries.
  for (const auto& report : shown) {
    report->user_list = present(report->user_list);
    report->guild_list = present(report->guild_list);
    for (const auto& player : report->user_list) {
      player->rig_list = present(player->rig_list);
      player->goods_list = present(player->goods_list);
    }
  }
  setActive(concat(box, "/noTips"), shown.empty());
  setActive(panel, !shown.empty());
  // The node names are built from the box: "reportBox" without its last three letters is "report",
  // which gives "reportBox/reportListBox/reportListGridBox/reportList". A box passed here must
  // therefore end in "Box" and name its inner nodes after this pattern.
  const std::string name{box.substr(0, box.size() - std::string_view("Box").size())};
  const auto list = get(concat(box, "/", name, "ListBox/", name, "ListGridBox/", name, "List"));
  // Remembered before the rows are destroyed, because the chosen row goes with them and only the
  // id can find its successor.
  const std::int64_t chosenId = chosen ? chosen->dataVo->battle_id : 0;
  list->destroyChildren();
  kept.clear();
  chosen = nullptr;
  for (const auto& report : shown) {
    // A battle listed twice gets one row, from its first entry.
    if (kept.any([&](const auto& each) { return each->dataVo->battle_id == report->battle_id; })) continue;
    kept.push_back(addRow<Row>(list, report));
  }
  // An id of 0 means that no report was chosen, so it must not match a row.
  Handle<ItemBattleReportListWinReportList> opened =
      kept.find([&](const auto& row) { return chosenId != 0 && row->dataVo->battle_id == chosenId; });
  // While another tab is up the row is only marked as chosen. Opening it would point shareBattleId
  // at a report the player does not see, and his next share or replay would take the wrong one.
  if (opened && shownTab != tab) return chooseRow(chosen, *opened);
  if (!opened && !kept.empty()) opened = kept.front();
  // Opening goes through clickChoose, so the report is also marked as read, which is why it
  // happens only while its tab is up.
  if (opened && shownTab == tab) opened->clickChoose();
}

void BattleReportListWin::getBattleReportList(const recv_get_battle_report_list& reply) {
  // The row type given here decides both how a victory is judged and which panel a tap opens.
  listReports<ItemBattleReportListWinReportList>("reportBox", kReportPanel, reply.report_list, reportVos,
                                                 nowChooseReportListItem, Tab::Reports);
}

void BattleReportListWin::getLeagueReportList(const recv_guild_report_list& reply) {
  listReports<ItemBattleReportListWinLeagueReportList>("leagueReportBox", kLeaguePanel, reply.report_list,
                                                       leagueReportVos, nowChooseLeagueReportListItem,
                                                       Tab::LeagueReports);
}

// Reached by a tap, by a new list and by chooseBox when the player returns to the tab, so it fills
// the whole panel from the row each time.
void BattleReportListWin::showMyBattleReportInfo(ItemBattleReportListWinReportList& item) {
  chooseRow(nowChooseReportListItem, item);
  const proto_report_info& report = *item.dataVo;
  // Share and replay act on these two fields and not on the chosen row, so they are set together
  // whenever a report is shown.
  shareBattleId = report.battle_id;
  shareIsIndex = report.is_index;

  const auto panel = get(kReportPanel);
  panel->setActive(true);
  // Without a recording an own report can be neither replayed nor shared, whereas a guild report
  // can still be shared.
  panel->get("shareBt")->setActive(report.is_video);
  panel->get("replayBt")->setActive(report.is_video);
  setText(concat(kReportPanel, "/battleTypeLab"), battle_type_config::GetObj(report.battle_type)->Name());
  setText(concat(kReportPanel, "/timeLab"), ageOf(report));
  // The panel's age was just worked out anew; without this the row beside it could still show an
  // older one.
  for (const auto& row : reportVos) row->showAge();
  setText(concat(kReportPanel, "/nameLab"), Inter(text::ReportNumber, report.battle_id));
  IncClass::showResultStamp(*this, concat(kReportPanel, "/battleStateImg"), item.isWin);

  const auto own = report.user_list.find([](const auto& player) { return player->user_id == Common::userId; });
  // A report that does not list the player leaves an empty list, so the amounts and the goods
  // below need no special case.
  const List<Ref<proto_goods_info>> goods = own ? own->goods_list : List<Ref<proto_goods_info>>{};
  setText(concat(kReportPanel, "/metalNumLab"), amountText(IncClass::getGoodsNum(goods, GoodsSort::Metal)));
  setText(concat(kReportPanel, "/particleNumLab"), amountText(IncClass::getGoodsNum(goods, GoodsSort::Particle)));
  setText(concat(kReportPanel, "/gameMoneyNumLab"), amountText(IncClass::getGoodsNum(goods, GoodsSort::GameMoney)));
  // Metal, particle and game money have their own labels above and would otherwise appear twice;
  // Wanted is left out of the icons as well.
  const auto isListed = [](const auto& entry) {
    const int sort = entry->goods_sort_id;
    return sort != GoodsSort::GameMoney && sort != GoodsSort::Metal && sort != GoodsSort::Particle &&
           sort != GoodsSort::Wanted;
  };
  showGoods(get(concat(kReportPanel, "/goodsBox/goodsGridBox/goodsList")), goods.filter(isListed));

  const Handle<ScrollView> players = get<ScrollView>(concat(kReportPanel, "/infoListBox/infoListGridBox"));
  fillRows<ItemBattleReportListWinReportInfoList>(
      get(concat(kReportPanel, "/infoListBox/infoListGridBox/reportInfoList")), report.user_list, players);
}

void BattleReportListWin::showLeagueReportInfo(ItemBattleReportListWinReportList& item) {
  chooseRow(nowChooseLeagueReportListItem, item);
  // Not const, because the sides are sorted in place below.
  proto_report_info& report = *item.dataVo;
  shareBattleId = report.battle_id;
  shareIsIndex = report.is_index;

  setActive(kLeaguePanel, true);
  get(concat(kLeaguePanel, "/replayBt"))->setActive(report.is_video);
  get(concat(kLeaguePanel, "/shareBt"))->setActive(true);
  setText(concat(kLeaguePanel, "/battleTypeLab"), battle_type_config::GetObj(report.battle_type)->Name());
  setText(concat(kLeaguePanel, "/nameLab"), Inter(text::ReportNumber, report.battle_id));
  setText(concat(kLeaguePanel, "/timeLab"), ageOf(report));
  for (const auto& row : leagueReportVos) row->showAge();
  IncClass::showResultStamp(*this, concat(kLeaguePanel, "/battleStateImg"), report.win_guild_id == ownGuildId());

  // The key is false for the player's guild, and false sorts first: with own guild 5, the sides 9
  // and 5 get true and false and end up as 5, 9.
  report.guild_list.sortBy([](const auto& side) { return side->short_guild_info->guild_id != ownGuildId(); });
  const auto list =
      get(concat(kLeaguePanel, "/leagueReportInfoListBox/leagueReportInfoListGridBox/leagueReportInfoList"));
  list->destroyChildren();
  for (const auto& side : report.guild_list) {
    // The report keeps its players in one flat list, so each side picks out its own by guild id.
    const auto players = report.user_list.filter(
        [&](const auto& player) { return guildOf(*player) == side->short_guild_info->guild_id; });
    // A side wins with its camp, so several guilds of the winning camp can all bear the victory
    // stamp, while the stamp of the panel above goes by the winning guild alone.
    addRow<ItemBattleReportListWinLeagueReportInfoList>(list, side, report.win_camps == side->camps, players);
  }
}

void BattleReportListWin::sendShareReport(int chatSort) {
  // The refusal leaves the share box open, so the player can still choose the other chat.
  if (chatSort == kGuildChat && ownGuildId() == 0) return IncClass::tipTextWin(text::NeedsGuild);
  Net::send(send_report_share_battle{.battle_id = shareBattleId, .is_index = shareIsIndex, .chat_sort = chatSort});
  setActive("shareBox", false);
}

// Hands the report to the battle scene through the shared battle state, so all four values must be
// set before the scene is opened.
void BattleReportListWin::viewBattle(int battleTypeClient) {
  Common::battleTypeClient = battleTypeClient;
  Common::battleId = shareBattleId;
  Common::isIndex = shareIsIndex;
  Common::openBattleType = OpenBattleType::Replay;
  openScene(WinName::Battle);
}

}  // namespace pelundo
