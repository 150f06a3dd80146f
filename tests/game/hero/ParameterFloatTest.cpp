/*
 * Exercises a float value that stops at zero and tells its subscribers about a write, even one
 * that changes nothing. A table case builds the value, subscribes, makes one Set or Add, then
 * compares the stored number and the numbers raised. A separate test covers the quiet start.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/common/ParameterFloat.h"

namespace voltrix {
namespace {

struct Change {
  const char* name;
  float start;
  bool isSet; // Set, else Add
  float argument;
  float stored; // also the value Changed carries
  friend void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }
};

class ParameterFloatChange : public ::testing::TestWithParam<Change> {};

TEST_P(ParameterFloatChange, StoresNothingBelowZeroAndRaisesTheStoredValueEveryTime) {
  const Change& c = GetParam();
  ParameterFloat parameter(c.start);
  std::vector<float> raised;
  parameter.Changed().Subscribe(this, [&](float value) { raised.push_back(value); });

  if (c.isSet)
    parameter.Set(c.argument);
  else
    parameter.Add(c.argument);

  EXPECT_EQ(parameter.Value(), c.stored);
  // The whole list is compared, so a missing or second event fails as surely as a wrong number:
  // setting 20 over 20 must still raise one 20.
  EXPECT_EQ(raised, std::vector<float>{c.stored});
}

// AddPastZero computes 20 - 30 = -10, which is stored and raised as 0; 290 + 1000 stays 1290.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterFloatChange,
                         ::testing::Values(Change{"SetBelowZero", 20.0f, true, -5.0f, 0.0f},
                                           Change{"SetSameValue", 20.0f, true, 20.0f, 20.0f},
                                           Change{"AddPastZero", 20.0f, false, -30.0f, 0.0f},
                                           Change{"AddExactlyToZero", 20.0f, false, -20.0f, 0.0f},
                                           Change{"AddHasNoUpperLimit", 290.0f, false, 1000.0f, 1290.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ParameterFloat, ConstructionRaisesNothing) {
  ParameterFloat parameter(7.0f);
  int raised = 0;
  // Subscribing must not hand the current 7 to the new listener: the count is still 0 afterwards.
  parameter.Changed().Subscribe(&raised, [&](float) { ++raised; });
  EXPECT_EQ(parameter.Value(), 7.0f);
  EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace voltrix
