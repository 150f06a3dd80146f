/*
 * Runs byte strings through NextCodePoint until the text is used up and compares the resulting
 * code points with a table of valid and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Utf8.h"

namespace vx {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> out;
  // NextCodePoint moves `at` forward itself; the loop ends only because even a bad byte advances
  // it.
  for (std::size_t at = 0; at < text.size();)
    out.push_back(NextCodePoint(text, at));
  return out;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<char32_t> expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Utf8Decoding : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Decoding, ReadsCodePointsAndReplacesBadBytesOneAtATime) {
  EXPECT_EQ(Decode(GetParam().text), GetParam().expected);
}

constexpr char32_t R = kReplacementCharacter;
// Some literals are split because a hex escape would swallow a following letter such as b or A. C0
// AF would spell U+002F in two bytes and ED A0 80 the surrogate U+D800; each of their bytes yields
// one R.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decoding,
    ::testing::Values(Case{"Ascii", "Go!", {U'G', U'o', U'!'}},
                      Case{"TwoThreeAndFourBytes", "\xD0\x97\xE2\x96\xB6\xF0\x9F\x94\x8B", {0x417, 0x25B6, 0x1F50B}},
                      Case{"LoneContinuation",
                           "a\x80"
                           "b",
                           {U'a', R, U'b'}},
                      Case{"CutOffAtTheEnd", "a\xE2\x96", {U'a', R, R}},
                      Case{"BrokenSequenceKeepsTheNextLetter",
                           "\xE2"
                           "A",
                           {R, U'A'}},
                      Case{"Overlong", "\xC0\xAF", {R, R}}, Case{"Surrogate", "\xED\xA0\x80", {R, R, R}}),
    [](const ::testing::TestParamInfo<Case>& test) { return test.param.name; });

} // namespace
} // namespace vx
