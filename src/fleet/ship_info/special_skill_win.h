#pragma once

#include "app/contracts/fleet.h"
#include "app/window.h"

namespace pelundo {

/// Describes one skill. Show it with IncClass::showSpecialSkillWin.
class SpecialSkillWin final : public Window<SpecialSkillWin>, public ISpecialSkillWin {
 public:
  void initData(Ref<proto_baptize_info> skill) override;
  void initData(int skillId, const std::string& name, const std::string& info) override;

 private:
  void created() override;
};

}  // namespace pelundo
