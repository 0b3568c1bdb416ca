#pragma once

#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "harness/fake_features.h"
#include "hud/feature.h"
#include "hud/sys_win.h"
#include "protocol/131_hud.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"

namespace pelundo {

/// A player in the home area, with the HUD open and its entry requests forgotten.
struct HudTest : HelperTest {
  using Ids = std::vector<MessageId>;

  void SetUp() override {
    registerHud();
    HelperTest::SetUp();
    Common::mapAreaId = kHomeAreaId;
    Common::battleTypeClient = 0;
    Common::isInitSysWin = true;
    open<SysWin>();
    entryRequests = takeSentIds();
  }

  static SysWin& hud() { return *SysWin::Instance; }
  static proto_user_info& player() { return *Common::userVo; }

  /// The first control of this name, wherever it lies in the HUD.
  static Handle<Node> control(std::string_view name, const Node& parent = hud().node()) {
    for (const Handle<Node>& child : parent.children()) {
      if (child->name() == name) return child;
      if (const auto below = control(name, *child)) return below;
    }
    return nullptr;
  }

  /// How many requests of this class were sent since the last look at any.
  template <class Request>
  int countSent() {
    return static_cast<int>(std::ranges::count(takeSentIds(), Request::kId));
  }

  Ids entryRequests;
};

}  // namespace pelundo
