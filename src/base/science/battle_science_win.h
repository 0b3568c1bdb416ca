/*
 * Declares the battle research window and the view of one node. The window keeps its nodes as
 * handles and counts the points, and a tapped node reports back through the window's Instance.
 */
#pragma once

#include "app/window.h"
#include "protocol/111_research.h"

namespace pelundo {

/// One research of the tree.
class ItemBattleScienceList final : public View {
 public:
  void initData(Ref<proto_science_info> science);
  void showLock(bool isLocked);
  std::string picture() const;

  Ref<proto_science_info> dataVo;
  // Set by showLock, which also redraws the sprite; changing the flag alone would leave the old
  // picture.
  bool isLock = false;
};

/// The tree of battle researches, in which each level costs one point.
class BattleScienceWin final : public Window<BattleScienceWin> {
 public:
  void showScienceUpBox(ItemBattleScienceList& item);

 private:
  using Item = Handle<ItemBattleScienceList>;

  void started() override;
  void requestData(const ServerData& frame) override;

  void showTree(const recv_science_science_list& reply);
  void takeRaise(const recv_science_ref& push);
  Item fillNode(const Ref<proto_science_info>& science);
  Item itemOf(int scienceId) const;
  void redraw();
  void checkIsLock();
  void loadLine();
  void showLine(const Item& item, int otherId, const Node& other, bool isLit);

  void raiseChosen();
  void showOverview();
  void takeReset(const recv_reset_science& reply);
  int freePoints() const { return allSp - nowUseSp; }

  Handle<Node> movePanel;
  Handle<View> scienceUpBox;
  List<Item> scienceList;
  // Empty until a research is first tapped, so the methods that read it test it.
  Item nowScienceItem;
  int allSp = 0;
  int nowUseSp = 0;
};

}  // namespace pelundo
