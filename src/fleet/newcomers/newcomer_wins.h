#pragma once

#include "app/contracts/fleet.h"
#include "app/window.h"

namespace pelundo {

class Main;

/// Presents something that the player has just got. When it has gone the next in the queue follows, captains first.
class NewcomerWin : public BaseUI {
 protected:
  explicit NewcomerWin(std::string_view name);

 private:
  void destroyed() final;

  /// The session that the window was made in.
  Handle<Main> session;
};

/// Presents a new captain. IncClass::getItemMovie opens it.
class NewHeroWin final : public Window<NewHeroWin, NewcomerWin>, public INewHeroWin {
 public:
  void initData(Ref<Goods> hero) override;

 private:
  void created() override;
};

/// Presents a new ship. IncClass::showNewItemWin opens it.
class NewItemWin final : public Window<NewItemWin, NewcomerWin>, public INewItemWin {
 public:
  void showMovie(const std::string& name, const std::string& pic, int rigTypeId) override;
  void requestData(const ServerData&) override {}

 private:
  void created() override;
  /// Outside the tutorial a close is refused during the first seconds.
  bool mayClose() override;
  void closing() override;

  bool isAllowClose = false;
};

}  // namespace pelundo
