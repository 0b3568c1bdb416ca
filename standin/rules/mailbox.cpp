// The mailbox remembers what the player opened, took and deleted, and the goods taken reach the player. A mail is
// removed a week after it was sent, so its time left is the week less its age.

#include "standin/rules/mailbox.h"

#include "protocol/114_mail.h"
#include "protocol/proto_mail_info.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

constexpr int kKeptFor = 7 * 86400;

List<Ref<proto_mail_info>>& mails(Game& game) { return game.kept<recv_get_mail_list>().mail_list; }

void listMails(Game& game, const send_get_mail_list&) {
  for (const auto& mail : mails(game)) mail->delete_time = mail->time + kKeptFor;
  game.send(game.kept<recv_get_mail_list>());
}

void openMail(Game& game, const send_open_user_mail& request) {
  for (const auto& mail : mails(game)) {
    if (mail->id == request.id) mail->is_read = true;
  }
}

void takeGoods(Game& game, const send_receive_mail_goods& request) {
  for (const auto& mail : mails(game)) {
    if (!request.id_list.contains(mail->id)) continue;
    mail->is_read = true;
    if (std::exchange(mail->is_receive, true)) continue;
    game.player().gain(mail->goods_list, log_type_config_lib::Mail);
  }
}

void deleteMails(Game& game, const send_mail_ui_delete& request) {
  mails(game).removeIf([&](const auto& mail) { return request.id_list.contains(mail->id); });
}

const Rules kRules{listMails, openMail, takeGoods, deleteMails};

}  // namespace

void deliverMail(Game& game, int mailId, List<Ref<proto_goods_info>> goods) {
  std::int64_t id = 0;
  for (const auto& mail : mails(game)) id = std::max(id, mail->id);
  mails(game).insert(
      0, makeRef(proto_mail_info{.id = id + 1, .mail_id = mailId, .time = now(), .goods_list = std::move(goods)}));
}

}  // namespace pelundo::standin
