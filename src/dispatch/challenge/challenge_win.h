#pragma once

#include "app/window.h"

namespace pelundo {

struct proto_hero_info;
struct recv_get_hero_famous_list;

/// One famous captain, and what his friendliness allows: nothing yet, a challenge or a gift, or recruiting him.
class ItemChallengeWinChallengeList final : public View {
 public:
  void initData(const Ref<proto_hero_info>& captain);
  /// Shows a newer record. The name, portrait, qualities, ship type and `isHave` stay.
  void refresh(const Ref<proto_hero_info>& captain);

  int id = 0;
  bool isHave = false;
  Ref<proto_hero_info> dataVo;
};

/// The famous captains whom the player can win over.
class ChallengeWin final : public Window<ChallengeWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override { closesAtOnce = true; }
  void started() override;
  void closing() override;
  void clickCloseWin() override;
  void showList(const recv_get_hero_famous_list& reply);
  void showAttempts(int allowed);
  void markRecruited(int heroId);
  Handle<ItemChallengeWinChallengeList> rowOf(int heroId) const;

  int nowAtkNum = 0;
  int maxAtkNum = 0;
  int buyChallengeNeedMoney = 0;
  List<Handle<ItemChallengeWinChallengeList>> allHeroVos;
};

}  // namespace pelundo
