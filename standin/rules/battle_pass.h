#pragma once

namespace pelundo::standin {

class Game;

/// Adds pass exp to the running pass, level by level, and tells the client the total.
void addPassExp(Game& game, int exp);
/// The elite track of the running pass is bought; the client is asked to load the pass again.
void openHonor(Game& game);
/// True when this pay game id buys the elite track.
bool isHonorOffer(Game& game, int payGameId);

}  // namespace pelundo::standin
