#pragma once

#include "app/window.h"

namespace pelundo {

/// Chooses the language of the interface, which takes effect by starting again from the login.
class LanguageChangeWin final : public Window<LanguageChangeWin> {
  void started() override;
  void setLanguage(const std::string& code);
  void confirmSetLanguage();

  Handle<Node> languageList;
  std::string chosenCode;
};

}  // namespace pelundo
