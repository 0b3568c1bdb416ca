#pragma once

#include <cstdint>
#include <string>

/// The chat channel in view, and what other windows hand to the chat.
namespace pelundo::Common {

inline int chatChannel = 0;
inline int preChatChannel = 0;    ///< The channel to return to when the chat line expires.
inline std::string chatInfo;      ///< Text to put into the input.
inline int64_t friendUserId = 0;  ///< The player to open a private chat with.

// The map object to share.
inline int chatMapSortId = 0;
inline int64_t chatMapId = 0;
inline int chatResId = 0;

}  // namespace pelundo::Common
