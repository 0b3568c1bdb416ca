#pragma once

#include <array>
#include <deque>

#include "app/view.h"
#include "protocol/proto_pay_info.h"

namespace pelundo {

struct recv_get_month_list;
struct recv_receive_month_goods;

/// The month cards: up to four, one a button, and the chosen one's goods, days left and buttons.
class MonthBox final : public View {
 public:
  static constexpr int kButtons = 4;

  void prepare();
  void draw(const recv_get_month_list& reply);
  void clickMonthButton(int button);
  /// Today's goods of the card picked were taken: its pick button says so at once. A refusal is tipped.
  void picked(const recv_receive_month_goods& reply);

  /// The card shown, absent before the first list.
  Ref<proto_pay_info> dataVo;

 private:
  void initData(const Ref<proto_pay_info>& card);

  /// The card of each type button; absent where the list has fewer.
  std::array<Ref<proto_pay_info>, kButtons> payInfos;
  /// The cards whose goods were asked for, in the order asked, until their answers come: the server answers in that
  /// order, and an answer does not name its card.
  std::deque<Ref<proto_pay_info>> picking;
};

}  // namespace pelundo
