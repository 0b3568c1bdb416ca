/*
 * Both read one label through takeText, which removes the window and gives an empty string without
 * one.
 */
#include "harness/fake_features.h"

#include "app/names/app.h"

namespace pelundo {

std::string HelperTest::takeTip() { return takeText(WinName::WordTipWin, "AnchorTop/tipInfo"); }
std::string HelperTest::takeModalTip() { return takeText(WinName::TipWin, "infoListBox/infoListGridBox/tipInfo"); }

}  // namespace pelundo
