#pragma once

namespace pelundo {

struct recv_chat_translate;
struct recv_ref_friend_back;
struct recv_world_chat;

/// New messages: to the chat window when it is open, and the latest to the one-line chat of every screen that has one.
void getChatInfo(const recv_world_chat& push);
/// A translation, to the window that asked for it.
void transBack(const recv_chat_translate& reply);
/// The ids of the player's friends and blocked players.
void refreshFriendBlack(const recv_ref_friend_back& push);

}  // namespace pelundo
