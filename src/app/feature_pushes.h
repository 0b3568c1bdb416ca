#pragma once

// The pushes that keep the features' shared state up to date while their windows are closed.

namespace pelundo {

void registerFeaturePushes();

/// Opens the gift for joining a guild when its task is finished.
void checkJoinLeagueGift();

/// After new map data: asks whether a player who has outgrown the starting area must choose a camp.
void checkShowChooseWorldCampWin();

/// Shows the banner that names the area just entered.
void playEnterMapMovie();

/// Every second of the server's clock: renews an outdated event list, and sets the HUD's red point for events.
void refreshActiveCenter();
/// Asks for the event list.
void refreshActiveCenterTimer();

}  // namespace pelundo
