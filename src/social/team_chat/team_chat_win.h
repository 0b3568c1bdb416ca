#pragma once

#include "app/contracts/modes.h"
#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

struct proto_chat_info;

/// The chat of a team room: the last lines in a short label, everything in a large one, and a line to send.
class TeamChatWin final : public PlainWindow<TeamChatWin>, public ITeamChatWin {
 public:
  void initData() override;
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void onUpdate() override;
  void showBigBox(bool isShown);
  void sendChat();
  void addChat(const List<Ref<proto_chat_info>>& lines);

  bool _isFirstLoad = true;
  int pendingHistories = 0;
};

}  // namespace pelundo
