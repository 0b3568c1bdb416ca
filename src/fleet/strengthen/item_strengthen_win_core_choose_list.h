#pragma once

#include "app/view.h"
#include "config/table_row.h"
#include "protocol/proto_magic_info.h"

namespace pelundo {

struct magic_config;

/// One core that the chosen ship could carry.
class ItemStrengthenWinCoreChooseList final : public View {
 public:
  /// `rigTypeId` is the kind of the ship that would carry it.
  void initData(Ref<proto_magic_info> core, int rigTypeId);
  void choose(bool isChosen) { setActive("chooseImg", isChosen); }

  Ref<proto_magic_info> dataVo;
  RowRef<magic_config> magicConfigVo;
  int _lv = 0;
  /// Not made yet.
  bool _isLock = false;
  /// It fits the ship.
  bool _isAllow = false;
  /// Some ship carries it.
  bool _isEquiped = false;
  bool _isAllowUp = false;
};

}  // namespace pelundo
