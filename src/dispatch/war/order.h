#pragma once

// The rules of an order that follow from the battle context in `Common` alone.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "support/list.h"

namespace pelundo {

struct proto_hero_info;

/// What the player has chosen in the dispatch window.
struct FleetChoice {
  List<std::int64_t> heroIds;
  int formationId = 1;
  bool keepsFormation = true;
  std::int64_t teamId = 0;
  int itemId = 0;
  List<int> route;
  bool standsBy = false;
  int gatePlanetId = 0;
};

/// The least or the most fire power that a battle admits.
struct PowerLimit {
  int power = 0;
  bool isMinimum = false;

  bool refuses(std::int64_t chosen) const { return isMinimum ? chosen < power : chosen > power; }
};

bool isBattleType(std::initializer_list<int> types);
bool isTargetSort(std::initializer_list<int> sorts);
bool isDepositTarget();
std::optional<PowerLimit> powerLimit();
/// Why the captain may not take part; empty when he may.
std::string lockReason(const proto_hero_info& captain);

/// Sends the one start request of the battle type or, for a type without its own, of the target's kind.
void sendOrder(const FleetChoice& choice);
/// Lets the windows beneath the dispatch window ask for what an order may have changed.
void refreshOpeners();

}  // namespace pelundo
