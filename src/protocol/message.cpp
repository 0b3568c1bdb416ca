/*
 * Creates and holds objects whose type is known only from their class table.
 */
#include "protocol/message.h"

#include "protocol/class_info.h"

namespace pelundo {

Message::Message(const ClassInfo& info) : info(&info) {
  void* memory = ::operator new(info.size);
  info.construct(memory);
  // A `shared_ptr<void>` cannot know the destructor, so the deleter carries it and frees the raw
  // memory afterwards.
  object.reset(memory, [destroy = info.destroy](void* made) {
    destroy(made);
    ::operator delete(made);
  });
}

std::optional<int> Message::result() const {
  const FieldInfo* field = info ? info->findField("result") : nullptr;
  // The type is checked because the cast below is right only for an int member.
  if (!field || field->type != WireType::Int32) return std::nullopt;
  return *static_cast<const int*>(field->in(object.get()));
}

}  // namespace pelundo
