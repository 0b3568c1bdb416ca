#pragma once

#include "app/view.h"
#include "app/window.h"

namespace pelundo {

struct proto_ancient_member_info;
struct recv_get_ancient_guild_info;

/// A member of the guild in the relic: post, power share, score, and where the member's fleet is, which the
/// position button shows on the map.
class ItemAncientRelicGuildWinMemberList final : public View {
 public:
  void initData(Ref<proto_ancient_member_info> member);
  void gotoMap();

  Ref<proto_ancient_member_info> dataVo;
};

/// The player's guild in the running relic event: its badge and name, the power points shared out and left, the
/// platforms it holds, and every member.
class AncientRelicGuildWin final : public Window<AncientRelicGuildWin> {
 public:
  AncientRelicGuildWin() { isCreatedAtMapSizeOne = true; }

  void requestData(const ServerData& frame) override;
  /// The overview, which the HUD hands on from the relic's replies.
  void getMemberInfo(const recv_get_ancient_guild_info& reply);

 private:
  void started() override;
};

}  // namespace pelundo
