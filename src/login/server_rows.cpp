/*
 * Fills the rows of the server box and passes their taps on. A server row draws its marks from the
 * server's state and the account's roles, a role row shows one character, and both hand the choice
 * to LoginWin::Instance, which keeps the selection.
 */
#include "login/server_rows.h"

#include "app/rows.h"
#include "app/state/login.h"
#include "app/tips.h"
#include "login/login_win.h"
#include "texts/login/login.h"
#include "ui/markup.h"

namespace pelundo {

void ItemLoginWinServer::onCreate() {
  onTap("", [this] { clickChoose(); });
}

void ItemLoginWinServer::initData(Ref<ServerVo> server) {
  dataVo = server;
  if (server->civilization_lv == ServerVo::kListed) setActive(true);
  // A featured slot looks locked until it has a server.
  node().setAlpha(1);
  if (const Handle<Node> lock = find("lockImg")) lock->setActive(false);
  const bool isClosed = server->state == ServerVo::kNotOpen;
  choose(false);
  // A closed server shows only the stop mark, and the last played one shows this in place of the
  // recommendation.
  setActive("loginImg", isNearestLogin && !isClosed);
  showMark("pushImg", "ItemLoginWinServerPush", server->state == ServerVo::kRecommended && !isNearestLogin);
  showMark("stopImg", "ItemLoginWinServerStop", isClosed);
  setText("nameLab", server->name);
  setActive("roleImg", Common::allRoleVos.any([&](const auto& role) { return role->server_id == server->service_id; }));
}

void ItemLoginWinServer::showMark(std::string_view name, std::string_view templateName, bool isShown) {
  // Marks are created when first needed and renamed, so the next call finds the same node and only
  // switches it.
  if (isShown && !find(name)) addTemplate(templateName, node())->setName(std::string(name));
  if (const Handle<Node> mark = find(name)) mark->setActive(isShown);
}

void ItemLoginWinServer::clickChoose() {
  if (!dataVo) return IncClass::tipWin(text::ServerNotOpenToYou);
  // A tap only selects; entering takes the button in the user box.
  LoginWin::Instance->chooseServer(*this, false);
}

void ItemLoginWinRoleList::initData(Ref<RoleVo> role) {
  dataVo = role;
  choose(false);
  onTap("", [this] { LoginWin::Instance->chooseRole(*this); });
  setSprite("headImg", role->head_pic);
  setText("userNameLab", escapeMarkup(role->name));
  setText("civilizationNumLab", role->lv);
}

}  // namespace pelundo
