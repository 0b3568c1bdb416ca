#pragma once

#include "app/view.h"
#include "app/window.h"
#include "support/ref.h"

namespace pelundo {

struct proto_user_wanted_info;
struct recv_del_wanted_num;
struct recv_get_wanted_info;
struct recv_get_wanted_user_list;

/// A wanted or exiled player: name, guild and wanted points. The player's own row follows the player's record.
class ItemWantedWinList : public View {
 public:
  void initData(const Ref<proto_user_wanted_info>& player);
  /// Draws the row again from its record.
  void initData();

  Ref<proto_user_wanted_info> dataVo;
};

class ItemWantedWinWantedList final : public ItemWantedWinList {};
class ItemWantedWinExileList final : public ItemWantedWinList {};

/// The player's wanted points, which a payment lowers a few times in each period, the lists of wanted and exiled
/// players, and the way into exile.
class WantedWin final : public Window<WantedWin> {
 public:
  WantedWin() { isCreatedAtMapSizeOne = true; }

  void refreshData() override;
  void requestData(const ServerData& frame) override;
  void showWantedUserList();
  void showExileUserList();

  /// Absent until the server's first answer.
  Ref<recv_get_wanted_info> wantedInfoVo;
  /// The exile list is shown, rather than the wanted list.
  bool _isIndex = false;

 private:
  void created() override;
  void started() override;
  void getWantedInfo(const Ref<recv_get_wanted_info>& reply);
  void showUses();
  void getExileList(const recv_get_wanted_user_list& reply);
  void rdsWanted();
  void rdsWantedBack(const recv_del_wanted_num& reply);
  void goExile();
  void timer();
  int homeAreaSort() const;
};

}  // namespace pelundo
