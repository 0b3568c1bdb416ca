#pragma once

#include "app/contracts/fleet.h"
#include "app/window.h"

namespace pelundo {

class Main;

/// Presents something that the player has just got. When it has gone the next in the queue follows, captains first.
class NewcomerWin : public BaseUI {
 protected:
  using BaseUI::BaseUI;

  void onCreate() override;
  void onDestroy() override;

 private:
  Handle<Main> session;
};

/// Presents a new captain. IncClass::getItemMovie opens it.
class NewHeroWin final : public Window<NewHeroWin, NewcomerWin>, public INewHeroWin {
 public:
  void initData(Ref<Goods> hero) override;

 private:
  void onCreate() override;
};

/// Presents a new ship. IncClass::showNewItemWin opens it.
class NewItemWin final : public Window<NewItemWin, NewcomerWin>, public INewItemWin {
 public:
  void showMovie(const std::string& name, const std::string& pic, int rigTypeId) override;
  /// Outside the tutorial it does nothing during the first seconds.
  void closeWin() override;
  void requestData(const ServerData&) override {}

 private:
  void onCreate() override;

  bool isAllowClose = false;
};

}  // namespace pelundo
