/*
 * Calls the register function of one feature after another, registerApp first. The constructor of
 * Client runs the list before startApp, so a feature that is to be part of the client needs its
 * header and its call here.
 */
#include "main/features.h"

#include "app/feature.h"
#include "base/feature.h"
#include "battle/feature.h"
#include "campwar/feature.h"
#include "dispatch/feature.h"
#include "fleet/feature.h"
#include "galaxy/feature.h"
#include "guild/feature.h"
#include "hud/feature.h"
#include "login/feature.h"
#include "map/feature.h"
#include "modes/feature.h"
#include "quests/feature.h"
#include "shop/feature.h"
#include "social/feature.h"

namespace pelundo {

void registerFeatures() {
  registerApp();
  registerHud();
  registerLogin();
  registerFleet();
  registerBattle();
  registerMap();
  registerBase();
  registerDispatch();
  registerGalaxy();
  registerShop();
  registerSocial();
  registerGuild();
  registerCampWar();
  registerModes();
  registerQuests();
}

}  // namespace pelundo
