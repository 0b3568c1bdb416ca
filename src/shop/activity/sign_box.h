#pragma once

#include <array>

#include "app/view.h"
#include "protocol/proto_rec_info.h"

namespace pelundo {

struct recv_rec_lib_get_activity_rec_info;

/// The log-in week: today's gift is taken for free, a missed earlier day made up for the gems the server names.
class SignBox final : public View {
 public:
  static constexpr int kDays = 7;

  /// Binds the seven day slots, once for the window.
  void prepare();
  void draw(const recv_rec_lib_get_activity_rec_info& reply);
  void pickSignReward(int day);

  int _nowWeekDay = 0;
  int _signNeedMoney = 0;

 private:
  void confirmSign(int day);
  /// A day before today that was not taken; day 0 never is one.
  bool isMissed(const proto_rec_info& record) const;

  std::array<Ref<proto_rec_info>, kDays> signVo;
};

}  // namespace pelundo
