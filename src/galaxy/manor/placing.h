#pragma once

namespace pelundo {

struct send_make_planet_build;

/// Asks for a building to be put up. The answer comes to the main object, so that it is told even when the window that
/// asked has gone: a refusal as its tip, and for a portal (`portalSeconds` above 0) how long it will stand.
void sendMakePlanetBuild(const send_make_planet_build& request, int portalSeconds = 0);

/// Takes the answers to sendMakePlanetBuild.
void registerPlacing();

}  // namespace pelundo
