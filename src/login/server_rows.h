#pragma once

#include "app/view.h"
#include "login/login_records.h"

namespace pelundo {

/// A place for one server in the server box: a language's featured server, or a line of its list.
class ItemLoginWinServer final : public View {
 public:
  explicit ItemLoginWinServer(int civilizationLv = ServerVo::kListed, std::string_view language = "cn")
      : civilizationLv(civilizationLv), serverLangue(language) {}

  void initData(Ref<ServerVo> server);
  void choose(bool isChoose) { setActive("chooseImg", isChoose); }

  const int civilizationLv;
  const std::string serverLangue;
  bool isNearestLogin = false;  ///< It holds the server played last.
  Ref<ServerVo> dataVo;

 private:
  void onCreate() override;
  void clickChoose();
  void showMark(std::string_view name, std::string_view templateName, bool isShown);
};

/// One of the account's roles on the chosen server.
class ItemLoginWinRoleList final : public View {
 public:
  void initData(Ref<RoleVo> role);
  void choose(bool isChoose) { setActive("chooseImg", isChoose); }

  Ref<RoleVo> dataVo;
};

}  // namespace pelundo
