#pragma once

#include "app/contracts/login.h"
#include "app/window.h"

namespace pelundo {

/// A notice's title in the list.
class ItemNoticeWinList final : public View {
 public:
  void initData(const std::string& rawTitle, const std::string& rawInfo);
  void choose(bool isChoose);

  std::string title;
  std::string info;
};

/// The notices that came with the web login.
class NoticeWin final : public Window<NoticeWin>, public INoticeWin {
 public:
  void chooseNoteItem(ItemNoticeWinList& item);

 private:
  void started() override;
  void closeTimer();

  Handle<ItemNoticeWinList> nowChooseItem;
};

}  // namespace pelundo
