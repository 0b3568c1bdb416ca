#pragma once

// What the windows about one map object share.

#include <string>

#include "map/map_objects.h"

namespace pelundo {

class Sprite;

/// The picture that stands for any fleet.
inline constexpr char kFleetPicture[] = "shipTeam3_1";

/// The object that a window was opened for: the selected widget's, else Common::nowMapVo. It may be absent.
Ref<proto_map_info> chosenObject();

/// Asks the server for its report on the object.
void probe(const proto_map_info& object);

/// Tells the dispatch window where the object is, whose it is and what to call it.
void aimDispatchAt(const proto_map_info& object, const std::string& name);
void openAttackDispatch();

/// Shows a picture at its own size, or shrunk into a square of this side.
void showFitted(Sprite& sprite, std::string_view picture, float side);

}  // namespace pelundo
