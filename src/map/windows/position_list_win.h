#pragma once

#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

struct recv_edit_record_posi;
struct recv_get_record_posi_list;

/// One bookmark. A tap on it moves the map there.
class ItemPositionListWinPositionList final : public View {
 public:
  void initData(Ref<proto_record_posi_info> bookmark);

  Ref<proto_record_posi_info> dataVo;

 private:
  void goMove();
  void doShare();
  void doDel();
};

/// The player's bookmarks, which the server keeps. Changes show at once, and a refusal reloads the list.
class PositionListWin final : public Window<PositionListWin> {
 public:
  void refreshData() override {}
  void requestData(const ServerData& frame) override;
  void showEditBox(Handle<ItemPositionListWinPositionList> row);

 private:
  using Row = ItemPositionListWinPositionList;

  void created() override;
  void initData();
  void getPositionList(const recv_get_record_posi_list& reply);
  void addEditBack(const recv_edit_record_posi& reply);
  Handle<Row> findRow(const proto_record_posi_info& bookmark) const;

  void chooseShowIcon(int icon);
  void chooseIcon(int icon);
  void markIcon(std::string_view buttonPrefix, int icon);
  void sendEdit();

  Handle<Row> nowChooseItem;
  int nowChooseIcon = 0;
  /// The icon that the list is filtered by; 0 until one is chosen.
  int nowChooseShowIcon = 0;
};

}  // namespace pelundo
