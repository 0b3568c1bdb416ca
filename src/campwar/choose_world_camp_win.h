#pragma once

#include <cstdint>
#include <string_view>

#include "app/window.h"
#include "support/ref.h"

namespace pelundo {

struct proto_world_camp_info;
struct recv_choice_world_camp_list;

/// Where a player joins one of the world camps, or leaves the one they are in. A player still in the starting area
/// must choose, and cannot close it.
class ChooseWorldCampWin final : public Window<ChooseWorldCampWin> {
 public:
  ChooseWorldCampWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  /// Shows the camp of a camp button ("chooseBt" and the camp's number).
  void chooseCamp(std::string_view buttonName);

  std::int8_t campId() const { return _campId; }

  /// Camps with more effects than this show only the first ones.
  static constexpr int kBuffSlots = 3;

 private:
  void created() override;
  void started() override;
  void getInfo(const recv_choice_world_camp_list& reply);
  void showBuffs(const Ref<proto_world_camp_info>& camp);
  void showTerms(const Ref<proto_world_camp_info>& camp);
  void showTipsBox(Node& icon);
  void joinArea();
  void timer();
  /// The fame of a camp; the rim's camp has that of all camps together.
  int fameOf(const proto_world_camp_info& camp) const;

  std::int8_t _campId = 0;
  bool _isNew = false;
  std::int32_t _lastTime = 0;
  List<Ref<proto_world_camp_info>> campVos;
  Handle<Node> tipsBox;
};

}  // namespace pelundo
