/*
 * Makes the windows of the social feature known to the window registry and subscribes the handlers
 * for three kinds of server push, both through a single call to registerSocial.
 */
#include "social/feature.h"

#include "app/registry.h"
#include "protocol/200_main.h"
#include "social/chat/chat_pushes.h"
#include "social/chat/chat_win.h"
#include "social/city/under_attack_win.h"
#include "social/city/user_info_win.h"
#include "social/mailbox/battle_report_list_win.h"
#include "social/players/apply_friend_win.h"
#include "social/players/head_function_win.h"
#include "social/players/report_win.h"
#include "social/ranks/user_rank_win.h"
#include "social/report/battle_report_win.h"
#include "social/team_chat/team_chat_win.h"

namespace pelundo {

void registerSocial() {
  // The list names each window by its type, so another window of this feature needs its type here
  // as well as its header above.
  registerWindows<BattleReportWin, BattleReportListWin, ChatWin, HeadFunctionWin, ApplyFriendWin, ReportWin,
                  TeamChatWin, UnderAttackWin, UserInfoWin, UserRankWin>();
  onPush(getChatInfo, transBack, refreshFriendBlack);
}

}  // namespace pelundo
