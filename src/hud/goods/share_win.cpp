/*
 * Binds the share buttons, asks the server for the share count and gifts, and fills one GiftBox
 * for each gift. Claiming sends a request, and a successful reply asks for the whole list again,
 * so the boxes are drawn from the server's state and not from a local count.
 */
#include "hud/goods/share_win.h"

#include "app/constants/goods.h"
#include "app/contracts/login.h"
#include "app/item_goods.h"
#include "app/openers.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/window.h"
#include "protocol/184_share.h"
#include "protocol/present.h"

namespace pelundo {
namespace {

constexpr int kChannels = 4;
// The layout's boxes are named giftBox1 to giftBox9; gifts past the ninth are not shown.
constexpr int kGiftBoxes = 9;

/// The phone's host decides what each channel is, and only the server counts a share.
void doShare(int channel) {
  // Without a platform service the tap does nothing.
  if (auto* platform = service<IPlatformAccount>()) {
    platform->shareUrl(toText(channel), Common::ShareUrl.url(Common::userId), Common::shareInfo);
  }
}

/// The gift for one number of shares.
class GiftBox final : public View {
 public:
  void initData(const proto_share_info& gift, int shares, int previousNeed) {
    setActive(true);
    const auto rewards = present(gift.goods_list);
    if (!rewards.empty()) showReward(rewards.front());
    setActive("getImg", gift.is_receive);
    setActive("getBt", !gift.is_receive && shares >= gift.need_num);
    setText("needNumLab", gift.need_num);
    // The bar stays empty until the previous gift's number is passed. With gifts at 5 and 10, 4
    // shares fill the first bar to 4/5 and leave the second at 0, while 7 shares fill the second
    // to 7/10.
    setFill("progressBar", shares > previousNeed ? ratio(shares, gift.need_num) : 0);
    onTap("getBt", [this, need = gift.need_num] { getReward(need); });
  }

 private:
  // A captain is drawn as a portrait with its own tap for the details; other goods go through the
  // ItemGoods component.
  void showReward(const Ref<proto_goods_info>& reward) {
    const auto goods = IncClass::getGoodsVo(reward);
    const bool isCaptain = goods->goodsSortId == GoodsSort::Hero;
    setText("nameLab", goods->name);
    setActive("heroImg", isCaptain);
    setActive("itemGoods", !isCaptain);
    if (!isCaptain) return get("itemGoods")->ensure<ItemGoods>()->initData(goods);
    setSprite("heroImg", goods->icon);
    onTap("heroImg", [goods] { IncClass::showItemInfo(goods, false); });
  }

  void getReward(int need) {
    Net::send(send_receive_share_goods{.need_num = need});
    // Hidden at once, so that a second tap cannot send the same claim again before the reply.
    setActive("getBt", false);
  }
};

}  // namespace

void ShareWin::started() {
  for (int channel = 1; channel <= kChannels; ++channel) {
    onTap(concat("AnchorBottomRight/shareBt", channel), [channel] { doShare(channel); });
  }
  Net::send(send_get_share_info{});
}

void ShareWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_share_info& reply) { getGoodsList(reply); },
      [](const recv_receive_share_goods& reply) {
        if (IncClass::getBackResult(reply.result)) Net::send(send_get_share_info{});
      });
}

void ShareWin::getGoodsList(const recv_get_share_info& reply) {
  setText("AnchorBottomLeft/infoBox/haveNumLab", reply.now_num);
  // Gifts and goods that the lists hold absent are left out.
  auto shareVos = present(reply.share_list);
  // The order matters twice: it assigns gifts to boxes, and it makes the element before each gift
  // the previous threshold for its bar.
  shareVos.sortBy([](const auto& gift) { return gift->need_num; });
  for (int index = 0; index < std::min(shareVos.size(), kGiftBoxes); ++index) {
    const int previousNeed = index > 0 ? shareVos[index - 1]->need_num : 0;
    const auto box = get(concat("AnchorCenter/giftBox", index + 1))->ensure<GiftBox>();
    box->initData(*shareVos[index], reply.now_num, previousNeed);
  }
}

}  // namespace pelundo
