/*
 * Lists the portraits that the server sends and lets the player pick one. `started` asks for the
 * list, `getHeadList` builds a row for each portrait, and `chooseHead` moves the selection and
 * fills the detail panel. `nowHeadItem` ties these together: it is the row chosen last, and
 * `sendChangeHead` sends its id.
 */
#include "hud/settings/change_user_head_win.h"

#include "app/rows.h"
#include "app/state/player.h"
#include "protocol/166_portrait.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "tables/build_sort_config.h"
#include "tables/user_head_pic_config.h"
#include "tables/user_head_type_config.h"
#include "texts/app/rules.h"
#include "texts/hud/settings.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr Color kLockedTint = Color::rgb(0x424242);

// A condition is met once its count reaches the maximum, so exactly 10 of 10 counts as met.
std::string_view stateSprite(const proto_user_pic_type_info& condition) {
  return condition.now_num >= condition.max_num ? "LockState1" : "LockState0";
}

// The count is capped at the maximum: 12 of 10 reads "10/10". A condition of an unlisted type
// gives an empty line instead of failing.
std::string describe(const proto_user_pic_type_info& condition) {
  const std::string progress = concat(std::min(condition.now_num, condition.max_num), "/", condition.max_num);
  switch (condition.type_id) {
    case user_head_type_config_lib::Hero: return Inter(text::PortraitNeedsCaptain);
    case user_head_type_config_lib::HeroLv: return Inter(text::PortraitNeedsCaptainLevel, progress);
    case user_head_type_config_lib::RigId: return Inter(text::PortraitNeedsShip);
    case user_head_type_config_lib::RigRank: return Inter(text::PortraitNeedsShipRank, progress);
    case user_head_type_config_lib::BuildLv:
      return Inter(text::NeedsBuildingLevel, build_sort_config::GetObj(condition.tool_id)->Name(), progress);
    default: return "";
  }
}

/// The small mark of one condition, on a portrait of the list.
class ItemChangeUserHeadWinLockState final : public View {
 public:
  void initData(Ref<proto_user_pic_type_info> condition) { setSprite("", stateSprite(*condition)); }
};

/// One condition of the chosen portrait, in words.
class ItemChangeUserHeadWinLockStateInfo final : public View {
 public:
  void initData(Ref<proto_user_pic_type_info> condition) {
    setSprite("stateImg", stateSprite(*condition));
    setText("lockInfoLab", describe(*condition));
  }
};

}  // namespace

/// One portrait of the list.
class ItemChangeUserHeadWinHeadList final : public View {
 public:
  void initData(Ref<proto_user_pic_info> portrait) {
    dataVo = portrait;
    setSprite("", picture());
    if (!dataVo->is_open_lock) get<Sprite>()->setColor(kLockedTint);
    // Both marks start on the portrait in use. Later `chooseHead` moves only `chooseImg`, so
    // `useImg` goes on showing which one the player has now.
    setActive("chooseImg", isInUse());
    setActive("useImg", isInUse());
    setActive("newTip", dataVo->is_new);
    fillRows<ItemChangeUserHeadWinLockState>(get("lockStateList"), present(dataVo->type_list));
  }

  std::string picture() const { return toText(user_head_pic_config::GetObj(dataVo->user_hero_pic_id)->HeadPic); }
  // The player's data holds a picture and not a portrait id, so the pictures are compared, both as
  // text.
  bool isInUse() const { return picture() == toText(Common::userVo->user_pic); }

  Ref<proto_user_pic_info> dataVo;
};

void ChangeUserHeadWin::started() {
  onTap("confirmBt", [this] { sendChangeHead(); });
  Net::send(send_get_user_pic{});
}

void ChangeUserHeadWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_user_pic& reply) { getHeadList(reply); });
}

void ChangeUserHeadWin::getHeadList(const recv_get_user_pic& reply) {
  const auto headList = get("headListBox/headListGridBox/headList");
  // Portraits that the list holds absent are left out.
  for (const auto& row : fillRows<ItemChangeUserHeadWinHeadList>(headList, present(reply.user_head_pic_list))) {
    onTap(row->node(), [this, row] { chooseHead(row); });
    // Choosing the portrait in use fills the detail panel without a tap. If no row matches,
    // nothing is chosen until the player taps one.
    if (row->isInUse()) chooseHead(row);
  }
}

void ChangeUserHeadWin::chooseHead(Handle<ItemChangeUserHeadWinHeadList> row) {
  // On the first choice there is no earlier row to unmark.
  if (nowHeadItem) nowHeadItem->setActive("chooseImg", false);
  nowHeadItem = row;
  row->setActive("chooseImg", true);
  setActive("showHeadImg", true);
  setSprite("showHeadImg", row->picture());
  // Only an unlocked portrait can be confirmed; a locked one shows the label in place of the
  // button.
  setActive("confirmBt", row->dataVo->is_open_lock);
  setActive("lockedLab", !row->dataVo->is_open_lock);
  const auto states = present(row->dataVo->type_list);
  // Free means unlocked with no conditions at all. An unlocked portrait that had conditions shows
  // them as met instead.
  setActive("freeLab", row->dataVo->is_open_lock && states.empty());
  fillRows<ItemChangeUserHeadWinLockStateInfo>(get("lockStateInfoList"), states);
}

// Does nothing while no portrait is chosen. The window closes right after sending, without waiting
// for the answer.
void ChangeUserHeadWin::sendChangeHead() {
  if (!nowHeadItem) return;
  Net::send(send_update_user_pic{.head_pic_id = nowHeadItem->dataVo->user_hero_pic_id});
  closeWin();
}

}  // namespace pelundo
