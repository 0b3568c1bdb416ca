/*
 * Marks one language row as chosen and, once the player confirms a different one, saves it and
 * starts the interface again. Until then the choice lives in chosenCode alone.
 */
#include "hud/dialogs/language_change_win.h"

#include "app/connection.h"
#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/names/app.h"
#include "app/sound.h"
#include "app/state/login.h"
#include "config/language.h"
#include "texts/hud/settings.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// A row called language_EN gives en, so the node names have to match the language keys.
std::string codeOf(const Node& row) { return toLowerAscii(replaceAll(row.name(), "language_", "")); }

void doSetLanguage(const std::string& code) {
  // Stored before either way of starting again. With the login window open the main scene is
  // reopened; elsewhere the player returns to the login with automatic login set.
  saveLanguageChoice(code);
  if (Windows::isOpen(WinName::LoginWin)) {
    SoundAction::nowMusicName.clear();
    openScene(WinName::Main);
  } else {
    Common::isAutoLogin = true;
    returnToLogin();
  }
}

}  // namespace

void LanguageChangeWin::started() {
  languageList = get("languageListBox/languageListGridBox/languageList");
  for (const Handle<Node>& row : languageList->children()) {
    const auto choose = [this, code = codeOf(*row)] { setLanguage(code); };
    onTap(*row, choose);
    onTap(row->get("chooseBt"), choose);
    if (codeOf(*row) == Common::languageKey) row->setSiblingIndex(0);
  }
  setLanguage(Common::languageKey);
  onTap("confirmBt", [this] { confirmSetLanguage(); });
}

void LanguageChangeWin::setLanguage(const std::string& code) {
  chosenCode = code;
  for (const Handle<Node>& row : languageList->children()) {
    row->get<Sprite>("chooseBt")->setOn(codeOf(*row) == code);
  }
}

void LanguageChangeWin::confirmSetLanguage() {
  // The language is already in use, so no question is asked.
  if (chosenCode == Common::languageKey) return closeWin();
  const int question = Common::languageKey == LanguageKey::cn ? text::AskLeaveChinese : text::AskChangeLanguage;
  IncClass::confirmWin(Inter(question), {this, [this] { doSetLanguage(chosenCode); }});
}

}  // namespace pelundo
