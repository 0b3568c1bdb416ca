/*
 * Makes the login feature known to the program: its windows, its platform services and age rules,
 * and the host's login answer.
 */
#include "login/feature.h"

#include "app/registry.h"
#include "login/account/cancel_account_win.h"
#include "login/account/check_id_win.h"
#include "login/account/safe_win.h"
#include "login/bridges/sdk_class.h"
#include "login/bridges/web_pay.h"
#include "login/create_role_win.h"
#include "login/cut_scene.h"
#include "login/loading_win.h"
#include "login/login_win.h"
#include "login/notice_win.h"
#include "login/transfer/server_transfer.h"
#include "login/wait_win.h"

namespace pelundo {

void registerLogin() {
  registerWindows<CGACT, CgOpenWin, LoginWin, NoticeWin, LoadingWin, WaitWin, CreateRoleWin>();
  registerWindows<CheckIdWin, SafeWin, CancelAccountWin, PayChooseWin>();
  registerWindows<ServerCountdownWin, ServerTransferWin, ServerTransferWaitWin>();
  providePlatformServices();
  registerAgeRules();
  onHostCall("SDKLogin", [](const std::string& result) {
    // The host may answer at a time when no login window is open; the result is then dropped.
    if (LoginWin::Instance) LoginWin::Instance->SDKLogin(result);
  });
}

}  // namespace pelundo
