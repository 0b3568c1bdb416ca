/*
 * Lists the player's map bookmarks and lets them be filtered by icon, visited, shared, edited and
 * deleted. Opening the window asks for the list, and requestData() turns the replies into rows. A
 * bookmark is identified throughout by its area, x and y, which lets a reply update a row instead
 * of doubling it. Edits and deletions are sent and drawn together, without waiting for the answer.
 * The edit box works on nowChooseItem, so showEditBox() has to run before sendEdit().
 */
#include "map/windows/position_list_win.h"

#include "app/names/map.h"
#include "app/names/social.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/chat.h"
#include "app/state/limits.h"
#include "app/tips.h"
#include "protocol/165_bookmarks.h"
#include "protocol/present.h"
#include "ui/input.h"

namespace pelundo {
namespace {

constexpr char kList[] = "positionBox/positionListBox/positionGridPanel/positionList";
constexpr char kEmptyTip[] = "positionBox/noPositionTipsLab";
constexpr char kFilterButton[] = "positionBox/typeList/typeBt";
constexpr char kIconButton[] = "editPositionBox/typeBt";
constexpr char kNameInput[] = "editPositionBox/nameInput";
// Buttons are numbered from 1 to this count in both button rows, which leaves 0 free to mean that
// no filter is chosen.
constexpr int kIconCount = 5;

std::string coordinatesOf(const proto_record_posi_info& bookmark) { return concat(bookmark.x, ",", bookmark.y); }

/// A record of only what identifies the bookmark.
Ref<proto_record_posi_info> keyOf(const proto_record_posi_info& bookmark) {
  // This is a new record, so sendEdit() can fill in a name and icon without touching the one the
  // row holds.
  return makeRef(proto_record_posi_info{.x = bookmark.x, .y = bookmark.y, .map_area_id = bookmark.map_area_id});
}

}  // namespace

void ItemPositionListWinPositionList::initData(Ref<proto_record_posi_info> bookmark) {
  dataVo = bookmark;
  setText("positionNameLab", bookmark->info);
  setText("positionNumLab", coordinatesOf(*bookmark));
  setSprite("positionIcon", concat("IconType_", bookmark->icon));
  onTap(node(), [this] { goMove(); });
  onTap("shareBt", [this] { doShare(); });
  onTap("editBt", [this] { PositionListWin::Instance->showEditBox(this); });
  onTap("delBt", [this] { doDel(); });
}

void ItemPositionListWinPositionList::goMove() {
  // A bookmark counts in grid cells, so it is scaled to a map position: x 12 becomes 12 times
  // MapGridWidth.
  IncClass::gotoMoveToMap(dataVo->map_area_id, dataVo->x * Common::MapGridWidth, dataVo->y * Common::MapGridHeight);
}

void ItemPositionListWinPositionList::doShare() {
  // The link is put in place before the chat window opens. Area 3, x 12 and y 40 give [3,12,40]
  // between the two markers.
  Common::chatInfo = concat("<ls>[", dataVo->map_area_id, ",", coordinatesOf(*dataVo), "]<le>");
  openWindow(WinName::ChatWin);
  Windows::close(WinName::PositionListWin);
}

void ItemPositionListWinPositionList::doDel() {
  // The row goes without waiting for the reply. If the server refuses, addEditBack() loads the
  // whole list again and the bookmark returns.
  Net::send(send_edit_record_posi{.record_posi_info = keyOf(*dataVo), .is_edit = true, .is_del = true});
  node().destroy();
}

void PositionListWin::created() {
  onClick("positionBox/closeBt", [this] { clickCloseWin(); });
  onClick("editPositionBox/closeBt", [this] { IncClass::closeMiniWin(get("editPositionBox/closeBt")); });
  onTap("editPositionBox/confirmBt", [this] { sendEdit(); });
  // Each icon has two buttons, one that filters the list and one in the edit box. The number is
  // captured by value, as the taps come after the loop.
  for (int icon = 1; icon <= kIconCount; ++icon) {
    onTap(concat(kFilterButton, icon), [this, icon] { chooseShowIcon(icon); });
    onTap(concat(kIconButton, icon), [this, icon] { chooseIcon(icon); });
  }
  initData();
}

void PositionListWin::initData() {
  get(kList)->destroyChildren();
  setActive("editPositionBox", false);
  Net::send(send_get_record_posi_list{});
}

void PositionListWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_record_posi_list& reply) { getPositionList(reply); },
      [this](const recv_edit_record_posi& reply) { addEditBack(reply); });
}

void PositionListWin::getPositionList(const recv_get_record_posi_list& reply) {
  // Bookmarks that the list holds absent are left out.
  const auto bookmarks = present(reply.posi_list);
  setActive(kEmptyTip, bookmarks.empty());
  for (const auto& bookmark : bookmarks) {
    // A bookmark that already has a row is drawn into it, so a repeated list adds no duplicates.
    const Handle<Row> row = findRow(*bookmark);
    (row ? row : addRow<Row>(get(kList)))->initData(bookmark);
  }
  // Rows just filled know nothing of the filter, so it is applied again. 0 is no icon button's
  // number and must not be used as a filter.
  if (nowChooseShowIcon != 0) chooseShowIcon(nowChooseShowIcon);
}

void PositionListWin::addEditBack(const recv_edit_record_posi& reply) {
  // A positive result is the refusal here. The reload then replaces whatever was drawn ahead of
  // the answer.
  if (reply.result > 0) {
    IncClass::tipResult(reply.result);
    return initData();
  }
  setActive(kEmptyTip, false);
  // An add answered without its bookmark has no row to add or edit.
  if (reply.is_edit || !reply.record_posi_info) return;
  // A new bookmark goes straight to the edit box, in its existing row if the place was already
  // listed.
  const Handle<Row> row = findRow(*reply.record_posi_info);
  showEditBox(row ? row : addRow<Row>(get(kList), reply.record_posi_info));
}

// All three values are compared, since the same x and y can occur in different areas. The handle
// is empty when no row matches.
Handle<PositionListWin::Row> PositionListWin::findRow(const proto_record_posi_info& bookmark) const {
  return rowsOf<Row>(get(kList)).find([&](const Handle<Row>& row) {
    const proto_record_posi_info& listed = *row->dataVo;
    return listed.map_area_id == bookmark.map_area_id && listed.x == bookmark.x && listed.y == bookmark.y;
  });
}

void PositionListWin::chooseShowIcon(int icon) {
  nowChooseShowIcon = icon;
  markIcon(kFilterButton, icon);
  // Rows of other icons are hidden, not removed, so findRow() still finds them.
  for (Row& row : rowsOf<Row>(get(kList))) row.setActive(row.dataVo->icon == icon);
}

void PositionListWin::chooseIcon(int icon) {
  nowChooseIcon = icon;
  markIcon(kIconButton, icon);
}

void PositionListWin::markIcon(std::string_view buttonPrefix, int icon) {
  // One mark at most is lit: an icon outside 1 to 5 turns them all off.
  for (int each = 1; each <= kIconCount; ++each) setActive(concat(buttonPrefix, each, "/chooseImg"), each == icon);
}

void PositionListWin::showEditBox(Handle<Row> row) {
  nowChooseItem = row;
  setActive("editPositionBox", true);
  // Starts from the bookmark's own icon, which drops a choice left over from an earlier edit.
  chooseIcon(row->dataVo->icon);
  get<Input>(kNameInput)->setText(row->dataVo->info);
  setText("editPositionBox/positionNumLab", coordinatesOf(*row->dataVo));
}

void PositionListWin::sendEdit() {
  if (!nowChooseItem) return;
  // The place comes from the row and cannot be edited; only the name and icon are taken from the
  // box.
  const auto bookmark = keyOf(*nowChooseItem->dataVo);
  bookmark->info = get<Input>(kNameInput)->text();
  bookmark->icon = nowChooseIcon;
  Net::send(send_edit_record_posi{.record_posi_info = bookmark, .is_edit = true});
  // The row takes over the very record that was sent, before the server has answered.
  nowChooseItem->initData(bookmark);
  setActive("editPositionBox", false);
}

}  // namespace pelundo
