/*
 * Lists the login's notices and shows the text of the one chosen. started builds one row per
 * notice and selects the first; tapping a row goes back through NoticeWin::Instance to
 * chooseNoteItem, which moves the highlight and replaces the text.
 */
#include "login/notice_win.h"

#include "app/colors.h"
#include "app/rows.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "login/login_records.h"
#include "protocol/proto_user_info.h"
#include "texts/app/names.h"
#include "texts/login/login.h"
#include "ui/widgets.h"

namespace pelundo {

void ItemNoticeWinList::initData(const std::string& rawTitle, const std::string& rawInfo) {
  // The server sends line breaks as a backslash followed by n; they become real ones here.
  title = replaceAll(rawTitle, "\\n", "\n");
  info = replaceAll(rawInfo, "\\n", "\n");
  setText("noteTitleLab", title);
  choose(false);
  onTap("", [this] { NoticeWin::Instance->chooseNoteItem(*this); });
}

void ItemNoticeWinList::choose(bool isChoose) {
  setOn("", isChoose);
  get<Label>("noteTitleLab")->color = isChoose ? ColorType::NoColor : ColorType::BigWhiteGrayColor;
}

void NoticeWin::started() {
  onClick(clickBox, [this] { clickCloseWin(); });
  Node& list = get("noteListBox/noteListGridBox/noteList");
  for (const Ref<LoginNoticeVo>& notice : Common::noticeVos)
    addRow<ItemNoticeWinList>(list, notice->title, notice->info);
  if (Common::noticeVos.empty())
    addRow<ItemNoticeWinList>(list, Inter(text::Civilization0), Inter(text::NothingHeardYet));
  chooseNoteItem(rowsOf<ItemNoticeWinList>(list).front());
  if (!isNoCheck) every("closeTimer", 0, 1, [this] { closeTimer(); });
}

void NoticeWin::chooseNoteItem(ItemNoticeWinList& item) {
  chooseRow(nowChooseItem, item);
  setText("titleLab", item.title);
  setText("infoListBox/infoListGridBox/noteInfoLab", item.info);
  get<ScrollView>("infoListBox/infoListGridBox")->scrollToStart();
}

void NoticeWin::closeTimer() {
  // Polled each second unless isNoCheck is set; the window closes itself once the player's
  // new_step is above 0.
  if (Common::userVo->new_step <= 0) return;
  cancelTimers();
  closeWin();
}

}  // namespace pelundo
