#pragma once

#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_ancient_member_info;
struct recv_get_ancient_member_list;
struct recv_ref_ancient_member_info;
class AncientRelicReadyWin;

/// One guild member in the ready room: post, name and power share; the leader raises or lowers the share here.
class ItemAncientRelicReadyWinMemberList final : public View {
 public:
  void initData(Ref<proto_ancient_member_info> member, AncientRelicReadyWin* room);
  void refresh();
  /// Asks the server for a share 5000 higher (at most what is still free) or 5000 lower (not below 0).
  void setPower(bool isRaise);

  Ref<proto_ancient_member_info> dataVo;
  bool _isStart = false;

 private:
  AncientRelicReadyWin* room = nullptr;
};

/// The guild's ready room for the ancient relic: the members and their power shares, the start block, and the way
/// into the dispatch window to sign a fleet up.
class AncientRelicReadyWin final : public Window<AncientRelicReadyWin> {
 public:
  AncientRelicReadyWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  /// Steps the start block by one (-1 or +1) and tells the server; with 0 only redraws the set-up box.
  void chooseInitArea(int step);
  void openWarWin();
  /// The power points of the guild that nobody holds yet.
  int freePower() const { return allPower - nowUsePower; }

  List<int> blockIdVos;
  int _nowChooseBlockId = 0;
  bool _isStart = false;
  int allPower = 0;
  int nowUsePower = 0;
  List<Handle<ItemAncientRelicReadyWinMemberList>> memberItemList;

 private:
  void created() override;
  void started() override;
  void closing() override;
  void getInfo(const recv_get_ancient_member_list& reply);
  void refreshMemberInfo(const recv_ref_ancient_member_info& push);
};

}  // namespace pelundo
