#pragma once

#include "app/contracts/social.h"
#include "app/window.h"
#include "protocol/records.h"

namespace pelundo {

struct Goods;
struct recv_get_battle_report;

/// The result that ends every battle: the player's own, or that of all sides. Closing it leaves the battle.
class BattleReportWin final : public Window<BattleReportWin>, public IBattleReportWin {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void closing() override;
  void created() override;
  void started() override;

  void getBattleReport();
  void getBattleReport(const recv_get_battle_report& reply);
  void showPanel(std::string_view name);

  void showMyBattleReport(const proto_user_report_info& report);
  void showGoodsWon(const List<Ref<proto_goods_info>>& goods);
  void showBattleReport(const proto_report_info& report);
  void showSides(const proto_report_info& report);
  void listDamageByPlayer(List<Ref<proto_user_report_info>> players);
  void listDamageByShip(List<Ref<proto_report_rig_info>> ships);
  void getResourceInfo(List<Ref<proto_user_report_info>> players);
  void holdResourceCounters(const List<Ref<proto_goods_info>>& gains);

  /// The arena cups won, which are announced when the window closes.
  List<Ref<Goods>> showGoodsVos;
};

}  // namespace pelundo
