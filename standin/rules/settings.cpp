// The player's name, portrait and account, gift codes and customer support.

#include <nlohmann/json.hpp>
#include <set>

#include "app/constants/goods.h"
#include "protocol/126_daily_rewards.h"
#include "protocol/146_account.h"
#include "protocol/166_portrait.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "support/strings.h"
#include "tables/log_type_config.h"
#include "tables/user_head_pic_config.h"

namespace pelundo::standin {
namespace {

// Answers the requests that change the player's name, portrait and account, redeem gift codes, and
// list or extend the support questions. Name and portrait are written to the player, while used
// codes and questions live in state of the game. The support pages are web rules that answer with
// JSON, the others send a message.
constexpr int kCodeUsed = 3201;
constexpr int kGiftGems = 100;
constexpr int kCivilizationCodeLength = 2;

/// The first name is free.
void renamePlayer(Game& game, const send_update_user_name& request) {
  proto_user_info& user = game.player().user;
  if (user.is_update_name) {
    const int result =
        game.player().spend({{GoodsSort::Item, GoodsIdEum::ChangeUserName, 1}}, log_type_config_lib::UpdateUserName);
    // A failed payment ends the request before any name has changed.
    if (result != 0) return game.send(recv_update_user_name{.result = result});
  }
  user.is_update_name = true;
  user.my_user_name = request.user_name;
  if (!request.nickname.empty()) {
    // The first two characters of the old nickname stay in front: "01Ada" renamed to "Bo" becomes
    // "01Bo".
    user.stored_user_nickname =
        concat(toText(user.stored_user_nickname).substr(0, kCivilizationCodeLength), request.nickname);
  }
  game.send(recv_update_user_name{});
}

void changePortrait(Game& game, const send_update_user_pic& request) {
  game.player().user.user_pic = toText(user_head_pic_config::GetObj(request.head_pic_id)->HeadPic);
  game.send(recv_update_user_pic{});
}

void updateAccount(Game& game, const send_update_account& request) {
  game.send(recv_update_account{.new_acc_id = request.new_acc_id, .new_pwd = request.new_pwd, .tel = request.tel});
}

struct UsedCodes : std::set<std::string> {};

/// Any code is good once.
void redeemCode(Game& game, const send_use_code& request) {
  // The insertion is also the test: it fails if the code is there already. Codes are compared
  // character by character, so another spelling counts as a new code.
  if (!game.state<UsedCodes>().insert(request.code).second) return game.send(recv_use_code{.result = kCodeUsed});
  game.player().gain({GoodsSort::Money, 0, kGiftGems}, log_type_config_lib::Code);
  game.send(recv_use_code{});
}

struct Support {
  // The fixture is read once, when the state is first made; later questions and answers go into
  // this copy.
  explicit Support(Game& game) : questions(game.json("@support_questions")) {}

  WireJson questions;
  int lastId = 100;
};

WireJson listQuestions(Game& game, const Query&) { return game.state<Support>().questions; }

WireJson addQuestion(Game& game, const Query& query) {
  Support& support = game.state<Support>();
  // The number is raised before use, so the first question added gets 101.
  const WireJson question{{"id", ++support.lastId},
                          {"title", query.at("title")},
                          {"message", query.at("message")},
                          {"time", now()},
                          {"answer_list", WireJson::array()}};
  // New questions go to the front, so the list shows the newest first.
  support.questions.insert(support.questions.begin(), question);
  return "0";
}

WireJson addAnswer(Game& game, const Query& query) {
  for (WireJson& question : game.state<Support>().questions) {
    // An id that no question has changes nothing, and the reply is the same.
    if (question["id"] != parseLong(query.at("id"))) continue;
    question["answer_list"].push_back({{"player_id", query.at("user_id")}, {"message", query.at("message")}});
  }
  return "0";
}

const Rules kRules{renamePlayer,
                   changePortrait,
                   updateAccount,
                   redeemCode,
                   WebRule{"/ServerData/get_answer", listQuestions},
                   WebRule{"/ServerData/add_problem", addQuestion},
                   WebRule{"/ServerData/add_answer", addAnswer}};

}  // namespace
}  // namespace pelundo::standin
