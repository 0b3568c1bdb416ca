/*
 * Lets the player pick one of two portraits and a name, and sends both to the server as two
 * messages. Names typed, suggested by the server or taken from the game center all pass the word
 * filter.
 */
#include "login/create_role_win.h"

#include "app/state/login.h"
#include "app/tips.h"
#include "config/word_filter.h"
#include "protocol/101_role.h"
#include "protocol/166_portrait.h"
#include "protocol/200_main.h"
#include "tables/user_head_pic_config.h"
#include "texts/login/login.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

// Counted in bytes: 21 hold seven Chinese characters of three UTF-8 bytes.
constexpr int kLongestNameBytes = 21;
constexpr int kPortraitPictures = 10000;

}  // namespace

void CreateRoleWin::started() {
  inputName = get<Input>("inputName");
  inputName->onChange = {this, [this] { onInputChange(); }};
  for (const int number : {1, 2})
    onTap(concat("userHeadBox/userHead", number), [this, number] { onChooseRace(number); });
  onTap("startGame", [this] { sendCreateRole(); });
  // Replaces the initial headPicId of 1 with 10001, so a portrait is chosen even if the player
  // taps none.
  onChooseRace(1);
  inputName->setText(ReplaceKey::doReplace(Common::gamecenterUserName));
}

void CreateRoleWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_rand_name& reply) { inputName->setText(ReplaceKey::doReplace(reply.name())); });
}

void CreateRoleWin::onChooseRace(int number) {
  headPicId = kPortraitPictures + number;
  get("userHeadBox/chooseBg")->setPosition(get(concat("userHeadBox/userHead", number))->position());
}

void CreateRoleWin::onInputChange() {
  // Cut first, then filtered, then stripped of asterisks, including those the player typed.
  inputName->setText(replaceAll(ReplaceKey::doReplace(cutToBytes(inputName->text(), kLongestNameBytes)), "*", ""));
}

void CreateRoleWin::sendCreateRole() {
  if (inputName->text().empty()) return IncClass::tipTextWin(text::EnterName);
  Net::send(send_update_user_name{.user_name = inputName->text()});
  const auto row =
      user_head_pic_config::findFirst([this](auto& each) { return toText(each.HeadPic) == toText(headPicId); });
  // The server gets the row's Id, not the picture number. Without a matching row only the name is
  // sent.
  if (row) Net::send(send_update_user_pic{.head_pic_id = row->Id});
}

}  // namespace pelundo
