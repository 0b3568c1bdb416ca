// The failures of the checked containers, kept out of line so that their checks stay small.

#include <fmt/format.h>

#include "support/fault.h"
#include "support/handle.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

void failAbsentRecord() { fail("an absent record was read"); }

void failBadIndex(std::int64_t index, std::size_t size) {
  fail(fmt::format("index {} is outside a list of {}", index, size));
}

void failDeadHandle() { fail("an object that is absent or gone was used"); }

}  // namespace pelundo
