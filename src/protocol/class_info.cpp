/*
 * Finds class descriptions by id through a binary search in the reply and request tables, and by
 * name through a hash map built on first use.
 */
#include "protocol/class_info.h"

#include <algorithm>
#include <unordered_map>

namespace pelundo {
namespace {

// The table must ascend by id. The search stops at the first id not below the wanted one, so the
// equality test is needed: asking for 5 among 3 and 7 lands on 7 and gives null.
const ClassInfo* findById(std::span<const ClassInfo* const> classes, MessageId id) {
  const auto found = std::ranges::lower_bound(classes, id, {}, &ClassInfo::id);
  return found != classes.end() && (*found)->id == id ? *found : nullptr;
}

std::unordered_map<std::string_view, const ClassInfo*> indexByName() {
  std::unordered_map<std::string_view, const ClassInfo*> index;
  for (const auto classes : {replyClasses(), requestClasses(), recordClasses()}) {
    // The first entry of a name stays, so replies win over requests, and requests over records.
    for (const ClassInfo* info : classes) index.emplace(info->name, info);
  }
  return index;
}

}  // namespace

const FieldInfo* ClassInfo::findField(std::string_view fieldName) const {
  const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return found != fields.end() ? &*found : nullptr;
}

const ClassInfo* findReplyClass(MessageId id) { return findById(replyClasses(), id); }

const ClassInfo* findRequestClass(MessageId id) { return findById(requestClasses(), id); }

const ClassInfo* findClass(std::string_view name) {
  static const auto index = indexByName();
  const auto found = index.find(name);
  return found != index.end() ? found->second : nullptr;
}

}  // namespace pelundo
