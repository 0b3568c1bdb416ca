#pragma once

#include <string>

#include "support/ref.h"

namespace pelundo {

class View;
struct proto_map_info;

/// What the two windows of a map object's task share. The object is `Common::nowMapVo`.
namespace MapEvent {

/// Takes the object that the player touched on the map, when there is one; false when there is no object at all.
bool takeObject();
/// Enabled unless the player is already attacking an object that is not yet open to everyone again.
void showAttackButton(View& window);
/// "x,y" of a place in map units, as the player reads it, underlined.
std::string shownPlace(int x, int y);
/// Hands the object to the dispatch window as the target of a fight of `battleType`, which asks for `need`.
void setDispatchTarget(const proto_map_info& object, int battleType, int need);
/// To the object on the map, closing the nearby list.
void gotoObject();
/// Forgets the object, as the window that showed it goes.
void forgetObject();

}  // namespace MapEvent
}  // namespace pelundo
