/*
 * Shows a message until the button, the Enter key or a tap on a closing link in the text ends it.
 */
#include "app/dialogs/tip_win.h"

#include "engine/input_router.h"
#include "engine/stage.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kTextPath = "infoListBox/infoListGridBox/tipInfo";
constexpr int kClosingLinkKind = 1;

/// Such a link reads "1|<16-bit number>|<64-bit number>".
bool isClosingLink(std::string_view link) {
  // The size check comes first because the fields are then read by index. "1|7|900" closes the
  // window, "2|7|900" and "1|7" do not, and fields after the third are ignored.
  const List<std::string> fields = split(link, '|');
  return fields.size() >= 3 && tryParse<int>(fields[0]) == kClosingLinkKind && tryParse<std::int16_t>(fields[1]) &&
         tryParse<std::int64_t>(fields[2]);
}

}  // namespace

void TipWin::created() {
  onClick("confirmBt", [this] { clickCloseWin(); });
  onTap(kTextPath, [this] { followLink(); });
}

void TipWin::onUpdate() {
  if (stage().input().keyWentDown(platform::Key::Enter)) closeWin();
}

void TipWin::show(const std::string& text) { setText(kTextPath, text); }

void TipWin::followLink() {
  if (isClosingLink(get<Label>(kTextPath)->linkUnderPointer())) closeWin();
}

}  // namespace pelundo
