/*
 * A string comes back without quotes, any other value as its JSON text: null gives "null".
 */
#include "app/json_text.h"

#include <nlohmann/json.hpp>

namespace pelundo {

std::string jsonText(const nlohmann::json& object, const std::string& key) {
  const nlohmann::json& value = object.at(key);
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace pelundo
