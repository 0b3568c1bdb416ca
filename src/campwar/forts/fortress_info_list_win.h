#pragma once

#include <string>

#include "app/rows.h"
#include "app/window.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class Button;
struct proto_world_camp_fort_info;
struct recv_get_world_camp_fort_list;

/// One fortress of the list: its area and how much of its value is left.
class ItemFortressInfoListWinFortressList final : public View {
 public:
  void initData(const Ref<proto_world_camp_fort_info>& fort);
  void choose(bool isChosen);

  Ref<proto_world_camp_fort_info> dataVo;
  std::string areaName;
};

/// Every fortress of one camp, which the player filters by state; the chosen one's details, and the way to it.
class FortressInfoListWin final : public Window<FortressInfoListWin> {
 public:
  FortressInfoListWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  /// Keeps the forts of the state that a filter button stands for, or all of them.
  void showFortressBySort(std::string_view buttonName);
  void showFortressInfo(ItemFortressInfoListWinFortressList& row);

  List<Ref<proto_world_camp_fort_info>> allFortressVos;
  Handle<ItemFortressInfoListWinFortressList> nowFortressItem;

 private:
  void created() override;
  void started() override;
  void getFortressList(const recv_get_world_camp_fort_list& reply);
  void gotoMap();
  int campOfSubject() const;
};

}  // namespace pelundo
