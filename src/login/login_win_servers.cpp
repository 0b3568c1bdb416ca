// The login window's server box: the regions, their servers, and the account's roles on the chosen one.

#include <algorithm>
#include <cmath>

#include "app/rows.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "engine/stage.h"
#include "login/login_win.h"
#include "login/regions.h"
#include "texts/login/login.h"
#include "texts/results/general.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr int kListSlots = 7;
/// Servers below this id are listed in every language.
constexpr int kFirstRegionalServerId = 1000;
// Relative to a user box. showRoleBox fills this list, and chooseServer reads its first row back.
constexpr char kRoleList[] = "haveRoleBox/roleListBox/roleListGridBox/roleList";

bool isListed(const Ref<ServerVo>& server) { return server->civilization_lv == ServerVo::kListed; }

// With no area code the picture already in the box stays.
void showAreaIn(const Node& box) {
  if (!Common::areaCode.empty()) box.get<Sprite>("areaImg")->setSprite("Area_" + Common::areaCode);
}

}  // namespace

// Has to run before bindServerBox, showEnterGameBox and hideRoleBoxes, which use the boxes looked
// up here. allServer ends up with the five featured slots, in the order of kRegions, followed by
// the seven list slots.
void LoginWin::registerServerSlots() {
  serverListBox = chooseServerBox->get("serverBox/movePanel/serverListBox");
  featuredUserBox = chooseServerBox->get("functionBox/userBox");
  serverBox0 = chooseServerBox->get("functionBox/serverBox_0");
  listUserBox = serverBox0->get("userBox");
  for (const Region& region : kRegions) {
    Node& slot = serverListBox->get(concat("server1_", region.letter));
    allServer.push_back(slot.attach<ItemLoginWinServer>(ServerVo::kFeatured, region.language));
  }
  for (int number = 1; number <= kListSlots; ++number) {
    allServer.push_back(serverBox0->get(concat("server", number))->attach<ItemLoginWinServer>());
  }
}

void LoginWin::bindServerBox() {
  for (const Region& region : kRegions) {
    // Capturing the region by reference is sound because kRegions lives as long as the program.
    onTap(serverListBox->get(concat("server0_", region.letter)), [this, &region] { showServerBox0(region); });
  }
  for (const char* placeholder : {"server2", "server3"}) {
    onTap(serverListBox->get(placeholder), [] { IncClass::tipWin(text::ServerNotOpenToYou); });
  }
  // All three buttons enter the same way: the server and role were already put into Common by
  // chooseServer and chooseRole, so the tap itself carries nothing.
  for (const Handle<Node>& enter : {featuredUserBox->get("haveRoleBox/enterBt"),
                                    listUserBox->get("haveRoleBox/enterBt"), listUserBox->get("noRoleBox/createBt")}) {
    onTap(enter, [this] { doEnterGame(); });
  }
  for (const Handle<Node>& close :
       {serverBox0->get("clickBox"), chooseServerBox->get("serverBox/testServerBox/closeBt")}) {
    onClick(close, [close] { IncClass::closeMiniWin(close); });
  }
  onTap(chooseServerBox->get("functionBox/closeBt"), [this] { showEnterGameBox(); });
  onClick(chooseServerBox->get("serverBox/clickBox"), [this] {
    hideRoleBoxes();
    if (nowServerItem) nowServerItem->choose(false);
  });
}

// Hides the slots in allServer too, the list slots included; fillListSlots and initData bring back
// those that get a server.
void LoginWin::hideRegions() {
  for (const Region& region : kRegions) showRegionButtons(region, false);
  for (const auto& slot : allServer) slot->setActive(false);
}

void LoginWin::showRegion(const Region& region) {
  setSprite("AnchorTop/gameLogo", region.logo);
  showRegionButtons(region, true);
}

// A region has two widgets told apart by prefix: for letter K these are server0_K, which opens the
// list, and server1_K, the featured slot.
void LoginWin::showRegionButtons(const Region& region, bool isShown) {
  for (const char* prefix : {"server0_", "server1_"})
    serverListBox->get(concat(prefix, region.letter))->setActive(isShown);
}

void LoginWin::showChooseServerBox() {
  enterGameBox->setActive(false);
  chooseServerBox->setActive(true);
  initServerList();
}

void LoginWin::showEnterGameBox() {
  chooseServerBox->setActive(false);
  quickLoginBox->setActive(false);
  enterGameBox->setActive(true);
  hideRoleBoxes();
}

void LoginWin::hideRoleBoxes() {
  featuredUserBox->setActive(false);
  listUserBox->setActive(false);
}

// Spreads a fresh server list over the slots. The slots must be filled before preselectServer,
// which looks only at slots with data.
void LoginWin::initServerList() {
  for (const int level : {ServerVo::kListed, ServerVo::kFeatured}) {
    const auto isRussian = [level](const auto& server) {
      return server->civilization_lv == level && server->language == kRussia.language;
    };
    // The level becomes part of the widget's name, so the two constants have to keep the numbers
    // used in server0_ and server1_. This only hides; showing is left to showRegionButtons.
    if (!Common::allServerVos.any(isRussian)) serverListBox->get(concat("server", level, "_R"))->setActive(false);
  }
  // International and desktop builds fill the list slots when a region is tapped, in
  // showServerBox0. The other builds fill them at once, without a last-played mark.
  if (!isInternationalBuild() && !isDesktopBuild()) fillListSlots(Common::allServerVos.filter(isListed), false);
  for (const Ref<ServerVo>& server : Common::allServerVos) {
    if (server->civilization_lv != ServerVo::kFeatured) continue;
    // Featured servers are matched to slots by language. If two share a language, the later one in
    // the list takes the slot; one without a matching slot is passed over.
    const auto slot = allServer.find([&](const auto& each) {
      return each->civilizationLv == ServerVo::kFeatured && each->serverLangue == server->language;
    });
    if (slot) slot->initData(server);
  }
  fillTestServerList();
  preselectServer();
}

// The list is taken by value, so sorting does not disturb the caller's. Slots fill by rising
// server id: three servers show the first three slots and hide the rest, and servers beyond the
// last slot are not shown. A hidden slot keeps its old dataVo.
void LoginWin::fillListSlots(List<Ref<ServerVo>> servers, bool marksLastPlayed) {
  servers.sortBy([](const auto& server) { return server->service_id; });
  const auto slots = allServer.filter([](const auto& slot) { return slot->civilizationLv == ServerVo::kListed; });
  for (int index = 0; index < slots.size(); ++index) {
    slots[index]->setActive(index < servers.size());
    if (index >= servers.size()) continue;
    // Must precede initData, which draws the login and recommendation marks from this flag.
    slots[index]->isNearestLogin = marksLastPlayed && servers[index]->service_id == Common::preServerId;
    slots[index]->initData(servers[index]);
  }
}

void LoginWin::fillTestServerList() {
  Node& list = chooseServerBox->get("serverBox/testServerBox/serverListBox/serverListGridBox/serverList");
  list.destroyChildren();
  if (!Common::IsTest) return;
  chooseServerBox->get("serverBox/testServerBox")->setActive(true);
  for (const Ref<ServerVo>& server : Common::allServerVos) {
    // This changes the shared record, not just the row, so preselectServer, which runs next, finds
    // no recommended server when IsTest is set.
    if (server->state == ServerVo::kRecommended) server->state = ServerVo::kOpen;
    addRowFrom<ItemLoginWinServer>("ItemLoginWinTestServerList", list, server);
  }
}

// The server last played on wins over a recommended one; with neither, nothing is chosen. Only the
// last played may lead straight into the game, and only on the first load.
void LoginWin::preselectServer() {
  const auto filled = allServer.filter([](const auto& slot) { return static_cast<bool>(slot->dataVo); });
  const auto last = filled.find([](const auto& slot) { return slot->dataVo->service_id == Common::preServerId; });
  const auto recommended = filled.find([](const auto& slot) { return slot->dataVo->state == ServerVo::kRecommended; });
  if (last) {
    last->isNearestLogin = true;
    // Drawn a second time because the slot was first filled before isNearestLogin was set.
    last->initData(last->dataVo);
    // An armed login enters by its own timer, and perhaps at another address.
    chooseServer(last, Common::isFirstLoad && !Common::isAutoLogin);
  } else if (recommended) {
    chooseServer(recommended, false);
  }
  // Cleared once a server was chosen, so a list fetched later in the same run does not enter by
  // itself.
  if (last || recommended) Common::isFirstLoad = false;
}

// Servers below the regional limit join whatever their language: id 999 appears under each region,
// id 1000 only as a listed server of its own.
void LoginWin::showServerBox0(const Region& region) {
  serverBox0->setActive(true);
  IncClass::setAreaCode(std::string(region.language));
  showAreaIn(serverBox0);
  fillListSlots(Common::allServerVos.filter([&](const auto& server) {
    return (isListed(server) && server->language == region.language) || server->service_id < kFirstRegionalServerId;
  }),
                true);
  hideRoleBoxes();
  if (!Common::IsTest) return;
  // With IsTest set, slots that fillListSlots has just hidden come back if they still hold a
  // server from before.
  for (const auto& slot : allServer) {
    if (slot->dataVo) slot->setActive(true);
  }
}

// Makes the slot's server current and shows its roles. It may end in doEnterGame, so address,
// version check and role must be settled in this order before the last line.
void LoginWin::chooseServer(ItemLoginWinServer& slot, bool mayEnter) {
  chooseRow(nowServerItem, slot);
  const Ref<ServerVo> server = slot.dataVo;
  // Forgets the role's server from an earlier choice; sendLogin would otherwise prefer it to the
  // server chosen now.
  Common::initServerId = 0;
  useServer(*server);
  IncClass::setAreaCode();
  showAreaIn(serverBox0);
  const bool isUpToDate = showAndCheckVerUpdate();

  const bool isFeatured = slot.civilizationLv == ServerVo::kFeatured;
  auto roles = Common::allRoleVos.filter([&](const auto& role) { return role->server_id == server->service_id; });
  // Puts the highest level first on listed servers. Featured ones keep the order of the login
  // reply.
  if (!isFeatured) roles.sortByDescending([](const auto& role) { return role->lv; });
  serverBox0->setActive(!isFeatured);
  hideRoleBoxes();
  if (isFeatured && roles.empty()) return IncClass::tipWin(text::ServerNotOpenToYou);
  Node& userBox = isFeatured ? featuredUserBox : listUserBox;
  showRoleBox(userBox, *server, roles);

  if (!mayEnter || !isUpToDate || roles.empty()) return;
  // Only a single role is picked automatically. With several, initServerId stays 0 and the login
  // goes out with the chosen server's id.
  if (roles.size() == 1) chooseRole(rowsOf<ItemLoginWinRoleList>(userBox.get(kRoleList)).front());
  if (server->state != ServerVo::kNotOpen && !Common::IsTest) doEnterGame();
}

void LoginWin::showRoleBox(Node& userBox, const ServerVo& server, const List<Ref<RoleVo>>& roles) {
  const bool isOpen = server.state != ServerVo::kNotOpen;
  // Exactly one of the three conditions holds: a closed server shows shutdownBox whether or not
  // there are roles, an open one shows haveRoleBox or noRoleBox. A box that lacks a part skips it.
  const std::pair<const char*, bool> parts[] = {
      {"haveRoleBox", isOpen && !roles.empty()}, {"noRoleBox", isOpen && roles.empty()}, {"shutdownBox", !isOpen}};
  for (const auto& [name, isShown] : parts) {
    const Handle<Node> part = userBox.find(name);
    if (!part) continue;
    part->setActive(isShown);
    part->get<Label>("serverNameLab")->setText(server.name);
    showAreaIn(part);
  }
  showOpening(userBox, server);
  fillRows<ItemLoginWinRoleList>(userBox.get(kRoleList), roles);
  userBox.setActive(true);
}

/// The time until a closed server opens counts down each second while its box stays open, from the server's clock as
/// the list gave it and the time since the list came, and stops at nothing left.
void LoginWin::showOpening(Node& userBox, const ServerVo& server) {
  static constexpr std::string_view kTimer = "opening";
  // Both user boxes share this timer name. Cancelling first, even for an open server, stops the
  // countdown of the server chosen before.
  cancelTimer(kTimer);
  if (server.state != ServerVo::kNotOpen) return;
  const auto show = [this, label = userBox.get<Label>("shutdownBox/tipsLab"), opensAt = server.begin_time,
                     listNow = server.now_time] {
    const int sinceList = static_cast<int>(std::floor(stage().time() - serverListTime));
    // With an opening at 5000, a list time of 4880 and 30.5 s since the list came, 30 whole
    // seconds are taken off 120 and 90 are left.
    const int left = std::max(0, opensAt - listNow - sinceList);
    label->setText(Inter(text::ServerOpensIn, IncClass::secondToDayTime(left)));
    if (left == 0) cancelTimer(kTimer);
  };
  // Fills the label at once rather than after the first second. If nothing is left already, the
  // cancel inside finds no timer yet, and the first tick stops it.
  show();
  every(kTimer, 1, 1, show);
}

// Sets what sendLogin sends for the role: its server, which takes precedence over the chosen one,
// and its player id.
void LoginWin::chooseRole(ItemLoginWinRoleList& row) {
  chooseRow(nowRoleItem, row);
  Common::initServerId = row.dataVo->init_serverid;
  Common::userId = row.dataVo->player_id;
}

}  // namespace pelundo
