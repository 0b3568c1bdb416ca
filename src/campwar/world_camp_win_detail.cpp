// The camp detail of the camp window: a camp's emblem, its fame along the bar and its standing, and the tabs of what
// its space holds.

#include <cstdint>

#include "app/amounts.h"
#include "app/state/player.h"
#include "campwar/world_camp_win.h"
#include "config/texts.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_world_camp_info.h"
#include "support/numbers.h"
#include "support/strings.h"
#include "tables/world_camp_status_config.h"
#include "texts/campwar/world_camp_win.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kResTabs = "campInfoBox/campResBox/btList";
constexpr std::string_view kOwnCampButton = "infoBt";

}  // namespace

void WorldCampWin::bindDetail() {
  bindBoxHelp("campInfoBox/helpBt");
  bool isFirst = true;
  // The first tab is drawn while the tabs are bound, so the resource panel already has content
  // when the box is first opened.
  for (const auto& tab : get(kResTabs)->children()) {
    Handle<Node> handle(*tab);
    onClick(*tab, [this, handle] { showResInfo(*handle); });
    if (isFirst) showResInfo(*tab);
    isFirst = false;
  }
}

void WorldCampWin::clickChooseCamp(std::string_view buttonName) {
  // Before the camp list has come there is nothing to show, and the tap is ignored.
  if (worldCampVos.empty()) return;
  // The number is what follows "chooseBt": "chooseBt2" gives camp 2.
  const int campId = buttonName == kOwnCampButton ? Common::userVo->world_camp_id
                                                  : parseInt(buttonName.substr(std::string_view("chooseBt").size()));
  // May be empty for a camp missing from the list. The emblem and name below come from the config
  // table and are drawn all the same.
  nowCampInfoVo = campEntry(campId);
  setActive("campInfoBox", true);

  const auto config = world_camp_config::GetObj(campId);
  setSprite("campInfoBox/campLogoImg", config->CampBigImg);
  setText("campInfoBox/campLogoImg/campNameLab", config->Name());

  setText("campInfoBox/fameMaxLab", IncClass::showGrouped(maxFameNum));
  auto fame = get<Label>("campInfoBox/fameBarImg/numLab");
  if (!nowCampInfoVo) {
    // A camp that the server left out has no fame to place, nor a standing.
    fame->setText("-");
    fame->node().setX(0);
    setFill("campInfoBox/fameBarImg/fillImg", 0);
    setText("campInfoBox/farmInfoLab", "-");
    return;
  }
  const int goodNum = nowCampInfoVo->good_num;
  fame->setText(IncClass::showGrouped(goodNum));
  // A fame of 2500 puts the label at 2500 * 700 / 10000 = 175, where the fill reaches 0.25. The
  // product is taken in 64 bits, because it leaves the 32-bit range once fame passes about three
  // million.
  fame->node().setX(static_cast<float>(static_cast<std::int64_t>(goodNum) * kFameBarLength / maxFameNum));
  setFill("campInfoBox/fameBarImg/fillImg", static_cast<float>(goodNum) / maxFameNum);

  // Both bounds belong to a row's range, and the first match wins. The table writes a line break
  // as a backslash and an n, which is turned into a real one here.
  const auto status = world_camp_status_config::findFirst(
      [&](const auto& row) { return row.World_Camp_Id == campId && row.MinNum <= goodNum && goodNum <= row.MaxNum; });
  if (status) setText("campInfoBox/farmInfoLab", replaceAll(status->Info(), "\\n", "\n"));
}

void WorldCampWin::showResInfo(Node& tab) {
  // The tab's name after its first two characters is a number that serves both as the text id and
  // as the end of the picture's name.
  const int textId = parseInt(std::string_view(tab.name()).substr(2));
  // All tabs are switched off before the chosen one goes on, so just one stays lit.
  for (const auto& each : get(kResTabs)->children()) setOn(concat(kResTabs, "/", each->name()), false);
  setOn(concat(kResTabs, "/", tab.name()), true);
  setText("campInfoBox/campResBox/titleNameLab", Inter(text::CampResTitle, tab.get<Label>("btLab")->text()));
  get<ScrollView>("campInfoBox/campResBox/infoListBox/infoListGridBox")->scrollToStart();
  setText("campInfoBox/campResBox/infoListBox/infoListGridBox/infoLab", Inter(textId));
  setSprite("campInfoBox/campResBox/resImg", concat("WorldCampWinMapRes_", textId));
}

}  // namespace pelundo
