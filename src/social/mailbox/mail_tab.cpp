// The mail tab of the mailbox: mails to open, goods to receive, mails to delete.

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "protocol/114_mail.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_mail_info.h"
#include "protocol/proto_user_info.h"
#include "social/mailbox/battle_report_list_win.h"
#include "support/log.h"
#include "tables/mail_config.h"
#include "texts/social/mailbox.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

// Only the count label and its color depend on this number; nothing here shortens a longer list.
constexpr int kMaxMailNum = 50;
constexpr float kFullishShare = 0.8F;
constexpr std::string_view kMailList = "mailBox/mailListBox/mailGridBox/mailList";
constexpr std::string_view kInfoBox = "mailBox/mailInfoBox";
// showMail stops the countdown by this name before it starts another.
constexpr std::string_view kTimeLeftTimer = "mail time left";

bool hasGoods(const proto_mail_info& mail) { return !mail.goods_list.empty(); }
bool hasGoodsToTake(const proto_mail_info& mail) { return hasGoods(mail) && !mail.is_receive; }

/// A mail's place in the list: unread first, then newer, then with goods.
auto sortKey(const Ref<proto_mail_info>& mail) {
  // Tuples compare field by field and false sorts before true, so an unread mail of time 100,
  // (false, -100, ...), stands above a read one of time 900, (true, -900, ...). The time is
  // widened to 64 bits before it is negated to put newer mails first.
  return std::tuple(mail->is_read, -std::int64_t{mail->time}, !hasGoods(*mail));
}

}  // namespace

// Runs again on the same row once its goods are taken, so it sets both marks from the mail each
// time. It leaves the row unchosen, and a caller that refreshes the chosen row must choose it
// again.
void ItemBattleReportListWinMailList::initData(Ref<proto_mail_info> mail) {
  dataVo = mail;
  setActive("newImg", !mail->is_read);
  setActive("mailImg", hasGoodsToTake(*mail));
  onTap(node(), [this] { clickChoose(); });
  choose(false);

  title = mail->title;
  info = mail->info;
  std::string icon = "MailTypeIcon_08";
  // A mail with an id below 1 has no kind to look up and keeps its own title, its own text and the
  // default icon.
  if (mail->mail_id >= 1) {
    if (const auto row = mail_config::find(mail->mail_id)) {
      icon = row->TypeIcon;
      // A kind that has no wording in this language keeps the mail's own title, or at least its number, and its goods.
      if (const std::string worded = row->Title(); !worded.empty()) {
        title = worded;
      } else if (title.empty()) {
        title = toText(mail->mail_id);
      }
      // A text that its arguments do not fit leaves the mail's own text, rather than showing its placeholders.
      const auto fill = [&](const List<std::string>& arguments) {
        if (auto filled = IncClass::tryFormat(row->Info(), arguments)) {
          info = std::move(*filled);
        } else {
          logWarning("mail {} does not fit the text of mail kind {}", mail->id, mail->mail_id);
        }
      };
      guard("mail text", [&] {
        // parameter_list_new wins, and parameter_list is read only when that is empty. With
        // neither, the table's text is shown as it stands, unless it is empty, in which case the
        // mail's own text stays.
        if (!mail->parameter_list_new.empty()) {
          fill(IncClass::getParameterList(mail->parameter_list_new));
        } else if (mail->parameter_list.empty()) {
          if (!row->Info().empty()) info = row->Info();
        } else {
          fill(IncClass::getParameterList(mail->parameter_list));
        }
      });
    }
  }
  setSprite("typeImg", icon);
  showAge("mailTime", mail->time);
  setText("mailTitle", title);
}

// Serves both the player's tap and openFirstMail. The mail is marked read here without waiting for
// a reply, so choosing it again sends no second request.
void ItemBattleReportListWinMailList::clickChoose() {
  if (!dataVo->is_read) {
    Net::send(send_open_user_mail{.id = dataVo->id});
    dataVo->is_read = true;
    setActive("newImg", false);
  }
  if (BattleReportListWin::Instance) BattleReportListWin::Instance.get()->chooseMail(*this);
}

void ItemBattleReportListWinMailList::choose(bool isChosen) { setOn("", isChosen); }

void BattleReportListWin::bindMailControls() {
  onTap("mailBox/pickAllBt", [this] { pickAllMail(); });
  onTap("mailBox/deleteAllBt", [this] { deleteAllMail(); });
  onTap("mailBox/mailInfoBox/pickBt", [this] { receiveMail(); });
  onTap("mailBox/mailInfoBox/deleteBt", [this] { deleteMail(); });
}

void BattleReportListWin::getMailList(const recv_get_mail_list& reply) {
  // Mails that the list holds absent are left out, and so are the goods that a mail holds absent.
  List<Ref<proto_mail_info>> sorted = present(reply.mail_list);
  for (const auto& mail : sorted) mail->goods_list = present(mail->goods_list);
  setActive("mailBox/pickAllBt", sorted.any([](const auto& mail) { return hasGoodsToTake(*mail); }));
  setActive("mailBox/noTips", sorted.empty());
  mailVos.clear();
  // The chosen row is about to be destroyed with the others, so the handles to the old rows are
  // dropped first.
  nowChooseMailItem = nullptr;
  const auto list = get(kMailList);
  list->destroyChildren();
  sorted.sortBy(sortKey);
  for (const auto& mail : sorted) {
    const auto row = addRow<ItemBattleReportListWinMailList>(list, mail);
    if (!row) continue;
    if (!mailVos.any([&](const auto& kept) { return kept->dataVo->id == mail->id; })) mailVos.push_back(row);
  }
  setActive(kInfoBox, !mailVos.empty());
  // Emptying the box hides it; new mails bring it back.
  setActive("mailBox/deleteAllBt", !mailVos.empty());
  // Opening a mail marks it as read, so a reply that comes after the player has moved to another
  // tab opens nothing. Coming back to the mails requests the list again.
  if (shownTab == Tab::Mails) openFirstMail();
  showMailCount();
}

void BattleReportListWin::chooseMail(ItemBattleReportListWinMailList& item) {
  chooseRow(nowChooseMailItem, item);
  showMail(item);
}

// Fills the panel from the row's title and info, which initData has already worded, and takes the
// goods and times from the mail itself. It is run again after a receipt to repaint the buttons and
// the marks on the goods.
void BattleReportListWin::showMail(ItemBattleReportListWinMailList& item) {
  const proto_mail_info& mail = *item.dataVo;
  setActive(kInfoBox, true);
  setText("mailBox/mailInfoBox/mailTitle", item.title);
  // The text can carry a line break as the two characters backslash and n, which are turned into a
  // real one here.
  setText("mailBox/mailInfoBox/mailNoteBox/mailNoteGridBox/mailInfo", replaceAll(item.info, "\\n", "\n"));
  // The time left, written to the second, counts down on the game clock for as long as the mail stays shown.
  const auto showTimeLeft = [label = get<Label>("mailBox/mailInfoBox/mailTime"), deleteTime = mail.delete_time] {
    label->setText(Inter(text::MailDeletedIn, IncClass::secondToDayTime(deleteTime - Common::userVo->system_time)));
  };
  showTimeLeft();
  // Each mail writes to the same label, so the countdown of the mail shown before has to stop
  // first.
  cancelTimer(kTimeLeftTimer);
  every(kTimeLeftTimer, 1, 1, showTimeLeft);
  // Deleting and taking exclude each other: a mail whose goods still wait offers only the pick
  // button, so its goods cannot be deleted by accident from this panel.
  setActive("mailBox/mailInfoBox/deleteBt", !hasGoodsToTake(mail));
  setActive("mailBox/mailInfoBox/pickBt", hasGoodsToTake(mail));
  get<Button>("mailBox/mailInfoBox/pickBt")->setEnabled(!mail.is_receive);
  setText("mailBox/mailInfoBox/pickBt/btLab", Inter(mail.is_receive ? text::MailGoodsTaken : text::MailTakeGoods));

  // A mail without goods shows no box for them.
  setActive("mailBox/mailInfoBox/mailGoodsBox", hasGoods(mail));
  const auto goods = get("mailBox/mailInfoBox/mailGoodsBox/mailGoodsGridBox/mailGoodsList");
  goods->destroyChildren();
  for (const auto& entry : mail.goods_list) {
    const auto cell = addTemplate("ItemGoodsGet", goods);
    cell->get("itemGoods")->ensure<ItemGoods>()->initData(entry);
    cell->get("getImg")->setActive(mail.is_receive);
  }
  // The previous mail's goods may have been scrolled along, which would hide the first goods of
  // this one.
  goods->get<ScrollView>()->scrollToStart();
}

// Either calls receive at once or hands it to the confirm dialog, so the caller must not count on
// the goods being requested when this returns.
void BattleReportListWin::receiveUnlessFull(const List<Ref<proto_goods_info>>& goods, Callback<> receive) {
  const proto_user_info& player = *Common::userVo;
  const auto overflows = [&](int sort, std::int64_t have, std::int64_t most) {
    const int sum = IncClass::getGoodsNum(goods, sort);
    // With 900 metal and a cap of 1000, goods of 100 metal reach the cap exactly and pass, while
    // 150 give 1050 and bring up the question. A resource the goods do not contain is skipped,
    // even if the player already holds more than its cap.
    return sum > 0 && have + sum > most;
  };
  if (overflows(GoodsSort::Metal, player.metal, player.metal_max) ||
      overflows(GoodsSort::Particle, player.particle, player.particle_max) ||
      overflows(GoodsSort::GameMoney, player.game_money, player.game_money_max)) {
    IncClass::confirmWin(Inter(text::MailGoodsOverCap), std::move(receive));
  } else {
    receive();
  }
}

void BattleReportListWin::receiveMail() {
  if (!nowChooseMailItem) return;
  const proto_mail_info& mail = *nowChooseMailItem->dataVo;
  if (mail.is_receive) {
    doReceiveMail();
  } else {
    receiveUnlessFull(mail.goods_list, {this, [this] { doReceiveMail(); }});
  }
  showMailCount();
}

void BattleReportListWin::doReceiveMail() {
  // Checked again, because the question about full stores may have stood open while the list was
  // replaced or the mail deleted.
  if (!nowChooseMailItem) return;
  const Ref<proto_mail_info> mail = nowChooseMailItem->dataVo;
  Net::send(send_receive_mail_goods{.id_list = {mail->id}});
  // Marked as taken without waiting for a reply, and before the row and the panel are drawn again,
  // since both read these flags.
  mail->is_read = mail->is_receive = true;
  nowChooseMailItem->initData(mail);
  // initData has just left the row unchosen, so it is chosen again; this also repaints the panel
  // with the goods as taken.
  chooseMail(nowChooseMailItem);
  showPickAll();
  showMailCount();
}

// Puts the goods of all waiting mails into one list before testing the caps. With room for 100
// metal, two mails of 60 would each fit alone, but their 120 together bring up the question.
void BattleReportListWin::pickAllMail() {
  List<Ref<proto_goods_info>> waiting;
  for (const auto& row : mailVos) {
    if (row && hasGoodsToTake(*row->dataVo)) waiting.append(row->dataVo->goods_list);
  }
  receiveUnlessFull(waiting, {this, [this] { doReceiveAllMail(); }});
  showMailCount();
}

// Sends the ids in a single request and marks the mails at once, then draws each row anew from its
// changed mail.
void BattleReportListWin::doReceiveAllMail() {
  send_receive_mail_goods request;
  for (const auto& row : mailVos) {
    if (!row || !hasGoods(*row->dataVo)) continue;
    request.id_list.push_back(row->dataVo->id);
    row->dataVo->is_read = row->dataVo->is_receive = true;
    row->initData(row->dataVo);
  }
  Net::send(request);
  // The rows were reset to unchosen above, so the open mail is chosen again and its panel follows
  // the new state.
  if (nowChooseMailItem) chooseMail(nowChooseMailItem);
  setActive("mailBox/pickAllBt", false);
  showMailCount();
}

void BattleReportListWin::deleteMail() {
  if (!nowChooseMailItem) return;
  Net::send(send_mail_ui_delete{.id_list = {nowChooseMailItem->dataVo->id}});
  // The handle is still needed to take the row out of the list and to destroy it, so it is cleared
  // last, before openFirstMail chooses another.
  mailVos.remove(nowChooseMailItem);
  nowChooseMailItem->node().destroy();
  nowChooseMailItem = nullptr;
  if (mailVos.empty()) {
    setActive("mailBox/noTips", true);
    for (const auto hidden : {"mailBox/pickAllBt", "mailBox/mailInfoBox", "mailBox/deleteAllBt"}) {
      setActive(hidden, false);
    }
  } else {
    openFirstMail();
  }
  showMailCount();
}

void BattleReportListWin::deleteAllMail() {
  IncClass::confirmWin(Inter(text::DeleteReadMails),
                       {this, [this] {
                          send_mail_ui_delete request;
                          // Loops over a copy, because rows are removed from mailVos on the way.
                          for (const auto& row : List(mailVos)) {
                            // Unread mails stay, and so do read ones whose goods have not been
                            // taken.
                            if (!row || !row->dataVo->is_read || hasGoodsToTake(*row->dataVo)) continue;
                            request.id_list.push_back(row->dataVo->id);
                            mailVos.remove(row);
                            // A destroyed row must not stay the chosen one, or a later receipt or
                            // deletion would act on it.
                            if (row == nowChooseMailItem) nowChooseMailItem = nullptr;
                            row->node().destroy();
                          }
                          // When no mail qualifies, nothing is sent and the rows stay as they are.
                          if (!request.id_list.empty()) Net::send(request);
                          showPickAll();
                          if (!mailVos.empty()) {
                            openFirstMail();
                          } else {
                            setActive("mailBox/deleteAllBt", false);
                            setActive(kInfoBox, false);
                            setActive("mailBox/noTips", true);
                          }
                          showMailCount();
                        }});
}

// Goes through clickChoose like a tap, so the mail is also marked as read and reported to the
// server. After a deletion the topmost remaining mail is thus opened and read.
void BattleReportListWin::openFirstMail() {
  if (const auto first = mailVos.find([](const auto& row) { return bool(row); })) first->clickChoose();
}

// Works from the rows still held, so it has to run after mails are marked as taken or removed.
void BattleReportListWin::showPickAll() {
  setActive("mailBox/pickAllBt", mailVos.any([](const auto& row) { return row && hasGoodsToTake(*row->dataVo); }));
}

void BattleReportListWin::showMailCount() {
  const int count = mailVos.size();
  const float share = static_cast<float>(count) / kMaxMailNum;
  // 39 mails are a share of 0.78 and stay white, 40 reach 0.8 and turn yellow, 50 turn red. Red is
  // tested first, because a full box passes the yellow test too.
  const char* color = count >= kMaxMailNum ? "[CD3D3D]" : share >= kFullishShare ? "[FFFF00]" : "[FFFFFF]";
  setText("mailBox/maxMailNumLab", Inter(text::MailCount, concat(color, count, "/", kMaxMailNum, "[-]")));
}

}  // namespace pelundo
