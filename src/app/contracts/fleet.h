#pragma once

#include <string>
#include <string_view>

#include "app/contract.h"
#include "app/names/fleet.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view NewHeroWin = "NewHeroWin";
inline constexpr std::string_view NewItemWin = "NewItemWin";
inline constexpr std::string_view RigFactoryWin = "RigFactoryWin";
inline constexpr std::string_view ShipInfoWin = "ShipInfoWin";
inline constexpr std::string_view SpecialSkillWin = "SpecialSkillWin";
inline constexpr std::string_view StrengthenWin = "StrengthenWin";
}  // namespace WinName

struct Goods;
struct proto_baptize_info;
struct proto_rig_info;
struct proto_rig_make_sort_pay_game_info;

struct IStrengthenWin : Contract {
  static constexpr auto window = WinName::StrengthenWin;
  virtual void initData() = 0;
};

struct INewHeroWin : Contract {
  static constexpr auto window = WinName::NewHeroWin;
  virtual void initData(Ref<Goods> hero) = 0;
};

struct INewItemWin : Contract {
  static constexpr auto window = WinName::NewItemWin;
  virtual void showMovie(const std::string& name, const std::string& pic, int rigTypeId) = 0;
};

struct IShipInfoWin : Contract {
  static constexpr auto window = WinName::ShipInfoWin;
  virtual void showRigInfo(Ref<proto_rig_info> rig) = 0;
};

struct IRigFactoryWin : Contract {
  static constexpr auto window = WinName::RigFactoryWin;
  virtual void refreshRigInfo() = 0;

  /// The captain who could board the ship that was made last, until the player has been asked.
  std::int64_t heroId = 0;
};

/// Special production. The activity window selects the pack that a pay box of it chose, then asks it to reload.
struct ISpecialMakeWin : Contract {
  static constexpr auto window = WinName::SpecialMakeWin;
  /// Asks the server for the whole state again.
  virtual void refRigMakeSpecialInfo() = 0;

  /// The pack chosen from a pay box, until the activity window has selected it.
  Ref<proto_rig_make_sort_pay_game_info> protoPayGame;
};

struct ISpecialSkillWin : Contract {
  static constexpr auto window = WinName::SpecialSkillWin;
  virtual void initData(Ref<proto_baptize_info> skill) = 0;
  virtual void initData(int skillId, const std::string& name, const std::string& info) = 0;
};

}  // namespace pelundo
