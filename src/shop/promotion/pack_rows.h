#pragma once

// The rows of the shop of real-money offers: one class for each kind of offer, each with the template of its name.

#include <utility>

#include "app/goods.h"
#include "app/view.h"
#include "protocol/proto_pay_info.h"

namespace pelundo {

struct proto_goods_info;
struct proto_baptize_info;

/// What every pack row shares: its entry, its name, its price and its buy button.
class PackRow : public View {
 public:
  void initData(Ref<proto_pay_info> entry);

  Ref<proto_pay_info> dataVo;

 protected:
  void onCreate() override;
  /// The captain and limited rows start from an empty "goodsList".
  virtual bool emptiesGoods() const { return true; }
  /// Runs before the goods are walked.
  virtual void prepare() {}
  /// Shows goods that the class draws in its own widgets, and says so; the others become icons in "goodsList".
  virtual bool showsItself(const Ref<proto_goods_info>&) { return false; }
  virtual void onIcon(Handle<Node>) {}
  /// The rest of the class, once the goods are drawn.
  virtual void fill() {}
  /// Limited offers buy with their tool; the others with none.
  virtual int toolId() const { return 0; }

 private:
  void gotoBuy();
};

/// A tier of gems: how many, the bonus, and whether the first top-up doubles it.
class ItemPromotionWinPayMoneyList final : public View {
 public:
  void initData(Ref<proto_pay_info> entry);

  Ref<proto_pay_info> dataVo;
};

/// A ship and what comes with it: its picture, kind, skills and fly-by.
class ItemPromotionWinPromotionBox1 : public PackRow {
 public:
  Ref<proto_goods_info> rigVo;
  Ref<Goods> rigGoodsVo;
  Ref<Goods> heroGoodsVo;

 protected:
  void onCreate() override;
  bool emptiesGoods() const override { return false; }
  bool showsItself(const Ref<proto_goods_info>& goods) override;
  void fill() override;
  /// The first-payment row has neither the description nor the gold mark.
  virtual bool hasShipInfo() const { return true; }

 private:
  void showEquipSkill();
  void showPassiveSkills();
  void showSkillInfo(Node& icon);
  void openShipInfoWin();
  void showVideoBox();

  int equipSkillId = 0;
  /// The passive skills on the first and the second skill icon, which they open.
  std::pair<Ref<proto_baptize_info>, Ref<proto_baptize_info>> passiveSkills;
};

/// The ship pack that only a first top-up buys.
class ItemPromotionWinPromotionBox1_0 final : public ItemPromotionWinPromotionBox1 {
 protected:
  bool hasShipInfo() const override { return false; }
};

/// A captain and their values.
class ItemPromotionWinPromotionBox2 final : public PackRow {
 protected:
  void onCreate() override;
  bool showsItself(const Ref<proto_goods_info>& goods) override;
};

/// A limited-time offer, with the time its list has left.
class LimitedPackRow : public PackRow {
 protected:
  int toolId() const override;
  void fill() override;
  void timer();
};

class ItemPromotionWinPromotionBox4_3 final : public LimitedPackRow {};
class ItemPromotionWinPromotionBox4_4 final : public LimitedPackRow {};
class ItemPromotionWinPromotionBox4_5 final : public LimitedPackRow {};

/// Gems and goods: the gems show as a number of their own.
class ItemPromotionWinPromotionBox4_6 final : public LimitedPackRow {
 protected:
  void prepare() override;
  bool showsItself(const Ref<proto_goods_info>& goods) override;
};

/// Shows its goods in turn, the best first.
class ItemPromotionWinPromotionBox4_2 final : public LimitedPackRow {
 public:
  List<Handle<Node>> itemGoodsVos;
  int index = 0;

 protected:
  void prepare() override;
  void onIcon(Handle<Node> icon) override;
  void fill() override;

 private:
  void showTimer();
};

/// A core device: its shard, and what the core does at its first and its last level.
class ItemPromotionWinPromotionBox4_1 final : public LimitedPackRow {
 protected:
  bool showsItself(const Ref<proto_goods_info>& goods) override;

 private:
  void showCoreLevels(const Ref<proto_goods_info>& core);
};

}  // namespace pelundo
