/*
 * Sets up the galaxy overview by reading each node's name, which carries the civilization and,
 * after an underscore, the region. Only a tap on a node of the player's own civilization moves the
 * star map and closes this window; other taps end in a tip.
 */
#include "galaxy/star_map/civilization_big_map_win.h"

#include "app/sound.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/tips.h"
#include "galaxy/star_map/civilization_map_win.h"
#include "texts/login/login.h"

namespace pelundo {
namespace {

constexpr std::size_t kLevelAt = 6;
constexpr std::string_view kFarGalaxies[] = {"server2", "server3"};

bool isFarGalaxy(std::string_view name) { return std::ranges::find(kFarGalaxies, name) != std::end(kFarGalaxies); }

}  // namespace

// Reads a single digit: "server2" gives 2 and "server1_ab" gives 1. A name that ends before the
// digit gives -1.
int serverLevel(std::string_view nodeName) { return nodeName.size() > kLevelAt ? nodeName[kLevelAt] - '0' : -1; }

// "server1_ab" gives "ab"; a name without an underscore gives an empty region.
std::string serverCode(std::string_view nodeName) {
  const std::size_t mark = nodeName.find('_');
  return mark == std::string_view::npos ? "" : std::string(nodeName.substr(mark + 1));
}

void CivilizationBigMapWin::started() {
  for (const Handle<Node>& server : get("serverBox/movePanel/serverListBox")->children()) {
    const std::string& name = server->name();
    if (name.find("server") == std::string::npos) continue;
    const bool isOwnLevel = serverLevel(name) == Common::civilizationLv;
    // Handled before the region test, because these names carry no region to compare. They stay
    // visible, but a tap only brings the tip.
    if (isFarGalaxy(name)) {
      onClick(*server, [] {
        playButtonSound();
        IncClass::tipWin(text::NothingHeardYet);
      });
      server->get("homeImg")->setActive(isOwnLevel);
      continue;
    }
    const bool isOwnRegion = serverCode(name) == Common::areaCode;
    server->setActive(isOwnRegion);
    server->get("homeImg")->setActive(isOwnRegion && isOwnLevel);
    const Handle<Node> node = server;
    onClick(*server, [this, node] { openMap(*node); });
  }
}

void CivilizationBigMapWin::openMap(const Node& server) {
  playButtonSound();
  if (serverLevel(server.name()) != Common::civilizationLv) return IncClass::tipWin(text::NothingHeardYet);
  if (CivilizationMapWin::Instance) CivilizationMapWin::Instance->openMap(serverCode(server.name()));
  closeWin();
}

}  // namespace pelundo
