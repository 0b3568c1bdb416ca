#pragma once

#include <functional>

#include "protocol/message.h"
#include "protocol/message_id.h"

namespace pelundo {

namespace detail {
template <class T>
inline constexpr MessageId kIdOf = T::kId;
template <class T>
inline constexpr MessageId kIdOf<Ref<T>> = T::kId;

using PushHandler = std::function<void(const Message&)>;
void setPushHandler(MessageId id, PushHandler handler);
const PushHandler* findPushHandler(MessageId id);
}  // namespace detail

/// Gives the main object its handlers for frames that no window owns. Each takes `const recv_x&`, or `Ref<recv_x>` to
/// keep the message. Called from a feature's registration: `onPush(getChatInfo, transBack)`.
template <class... Handlers>
void onPush(Handlers... handlers) {
  (detail::setPushHandler(detail::kIdOf<HandledType<Handlers>>,
                          [handlers](const Message& message) { dispatch(message, handlers); }),
   ...);
}

}  // namespace pelundo
