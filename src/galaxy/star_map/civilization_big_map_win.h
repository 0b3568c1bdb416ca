#pragma once

#include "app/window.h"

namespace pelundo {

/// The whole galaxy: one node for each civilization and, for the open ones, for each language region. It marks the
/// player's home and switches the star map to a region of the player's own civilization.
class CivilizationBigMapWin final : public Window<CivilizationBigMapWin> {
 private:
  void started() override;
  void openMap(const Node& server);
};

/// The civilization of an overview node: the digit after "server".
int serverLevel(std::string_view nodeName);
/// The region of an overview node: what follows its first "_".
std::string serverCode(std::string_view nodeName);

}  // namespace pelundo
