/*
 * Plays the server to the planet window and to the army window that an army reply brings up. Most
 * tests enter through openPlanet, which sets the player, checks the request for the planet and
 * answers it; they then feed in replies or pushes and read labels, buttons and sent requests. The
 * static builders give planets, defence pieces and ships plain numbers from which the expected
 * texts can be worked out. The rules for buttons, patrol teams and repairs are also checked
 * directly, by calling their functions on such records.
 */
#include "galaxy/manor/manor_win.h"
#include "app/fun_id.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "dispatch/feature.h"
#include "fleet/cards/item_rig_hero.h"
#include "fleet/feature.h"
#include "galaxy/feature.h"
#include "galaxy/manor/manor_army_win.h"
#include "harness/client_test.h"
#include "protocol/proto_guild_member_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_user_guild_info.h"
#include "protocol/proto_user_info.h"
#include "texts/results/planets.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::int64_t kOurGuild = 100501;
constexpr int kHome = 201;

struct ManorWinTest : ClientTest {
  ManorWinTest() : ClientTest({registerFleet, registerDispatch, registerGalaxy}) {}

  // A guild id of 0 makes a free planet, without a camp. Every held one gets camp 1, which is the
  // player's too, so guild 100502 is foreign here but of the same camp. A lordId of 0 means that
  // no lord is appointed.
  static Ref<proto_planet_info> planet(std::int64_t guildId, std::int64_t lordId) {
    auto record = makeRef(proto_planet_info{.id = kHome, .x = 10620, .y = 9560, .user_id = lordId, .glory = 900});
    record->short_guild_info->guild_id = guildId;
    record->short_guild_info->world_camp_id = guildId > 0 ? 1 : 0;
    return record;
  }

  // The id in autoOpenManorPlanetId makes the window ask for the planet by itself, so it is set
  // before opening. Guild, post and camp are overwritten here; a test that wants other values has
  // to set them after this call.
  ManorWin& openPlanet(const Ref<proto_planet_info>& record) {
    Common::userVo->short_guild_info->guild_id = kOurGuild;
    Common::userVo->guild_post = 2;
    Common::userVo->world_camp_id = 1;
    Common::autoOpenManorPlanetId = kHome;
    ManorWin& window = open<ManorWin>();
    EXPECT_EQ(takeSent<send_map_planet_info>()->map_goods_id, kHome);
    receive(recv_map_planet_info{.planet_info = record, .league_money = 84200});
    return window;
  }

  // The position counts from 0, while the slots on the screen are numbered from 1: piece(1, ...)
  // shows on slot 2. The progress text is num over need_game_money, 100/1,100 by default.
  static Ref<proto_goods_info> piece(int position, int goodsId, int lv, int num = 100) {
    return makeRef(proto_goods_info{.goods_id = static_cast<std::int16_t>(goodsId),
                                    .goods_sort_id = 1,
                                    .num = num,
                                    .lv = lv,
                                    .position = static_cast<std::int16_t>(position),
                                    .need_game_money = 1100});
  }

  // The hull's maximum is 1,000, so a smaller hp makes a damaged ship. The power is 1,000 plus the
  // last two digits of the id, 1,007 for ship 7, which lets a team's sum show which ships went
  // into it.
  static Ref<proto_rig_info> ship(std::int64_t id, int hp = 1000, bool isRepairing = false) {
    auto record = makeRef(proto_rig_info{.rig_id = 103,
                                         .rig_sort_id = 1,
                                         .power = 1000 + static_cast<int>(id % 100),
                                         .rig_rank = 3,
                                         .now_hp = hp,
                                         .user_rig_id = id});
    record->base_info = makeRef(proto_rig_base_info{.max_hp = 1000});
    record->next_base_info = makeRef(proto_rig_base_info{.power = 1500});
    record->repair_info = makeRef(proto_rig_repair_info{
        .rig_need_time = 60, .rig_time = isRepairing ? 30 : 0, .is_repair = isRepairing, .need_metal = 500});
    // An integer division: ids 1 to 4 give 700, and 5 to 9 give 701. With ids from 1 this cuts
    // across the places 1 to 5, so a team built from this id would differ from one built from the
    // places in the list.
    record->rig_planet_info->team_id = 700 + id / 5;
    return record;
  }
  // Looks the row up at each call, so that a redraw between two uses leaves no old row in hand. A
  // row has to be there, as the first one is taken unasked.
  Handle<ItemManorArmyWinRepairList> repairRow() {
    return rowsOf<ItemManorArmyWinRepairList>(*at("ManorArmyWin/repairBox/repairListBox/repairListGridBox/repairList"))
        .front();
  }
  // The ids run on from firstId in the order of the list, so army(7, 100) holds 100 to 106 and
  // shares no ship with army(10).
  static List<Ref<proto_rig_info>> army(int count, std::int64_t firstId = 1) {
    List<Ref<proto_rig_info>> ships;
    for (int index = 0; index < count; ++index) ships.push_back(ship(firstId + index));
    return ships;
  }

  static constexpr char kAdmin[] = "ManorWin/AnchorCenter/adminBox/";
  static constexpr char kStar[] = "ManorWin/AnchorCenter/starBox/";
  static constexpr char kInfo[] = "ManorWin/AnchorCenter/infoBox/";
  // Ends without a number: the tests append the slot's, counted from 1.
  static constexpr char kSlots[] =
      "ManorWin/AnchorCenter/defenseBox/AnchorCenter/defenseShowBox/movePanel/defenseListBox/position";
  static constexpr char kUpBox[] = "ManorWin/AnchorCenter/defenseUpBox";
};

TEST_F(ManorWinTest, TheButtonsFollowGuildPostLordAndBattle) {
  // The rule takes planet, player and time as arguments, so the cases need neither a window nor
  // the player in Common.
  const auto player = [](std::int64_t guild, int post) {
    auto record =
        makeRef(proto_user_info{.user_id = 100101, .world_camp_id = 1, .guild_post = static_cast<std::int16_t>(post)});
    record->short_guild_info->guild_id = guild;
    return record;
  };
  const int now = 5000;
  struct Case {
    const char* what;
    Ref<proto_planet_info> planet;
    Ref<proto_user_info> player;
    bool mayAttack;
    ManorButtons shown;
  };
  auto battle = planet(100502, 0);
  battle->battle_id = 88;
  // The same battle, but with the player among its fighters: he may look on and is not asked to
  // join a second time.
  auto joined = planet(100502, 0);
  joined->battle_id = 88;
  joined->user_id_list = {100101};
  auto shielded = planet(100502, 0);
  // One second before the shield ends. The attack must stay hidden although the case allows it.
  shielded->cool_time = now + 1;
  // The three cases on the player's own guild's planet separate lord from post: business and
  // lordOnly come with being the lord, lordTools with post 2, and transferMoney only where both
  // meet.
  const Case cases[] = {
      // A free planet has the owner id 0, which is a guildless player's too: nothing of a guild's is offered.
      {"guildless on a free planet", planet(0, 0), player(0, 1), true, {.atk = true, .userShip = false}},
      {"a deputy on the held planet of his lord",
       planet(kOurGuild, 100101),
       player(kOurGuild, 2),
       false,
       {.business = true,
        .lordTools = true,
        .defense = true,
        .userShip = true,
        .lordOnly = true,
        .transferMoney = true}},
      {"a lord without power 11",
       planet(kOurGuild, 100101),
       player(kOurGuild, 1),
       false,
       {.business = true, .defense = true, .userShip = true, .lordOnly = true}},
      {"power 15 on a planet without lord",
       planet(kOurGuild, 0),
       player(kOurGuild, 2),
       false,
       {.lordTools = true, .defense = true, .userShip = true}},
      {"a battle that may be joined", battle, player(kOurGuild, 1), true, {.join = true, .userShip = true}},
      {"a battle joined", joined, player(kOurGuild, 1), true, {.look = true, .userShip = true}},
      {"a battle that may not be joined", battle, player(kOurGuild, 1), false, {.look = true, .userShip = true}},
      {"a shield of one second", shielded, player(kOurGuild, 1), true, {.userShip = true}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(manorButtons(*each.planet, *each.player, now, each.mayAttack, false), each.shown) << each.what;
  }
}

TEST_F(ManorWinTest, ThePanelShowsHolderStateAndYields) {
  auto record = planet(kOurGuild, Common::userId);
  record->glory = 29;
  // Two entries of one sort have to be shown as one sum, 300 + 200 = 500. No particles are among
  // them, so their box stays hidden.
  record->goods_list_wage = {makeRef(proto_goods_info{.goods_sort_id = 8, .num = 300}),
                             makeRef(proto_goods_info{.goods_sort_id = 8, .num = 200})};
  openPlanet(record);
  EXPECT_EQ(textAt(concat(kStar, "metalBox/pickUpBox/pickUpNum")), "500");
  EXPECT_FALSE(isShown(concat(kStar, "particleBox")));
  EXPECT_EQ(textAt(concat(kInfo, "starNameLab")), "Orion Reach-Calder");
  // A storage of 499 cannot hold the 500, so the player is led to the store instead.
  Common::userVo->metal_max = 499;
  tap(concat(kStar, "metalBox/pickUpBox"));
  EXPECT_FALSE(takeSent<send_receive_planet_day>());
  EXPECT_FALSE(question().empty());
  tap("ConfirmWin/cancelBt");
  // A storage of exactly 500 is the edge at which the yield still fits.
  Common::userVo->metal_max = 500;
  tap(concat(kStar, "metalBox/pickUpBox"));
  EXPECT_EQ(takeSent<send_receive_planet_day>()->goods_sort_id, 8);
  // No answer has been fed in: the box goes as soon as the request is sent.
  EXPECT_FALSE(isShown(concat(kStar, "metalBox")));
}

// The planet's funds and the lord's yields are written with their thousands apart, as the guild's funds are.
TEST_F(ManorWinTest, ThePlanetsFundsAndYieldsKeepTheirThousandsApart) {
  auto record = planet(kOurGuild, Common::userId);
  // These funds are the planet's own. The reply of openPlanet also carries a league_money, 84,200,
  // which must not show up in this label.
  record->league_money = 52'000;
  record->goods_list_wage = {makeRef(proto_goods_info{.goods_sort_id = 4, .num = 12'000})};
  openPlanet(record);
  EXPECT_EQ(textAt(concat(kInfo, "moneyLab")), "52,000");
  EXPECT_EQ(textAt(concat(kStar, "gameMoneyBox/pickUpBox/pickUpNum")), "12,000");
}

// A planet that came only by a push has no table rows looked up for it: the lord box lists no member then, where its
// tip failed on the absent area; once the planet's record has come, the member and the tip show.
TEST_F(ManorWinTest, TheLordBoxOfAPlanetWithoutItsRowsListsNoMember) {
  constexpr char kMembers[] = "ManorWin/AnchorCenter/setLordBox/memberListBox/memberListGridBox/memberList";
  constexpr char kTip[] = "ManorWin/AnchorCenter/setLordBox/infoBox/tipsLab";
  Common::userVo->system_time = 5000;
  // The 90,000 seconds to wait are one day of 86,400 and an hour; the tip reads just below that,
  // 1d 00:59:59.
  const recv_get_planet_member_list members{
      .member_list = {makeRef(proto_guild_member_info{.user_id = 100777, .set_planet_cool_time = 5000 + 90000})}};
  // Opened without openPlanet, so no record is asked for or answered, and the push that follows is
  // all that the window has of the planet.
  open<ManorWin>();
  receive(recv_ref_guild_planet_list{.planet_list = {planet(kOurGuild, 0)}, .guild_id = kOurGuild});
  receive(members);
  EXPECT_EQ(at(kMembers)->childCount(), 0);
  EXPECT_FALSE(isShown(kTip));
  Common::autoOpenManorPlanetId = kHome;
  Windows::close(WinName::ManorWin);
  frames();
  openPlanet(planet(kOurGuild, 0));
  receive(members);
  EXPECT_EQ(at(kMembers)->childCount(), 1);
  EXPECT_EQ(textAt(kTip), "Lord of Orion Reach: may be appointed in 1d 00:59:59.");
}

TEST_F(ManorWinTest, TheGuildsToTakeAPlanetSayWhenNoneIsThere) {
  constexpr char kGuilds[] = "ManorWin/AnchorCenter/chooseBox/leagueListBox/leagueListGridBox/leagueList";
  constexpr char kNone[] = "ManorWin/AnchorCenter/chooseBox/noTipsLab";
  const auto guild = makeRef(proto_user_guild_info{.lv = 4});
  // Two absent entries must count like an empty list, so the hint depends on the rows shown and
  // not on the size of the list. The window stays open throughout, so the last case also proves
  // that the hint goes away again.
  const struct {
    List<Ref<proto_user_guild_info>> guilds;
    int rows;
  } cases[] = {{{}, 0}, {{nullptr, nullptr}, 0}, {{nullptr, guild, nullptr}, 1}};
  openPlanet(planet(kOurGuild, 0));
  for (const auto& each : cases) {
    receive(recv_get_transfer_guild_list{.guild_list = each.guilds});
    EXPECT_EQ(at(kGuilds)->childCount(), each.rows) << each.guilds.size();
    EXPECT_EQ(isShown(kNone), each.rows == 0) << each.guilds.size();
  }
}

TEST_F(ManorWinTest, AnotherMembersDonationChangesOnlyItsOwnSlot) {
  openPlanet(planet(kOurGuild, Common::userId));
  tap(concat(kAdmin, "defenseBt"));
  // Slots 1 and 2 hold the same goods at the same level, so a push matched by goods instead of
  // position would change the wrong one. Two of five donations are used, which leaves 3.
  receive(recv_get_planet_equip_list{.equip_list = {piece(0, 7103, 3), piece(1, 7103, 3), piece(2, 7205, 5)},
                                     .now_num = 2,
                                     .max_num = 5,
                                     .need_game_money = 5000});
  EXPECT_EQ(textAt("ManorWin/AnchorCenter/defenseBox/AnchorBottomLeft/residualTimesLab"), "Donations left: 3/5");
  tap(concat(kSlots, 1));
  EXPECT_EQ(textAt(concat(kUpBox, "/expNumLab")), "100/1,100");
  EXPECT_EQ(textAt(concat(kUpBox, "/donateMoneyLab")), "5,000");
  tap(concat(kUpBox, "/closeBt"));
  // The second slot holds the same goods: its push leaves the chosen slot and the closed box alone.
  receive(recv_ref_planet_equip{
      .equip_list = {piece(1, 7103, 3, 700)}, .last_time = 45, .user_id = 100603, .now_num = 4, .max_num = 5});
  EXPECT_FALSE(isShown(kUpBox));
  // The push carries the other member's count and cool-down. Taking them over would show 1/5 here
  // and start a countdown for a player who gave nothing.
  EXPECT_EQ(textAt("ManorWin/AnchorCenter/defenseBox/AnchorBottomLeft/residualTimesLab"), "Donations left: 3/5");
  EXPECT_FALSE(isShown("ManorWin/AnchorCenter/defenseBox/AnchorBottomLeft/coolingTimeLab"));
  // A rise of another piece shows on its slot.
  receive(recv_ref_planet_equip{.equip_list = {piece(2, 7206, 6, 0)}, .user_id = 100603});
  EXPECT_EQ(textAt(concat(kSlots, "3/lvLab")), "Lv.6");
  // Covers the 5,000 that a donation costs, so that money does not stand in the way of the
  // request.
  Common::userVo->game_money = 100000;
  tap(concat(kSlots, 1));
  EXPECT_EQ(textAt(concat(kUpBox, "/expNumLab")), "100/1,100");
  tap(concat(kUpBox, "/donateBt"));
  // The request counts from 0 again, so slot 1 is sent as 0.
  EXPECT_EQ(takeSent<send_up_planet_equip>()->posi, 0);
  // A push for the chosen slot redraws the open box.
  receive(recv_ref_planet_equip{.equip_list = {piece(0, 7103, 3, 250)}, .user_id = 100603});
  EXPECT_EQ(textAt(concat(kUpBox, "/expNumLab")), "250/1,100");
}

TEST_F(ManorWinTest, ThePieceAtItsHighestLevelShowsNoProgress) {
  openPlanet(planet(kOurGuild, Common::userId));
  tap(concat(kAdmin, "defenseBt"));
  receive(recv_get_planet_equip_list{.equip_list = {piece(0, 7103, 3), piece(1, 7110, 10, 0)}, .max_num = 5});
  // A piece that can still rise is opened first. The same box then serves the piece at level 10,
  // so the parts must be hidden again and not merely left undrawn.
  tap(concat(kSlots, 1));
  EXPECT_TRUE(isShown(concat(kUpBox, "/nextLvLab")));
  tap(concat(kUpBox, "/closeBt"));
  tap(concat(kSlots, 2));
  EXPECT_EQ(textAt(concat(kUpBox, "/nowLvLab")), "Lv.10");
  for (const auto part : {"nextLvLab", "expNumLab", "expBarImg"})
    EXPECT_FALSE(isShown(concat(kUpBox, "/", part))) << part;
  EXPECT_FALSE(isShown(concat(kUpBox, "/equipQuality1/qualityImg")));
}

TEST_F(ManorWinTest, TheCoolDownCountsDownAndThenAllowsADonation) {
  openPlanet(planet(kOurGuild, Common::userId));
  tap(concat(kAdmin, "defenseBt"));
  receive(recv_get_planet_equip_list{.equip_list = {piece(0, 7103, 3)}, .last_time = 3, .max_num = 5});
  EXPECT_EQ(textAt("ManorWin/AnchorCenter/defenseBox/AnchorBottomLeft/coolingTimeLab"), "Donate again in 00:00:03");
  // The waits end just past the full second: 1.05 seconds leave 2 on the clock, and 3.05 in all
  // are more than the cool-down of 3.
  wait(1.05);
  EXPECT_EQ(textAt("ManorWin/AnchorCenter/defenseBox/AnchorBottomLeft/coolingTimeLab"), "Donate again in 00:00:02");
  wait(2);
  EXPECT_FALSE(isShown("ManorWin/AnchorCenter/defenseBox/AnchorBottomLeft/coolingTimeLab"));
  EXPECT_TRUE(at<Button>(concat(kUpBox, "/donateBt"))->enabled());
}

TEST_F(ManorWinTest, ASecondArmyReplyForgetsTheFirst) {
  openPlanet(planet(kOurGuild, Common::userId));
  receive(recv_get_planet_army{.rig_list = army(10)});
  ManorArmyWin& window = *ManorArmyWin::Instance;
  EXPECT_EQ(window.allTeamItemVos.size(), 2);
  // Choosing a team leaves the window holding one of its rows. The second reply removes that row,
  // so the choice has to be dropped along with it.
  tap(*window.allTeamItemVos[0]->get("functionList/upgradeBt"));
  ASSERT_TRUE(window.nowChooseTeamItem);
  // Seven ships make one full team with two left over, and these two appear neither as a team nor
  // among the ships: one team and five ships are expected.
  receive(recv_get_planet_army{.rig_list = army(7, 100)});
  frames();
  EXPECT_EQ(window.allTeamItemVos.size(), 1);
  EXPECT_EQ(window.allRigItemVos.size(), 5);
  EXPECT_FALSE(window.nowChooseTeamItem);
  // Only the five shown count for the patrols: 9 ships of a direction make one team, 4 none.
  List<Ref<proto_rig_info>> ships = army(9);
  for (const auto& each : ships) each->rig_planet_info->team_direction = 2;
  EXPECT_EQ(patrolTeams(ships, 2), 1);
  ships.items().resize(4);
  EXPECT_EQ(patrolTeams(ships, 2), 0);
}

// Each five places of the army list are a team: an absent ship leaves its own team a ship short, and the next team
// keeps its five.
TEST_F(ManorWinTest, AnAbsentShipLeavesItsOwnTeamShort) {
  openPlanet(planet(kOurGuild, Common::userId));
  auto ships = army(10);
  // Index 1 is the place of ship 2. The list keeps its ten places, so the second team must still
  // begin with ship 6.
  ships[1] = nullptr;
  receive(recv_get_planet_army{.rig_list = ships});
  const auto& teams = ManorArmyWin::Instance->allTeamItemVos;
  ASSERT_EQ(teams.size(), 2);
  const auto ids = [](const ItemManorArmyWinArmyList& team) {
    std::vector<std::int64_t> found;
    for (const auto& ship : team.rigVos) found.push_back(ship->user_rig_id);
    return found;
  };
  EXPECT_EQ(ids(*teams[0]), (std::vector<std::int64_t>{1, 3, 4, 5}));
  EXPECT_EQ(ids(*teams[1]), (std::vector<std::int64_t>{6, 7, 8, 9, 10}));
  // Ships 6 to 10 add up to 1,006 + 1,007 + 1,008 + 1,009 + 1,010 = 5,040.
  EXPECT_EQ(teams[1]->get<Label>("allPowerNumLab")->text(), "5,040");
}

// Support and patrol fade while their functions are closed, and the army opens without a word of what they need;
// the patrol tells it once it is tapped.
TEST_F(ManorWinTest, ClosedSupportAndPatrolFadeWithoutAWord) {
  Common::unlockFun[FunId::isOpenManorSupport] = false;
  Common::unlockFun[FunId::isOpenManorPatrol] = false;
  openPlanet(planet(kOurGuild, Common::userId));
  receive(recv_get_planet_army{.rig_list = army(10)});
  frames();
  const ItemManorArmyWinArmyList& team = *ManorArmyWin::Instance->allTeamItemVos[0];
  EXPECT_FLOAT_EQ(team.get("functionList/supportBt")->alpha(), 0.4F);
  EXPECT_FLOAT_EQ(team.get("functionList/patrolBt")->alpha(), 0.4F);
  EXPECT_EQ(tip(), "");
  // The faded button must still take the tap, as this is how the player learns what is required.
  tap(*team.get("functionList/patrolBt"));
  EXPECT_EQ(tip(), "Requires Command Core at level 7.");
}

TEST_F(ManorWinTest, ATeamWhoseRepairIsOverMayPatrolAgain) {
  openPlanet(planet(kOurGuild, Common::userId));
  auto ships = army(5);
  // One ship under repair, the third, is enough to keep the whole team from patrolling.
  ships[2] = ship(3, 400, true);
  receive(recv_get_planet_army{.rig_list = ships});
  // Fetched anew at each call, as the push may redraw the rows and a node kept from before could
  // be an old one.
  const auto patrol = [] { return ManorArmyWin::Instance->allTeamItemVos[0]->get("functionList/patrolBt"); };
  EXPECT_FALSE(patrol()->component<Button>()->enabled());
  // The push brings the whole mended record, with its power.
  auto mended = ship(3);
  // The new power has to enter the sum: 1,001 + 1,002 + 2,000 + 1,004 + 1,005 = 6,012. With the
  // ship's former 1,003 it would stay at 5,015.
  mended->power = 2000;
  receive(recv_ref_planet_army{.rig_list = {mended}});
  frames();
  EXPECT_EQ(ManorArmyWin::Instance->allTeamItemVos[0]->get<Label>("allPowerNumLab")->text(), "6,012");
  EXPECT_FALSE(ManorArmyWin::Instance->allTeamItemVos[0]->isRepair);
  EXPECT_TRUE(patrol()->component<Button>()->enabled());
}

TEST_F(ManorWinTest, ARefusedRepairIsNoLongerShownAsRunning) {
  openPlanet(planet(kOurGuild, Common::userId));
  auto ships = army(5);
  ships[0] = ship(1, 400);
  receive(recv_get_planet_army{.rig_list = ships});
  ManorArmyWin& window = *ManorArmyWin::Instance;
  // Enough money is set on the window itself for the request to go out, so that the refusal comes
  // from the server's reply alone.
  window.manorMoney = 5000;
  tap(*ManorArmyWin::Instance->allTeamItemVos[0]->get("functionList/repairBt"));
  // 600 hit points over 60 s: 10 a second; with 30 s still to run, 400 + 10 x 30 show.
  EXPECT_FLOAT_EQ(repairSpeed(*ships[0]), 10);
  ships[0]->repair_info->rig_time = 30;
  EXPECT_FLOAT_EQ(repairedHp(*ships[0]), 700);
  // Back to 0, so that the ship is not taken for one whose repair is already running when the
  // button is tapped.
  ships[0]->repair_info->rig_time = 0;
  tap(*repairRow()->get("repairBt"));
  EXPECT_EQ(takeSent<send_repair_planet_rig>()->id, 1);
  // Reads the record that the window holds at that moment, which after a reply need not be the one
  // in ships.
  const auto record = [&] { return window.allTeamItemVos[0]->rigVos[0]; };
  // The ship is marked as under repair once the request is sent, before any answer. A refusal has
  // to take the mark back and bring the button out again, or the player could not try once more.
  EXPECT_TRUE(record()->repair_info->is_repair);
  receive(recv_repair_planet_rig{.result = text::PlanetMoneyShort});
  frames();
  EXPECT_FALSE(record()->repair_info->is_repair);
  EXPECT_TRUE(repairRow()->get("repairBt")->active());
}

}  // namespace
}  // namespace pelundo
