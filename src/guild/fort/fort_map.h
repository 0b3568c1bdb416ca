#pragma once

#include "app/base_ui.h"
#include "app/contracts/shared.h"
#include "guild/fort/fort_position.h"
#include "support/numbers.h"

namespace pelundo {

class Sprite;
struct proto_guild_rank_info;

/// What the two fort battle windows share: the positions and their front lines, the front rule that decides which
/// positions the player's guild may attack, the schedule with its end countdown, the click on a position, the team
/// count, the chat line and the repair marker. The windows give the differences: their requests, ids and look.
class FortMap : public BaseUI, public IChatLine, public IRepairMarker {
 public:
  /// Seconds between two asks for the fort list before the battle begins.
  static constexpr float kRequestAgainSeconds = 8;

  void showChatLine(const std::string& text) override;
  void showRepairMarker(bool isShown) override;

  /// The click on a position: members, the holder's box, a tip, the dispatch window or the running battle.
  void showInfo(FortPosition& row);
  /// The holder's box of a position, with its ships and rewards.
  virtual void showEnemyBox(FortPosition& row) = 0;
  /// Dispatch to `nowBaseItem`.
  virtual void openWarWin() = 0;

  bool isOpen = false;
  int timeNum = 0;
  int maxShipNum = 0;
  List<Handle<FortPosition>> itemList;
  List<Handle<Sprite>> lineList;
  Handle<FortPosition> nowBaseItem;

 protected:
  using BaseUI::BaseUI;

  /// The rows of every child of the positions container, in child order.
  template <class Row>
  void setUpPositions(Node& container, int idBase);
  /// The schedule of a fort list; before the begin the list is asked for again, once.
  void showSchedule(int beginTime, int endTime, const std::string& beforeBegin);
  void showTeams(int maxNum, int nowNum);
  /// The front rule: a position with fronts may be attacked once the player's guild holds one of them.
  void setPositionIsEnable();
  Handle<FortPosition> rowOf(int fortId) const;
  /// Gives each record to the row of its id; records without a row change nothing.
  void updateRows(const List<Ref<proto_battle_fort_info>>& forts);
  /// The tip of an attack, on the position for a second.
  void showAttackTip(FortPosition& row, bool isOwnAttack);
  void playLeavingMusic();
  /// A place in the honour ranks as the buttons beside the ranks show it, "#4", so that it reads as no count.
  static std::string rankText(int rank);
  /// The player's own place, "-" without the player's own entry.
  static std::string ownRankText(const List<Ref<proto_guild_rank_info>>& ranks);
  static Ref<proto_guild_rank_info> ownEntry(const List<Ref<proto_guild_rank_info>>& ranks);

  virtual void requestList() = 0;
  virtual void sendMembers(const FortPosition& row) = 0;
  virtual int battleType() const = 0;
  virtual bool isMine(const FortPosition& row) const = 0;
  virtual std::string_view litLine() const = 0;
  virtual std::string_view darkLine() const = 0;
  virtual void showGuildMoney() = 0;

  /// The anchor that holds the schedule labels.
  std::string scheduleAnchor;
  std::string moneyAnchor;

 private:
  void countDown();
  void goBattle(const FortPosition& row);
  void lightLinesBetween(int oneId, int otherId);
};

template <class Row>
void FortMap::setUpPositions(Node& container, int idBase) {
  for (const Handle<Node>& child : container.children()) {
    std::string name = child->name();
    if (!name.starts_with("position")) continue;
    const Handle<Row> row = child->ensure<Row>();
    row->reset(idBase + parseInt(name.substr(std::string_view("position").size())));
    const Handle<FortPosition> position = row;
    onTap(*child, [this, position] {
      if (position) showInfo(*position);
    });
    itemList.push_back(row);
  }
}

}  // namespace pelundo
