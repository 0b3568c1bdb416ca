#pragma once

#include <string>

#include "support/ref.h"

namespace pelundo {

class View;
struct proto_map_info;
struct recv_get_map_event_info;

/// What the two windows of a map object's task share. Each keeps the object that it opened for, since another may be
/// touched on the map meanwhile.
namespace MapEvent {

/// The object that the player touched on the map, as `Common::nowMapVo` holds it; absent when there is none.
Ref<proto_map_info> takeObject();
/// Whether a reply tells the task of this object, and not of another that a second window asked about.
bool isAbout(const recv_get_map_event_info& reply, const Ref<proto_map_info>& object);
/// Enabled unless the player is already attacking an object that is not yet open to everyone again.
void showAttackButton(View& window, const proto_map_info& object);
/// "x,y" of a place in map units, as the player reads it, underlined.
std::string shownPlace(int x, int y);
/// Hands the object to the dispatch window as the target of a fight of `battleType`, which asks for `need`.
void setDispatchTarget(const Ref<proto_map_info>& object, int battleType, int need);
/// To the object on the map, closing the nearby list.
void gotoObject(const proto_map_info& object);
/// Forgets the object, as the window that showed it goes.
void forgetObject();

}  // namespace MapEvent
}  // namespace pelundo
