/*
 * Edits the player's name and code name and sends both in one request. The two edit boxes change
 * only what this window shows: `setUserName` and `setCodeName` accept a draft, and nothing goes
 * out until `sendChangeName`. That sends at once if a rename item is held, and otherwise offers to
 * buy one and sends after the purchase. The code name is typed one character to a field and joined
 * in `readyCodeNameStr`.
 */
#include "hud/settings/change_user_name_win.h"

#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/state/limits.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/tips.h"
#include "config/word_filter.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/shop_config.h"
#include "texts/hud/settings.h"
#include "texts/login/login.h"
#include "ui/input.h"

namespace pelundo {
namespace {

// A code name is the civilization's code, then the player's letters and digits: "E1" "NVA" "2041".
constexpr int kCivilizationCodeLength = 2;
constexpr int kCodeLetters = 3;
constexpr int kCodeLength = 7;

// The filter's stars are taken out again, so a listed word vanishes instead of being masked. Stars
// that the player types go too.
std::string withoutListedWords(std::string_view text) { return replaceAll(ReplaceKey::doReplace(text), "*", ""); }

// Places count from 0: 0 to 2 take capital letters, 3 to 6 take digits.
bool fitsPlace(char character, int place) {
  return place < kCodeLetters ? character >= 'A' && character <= 'Z' : character >= '0' && character <= '9';
}

Ref<Goods> renameItem() { return IncClass::getGoodsVo(GoodsSort::Item, GoodsIdEum::ChangeUserName); }

/// False when the player is short of premium money, and has been offered more.
bool buyOne(RowRef<shop_config> row) {
  // A price of 50 with 30 in hand leaves 20 missing, and that is the amount offered. With exactly
  // enough, nothing is missing and the purchase goes on.
  const int missing = IncClass::getGoodsVo(row->GoodsSortId, row->GoodsId)->buyPrice - Common::userVo->money;
  if (missing > 0) {
    IncClass::tipBuyRmbWin(missing);
    return false;
  }
  IncClass::buyItem(row);
  return true;
}

}  // namespace

void ChangeUserNameWin::created() {
  inputName = get<Input>("editNameBox/inputName");
  inputName->onChange = {this, [this] { onInputChange(); }};
  inputName->onSubmit = {this, [this] { setUserName(); }};
  // Each handler keeps its own copy of `place`, which decides both the characters it accepts and
  // the field that comes next.
  for (int place = 0; place < kCodeLength; ++place) {
    codeField(place)->onChange = {this, [this, place] { onInputShortChange(place); }};
  }
  onTap("nameBt", [this] { showEditNameBox(); });
  onTap("codeNameBt", [this] { setActive("editCodeNameBox", true); });
  onTap("editNameBox/confirmBt", [this] { setUserName(); });
  onTap("editCodeNameBox/confirmBt", [this] { setCodeName(); });
  for (const auto path : {"editNameBox/closeBt", "editCodeNameBox/closeBt"}) {
    onClick(path, [button = get(path)] { IncClass::closeMiniWin(*button); });
  }
  onTap("renameBt", [this] { sendChangeName(); });
  onTap("buyBt", [this] { buyItem(); });
}

void ChangeUserNameWin::started() {
  setText("nameBt/nameLab", Common::userVo->my_user_name);
  inputName->setText(Common::userVo->my_user_name);
  showCodeName(Common::userVo->user_nickname());
}

void ChangeUserNameWin::refreshData() {
  BaseUI::refreshData();
  const Ref<Goods> cost = renameItem();
  cost->needNum = 1;
  get("needItemGoods")->ensure<ItemGoods>()->initData(cost);
  const bool isHeld = cost->nowNum >= 1;
  setText("needItemGoods/goodsNum", isHeld ? "x1" : colored(ColorType::Red, "x1"));
  setText("itemNameLab", cost->name);
  setText("heldLab", Inter(text::ItemsHeld, cost->nowNum));
  // Buying alone is offered only while no rename item is held.
  setActive("buyBt", !isHeld);
}

Handle<Input> ChangeUserNameWin::codeField(int place) const {
  // The fields are named from 1, so place 0 is `inputCodeName1`.
  return get<Input>(concat("editCodeNameBox/inputCodeName", place + 1));
}

// "E1NVA2041" has nine characters and splits into "E1" and "NVA2041", one character for each
// field. A shorter name is shown whole, and the fields and `readyCodeNameStr` stay as they were.
void ChangeUserNameWin::showCodeName(const std::string& codeName) {
  setText("codeNameBt/nameLab", codeName);
  if (utf16Length(codeName) < kCivilizationCodeLength + kCodeLength) return;
  readyCodeNameStr = utf16Substring(codeName, kCivilizationCodeLength, kCodeLength);
  setText("codeNameBt/civilizationCode", utf16Substring(codeName, 0, kCivilizationCodeLength));
  setText("codeNameBt/nameLab", readyCodeNameStr);
  for (int place = 0; place < kCodeLength; ++place)
    codeField(place)->setText(utf16Substring(readyCodeNameStr, place, 1));
}

void ChangeUserNameWin::showEditNameBox() {
  setActive("editNameBox", true);
  inputName->setFocus(true);
}

void ChangeUserNameWin::onInputChange() {
  // The limit counts bytes, so a name in a script with multi-byte characters holds fewer of them.
  inputName->setText(withoutListedWords(cutToBytes(inputName->text(), Common::MaxNameLen)));
}

void ChangeUserNameWin::onInputShortChange(int place) {
  const Handle<Input> field = codeField(place);
  // Capitals are made before the check, so a typed "n" passes as "N" in a letter place.
  std::string typed = toUpperAscii(withoutListedWords(field->text()));
  std::erase_if(typed, [place](char character) { return !fitsPlace(character, place); });
  field->setText(typed);
  // Focus moves on only from the field being typed in, and only after an accepted character; a
  // digit in a letter place leaves it there. The last field has no next.
  if (field->hasFocus() && !typed.empty() && place + 1 < kCodeLength) codeField(place + 1)->setFocus(true);
}

void ChangeUserNameWin::setUserName() {
  setText("nameBt/nameLab", inputName->text());
  setActive("editNameBox", false);
}

void ChangeUserNameWin::setCodeName() {
  std::string code;
  for (int place = 0; place < kCodeLength; ++place) code += codeField(place)->text();
  // Single characters were filtered as they were typed, but a listed word can form across the
  // fields, so the joined code is filtered again. An empty field and a removed word both leave
  // fewer than seven characters, and so get the same tip.
  if (utf16Length(withoutListedWords(code)) < kCodeLength) return IncClass::tipTextWin(text::CodeNameIncomplete);
  readyCodeNameStr = code;
  setText("codeNameBt/nameLab", code);
  setActive("editCodeNameBox", false);
}

void ChangeUserNameWin::sendChangeName() {
  if (inputName->text().empty()) return IncClass::tipTextWin(text::EnterName);
  const Ref<Goods> item = renameItem();
  // The item is looked up again at each tap, so one bought in the meantime is used without another
  // offer.
  if (item->nowNum >= 1) return sendNames();
  IncClass::checkBuyItem(*item, {this, [this](RowRef<shop_config> row) { buyItemAndUse(row); }}, 1, "");
}

void ChangeUserNameWin::sendNames() {
  // The code name sent is the last one accepted, not what may stand half-edited in the fields.
  Net::send(send_update_user_name{.user_name = ReplaceKey::doReplace(inputName->text()), .nickname = readyCodeNameStr});
}

void ChangeUserNameWin::buyItem() {
  const Ref<Goods> item = renameItem();
  if (item->nowNum < 1)
    IncClass::checkBuyItem(
        *item, [](RowRef<shop_config> row) { buyOne(row); }, 1, "");
}

// The server answers in order, so the item is in the bag by the time that it reads the rename.
void ChangeUserNameWin::buyItemAndUse(RowRef<shop_config> row) {
  // When the player is short of money, no rename is sent; it has to be asked for again after
  // topping up.
  if (buyOne(row)) sendNames();
}

}  // namespace pelundo
