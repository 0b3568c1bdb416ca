#pragma once

#include "app/window.h"

namespace pelundo {

class CaptainDays;

/// The captain's seven days on their own: a ship for each day whose tasks are all claimed. It shares its days, rows
/// and replies with the task window's captain tab.
class CaptainAssessmentWin final : public Window<CaptainAssessmentWin> {
 public:
  void requestData(const ServerData& frame) override;

 private:
  void created() override;
  void started() override;

  Handle<CaptainDays> days;
};

}  // namespace pelundo
