#pragma once

namespace pelundo {

/// Joins the layers below to the shell, and registers the scene "Main", the dialogs and the shell's own handlers.
/// There must be a stage.
void registerApp();

/// Starts the client, once every feature is registered.
void startApp();
/// Ends the connection and every scene, while the layers below are still there.
void stopApp();

}  // namespace pelundo
