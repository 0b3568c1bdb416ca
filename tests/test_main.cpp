#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "expected_faults.h"
#include "support/fault.h"

namespace pelundo {
namespace {

FaultWatch& watch() {
  static FaultWatch instance;
  return instance;
}

/// Fails a test that ends with a fault it did not take.
class FaultListener final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : takeFaults()) ADD_FAILURE() << "Unexpected fault: " << fault;
  }
};

}  // namespace

std::vector<std::string> takeFaults() { return watch().take(); }

}  // namespace pelundo

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  pelundo::watch();
  testing::UnitTest::GetInstance()->listeners().Append(new pelundo::FaultListener);
  return RUN_ALL_TESTS();
}
