#pragma once

#include "app/window.h"
#include "config/table_row.h"

namespace pelundo {

class Input;
struct shop_config;

/// Changes the player's name and code name, for one rename item. The main object closes it when the server agrees.
class ChangeUserNameWin final : public Window<ChangeUserNameWin> {
 public:
  void refreshData() override;

 private:
  void created() override;
  void started() override;

  Handle<Input> codeField(int place) const;
  void showCodeName(const std::string& codeName);
  void showEditNameBox();
  void onInputChange();
  void onInputShortChange(int place);
  void setUserName();
  void setCodeName();

  void sendChangeName();
  void sendNames();
  void buyItem();
  void buyItemAndUse(RowRef<shop_config> row);

  Handle<Input> inputName;
  /// The seven characters of the code name that the player chooses, without the civilization's two.
  std::string readyCodeNameStr;
};

}  // namespace pelundo
