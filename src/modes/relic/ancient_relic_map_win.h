#pragma once

#include "app/view.h"
#include "app/window.h"
#include "config/table_row.h"
#include "tables/map_area_block_config.h"

namespace pelundo {

struct proto_map_info;
class AncientRelicMapWin;

/// One block of the relic's area: its name and danger, whose platform stands in it, and where the player's fleet is.
/// The n-th row of the block list is block n.
class ItemAncientRelicMapWinList final : public View {
 public:
  /// Fills the row from the platform of its block.
  void initData(Ref<proto_map_info> platform);
  /// Shows or hides the row's selection frame.
  void choose(bool isChosen);

  int _areaCode = 0;
  RowRef<map_area_block_config> mapAreaBlockConfigVo;
  /// The block's platform; absent while none is loaded, and the row then takes no tap.
  Ref<proto_map_info> dataVo;
  bool _isInMyArea = false;
  // For the row of the fleet's own block: the first platform and the first safe haven there.
  Ref<proto_map_info> nowAreaTransitionMapVo;
  Ref<proto_map_info> nowAreaSafeMapVo;
  Handle<Node> myTeam;
  Handle<Node> chooseImg;
  AncientRelicMapWin* owner = nullptr;

 private:
  void markFleet();
  void clickChoose();
};

/// The blocks of the relic's area, as they stood when the window opened: which platform is the guild's, where the
/// fleet is, and the ways back to the safe haven and through the guild's platforms.
class AncientRelicMapWin final : public Window<AncientRelicMapWin> {
 public:
  AncientRelicMapWin() { isCreatedAtMapSizeOne = true; }

  void initData();
  /// Makes the row the target of a jump through the guild's platforms.
  void chooseItem(ItemAncientRelicMapWinList& row);
  void goSafeArea();
  void goTransition();

  List<Ref<proto_map_info>> safeVos;
  List<Ref<proto_map_info>> transitionVos;
  Handle<ItemAncientRelicMapWinList> nowChooseItem;

 private:
  void created() override;
  void started() override;
  void backToHaven();
};

}  // namespace pelundo
