#pragma once

#include "app/view.h"
#include "support/ref.h"

namespace pelundo {

struct proto_mass_info;
struct proto_world_camp_fort_info;

/// A planet at which the guild rallies.
class ItemBattleListWinGatherList final : public View {
 public:
  void initData(Ref<proto_mass_info> rally);

 private:
  void onCreate() override;
  void showDefender();
  void join();
  void lookAtPlanet();

  Ref<proto_mass_info> dataVo;
};

/// A camp's fortress in the area that is shown.
class ItemBattleListWinFortressList final : public View {
 public:
  void initData(const Ref<proto_world_camp_fort_info>& fortress);
};

}  // namespace pelundo
