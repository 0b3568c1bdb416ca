/*
 * Shows who asks to be a friend and sends the yes or no back with the id that initData stored, so
 * initData has to run before either button is tapped.
 */
#include "social/players/apply_friend_win.h"

#include "app/names.h"
#include "protocol/125_friends.h"
#include "texts/app/shell.h"
#include "ui/markup.h"

namespace pelundo {

void ApplyFriendWin::created() {
  onTap("confirmBt", [this] { answer(true); });
  onTap("cancelBt", [this] { answer(false); });
}

void ApplyFriendWin::initData(const ItemData& asker) {
  userId = asker.userId;
  // An icon id of 0 counts as no guild: noLeagueLab takes the place of the icon and name, which
  // are still filled in below but stay hidden.
  const bool hasGuild = asker.leagueIconId > 0;
  setActive("leagueIconImg", hasGuild);
  setActive("leagueNameLab", hasGuild);
  setActive("noLeagueLab", !hasGuild);
  setText("userNameLab", escapeMarkup(asker.userName));
  setSprite("vipImg", IncClass::getVipIcon(asker.userVipLv));
  setText("leagueNameLab", asker.leagueName.empty() ? Inter(text::NoGuild) : escapeMarkup(asker.leagueName));
  setSprite("headImg", asker.userPic);
  setSprite("leagueIconImg", concat("league", asker.leagueIconId));
}

// The answer goes, and the dialog with it, whatever the server says.
void ApplyFriendWin::answer(bool isOk) {
  Net::send(send_agree_user_friend_ask{.t_user_id = userId, .is_ok = isOk});
  closeWin();
}

}  // namespace pelundo
