/*
 * Assigns to a variable chosen by name at run time, through one generated comparison for each
 * entry of variables.inc, with overloads that convert the text to the variable's type.
 */
#include "pilot/shared_state.h"

#include <nlohmann/json.hpp>

#include "pilot_state/includes.inc"
#include "support/fault.h"
#include "support/strings.h"
#include "wire/json.h"

namespace pelundo::pilot {
namespace {

// Text is stored as written, without JSON quotes; this overload is preferred to the template.
void assign(std::string& variable, const std::string& value) { variable = value; }

template <class T>
void assign(T& variable, const std::string& value) {
  variable = WireJson::parse(value).get<T>();
}

template <class Record>
void assign(Ref<Record>& variable, const std::string& value) {
  variable = fromJson(Record::kClass, WireJson::parse(value)).template as<Record>();
}

}  // namespace

void setSharedState(const std::string& name, const std::string& value) {
  using namespace Common;
  using namespace Data;
#define PELUNDO_STATE(variable) \
  if (name == #variable) return assign(variable, value);
#include "pilot_state/variables.inc"
#undef PELUNDO_STATE
  // Reached only without a match, as each match returns.
  fail(concat("app/state/ has no number, flag, text or record named ", name));
}

}  // namespace pelundo::pilot
