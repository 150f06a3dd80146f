#include "engine/platform/PlainJsonParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Equal values of equal types all the way down: 1, 1u and 1.0 compare equal with ==, but the readers tell
// them apart.
::testing::AssertionResult SameDocument(const Json& a, const Json& b, const std::string& at = "") {
  if (a.type() != b.type() || a.is_number_unsigned() != b.is_number_unsigned() ||
      a.is_number_integer() != b.is_number_integer())
    return ::testing::AssertionFailure() << (at.empty() ? "/" : at) << ": " << a.dump() << " vs " << b.dump();
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
      if (x.key() != y.key()) return ::testing::AssertionFailure() << at << ": key " << x.key() << " vs " << y.key();
      if (auto r = SameDocument(*x, *y, at + "/" + x.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto r = SameDocument(a[i], b[i], at + "/" + std::to_string(i)); !r) return r;
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float() && a.get<double>() != b.get<double>())
    return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
  return ::testing::AssertionSuccess();
}

TEST(PlainJsonParser, BuildsTheFullParsersDocument) {
  const char* const texts[] = {
      R"({"b": 1, "a": [true, false, null], "c": {}, "d": []})",
      " \t\r\n[ 0 , -0 , 7 , -7 , 1.5 , -2.25e3 , 1E-2 , 3e+2 , 0.0 ] \n",
      // The 64-bit edges: the largest unsigned and signed values stay whole, one beyond becomes a double.
      "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809, 1e-400]",
      R"(["", "plain", "quote \" slash \\ \/ \b\f\n\r\t", "é ж € 𝄞"])",
      R"({"deep": {"deeper": [{"deepest": [[[1]]]}]}, "after": "x"})",
      R"("just a string")",
      "42",
  };
  for (const char* text : texts) {
    const Json full = Json::parse(text);
    const std::optional<Json> plain = ParsePlainJson(text);
    ASSERT_TRUE(plain) << text;
    EXPECT_TRUE(SameDocument(*plain, full)) << text;
  }
}

TEST(PlainJsonParser, LeavesFaultsAndRareShapesToTheFullParser) {
  const std::string deep = std::string(kMaxPlainDepth + 1, '[') + std::string(kMaxPlainDepth + 1, ']');
  const std::string texts[] = {
      "", " ", "{", "[1,]", R"({"a":1,})", R"({"a" 1})", "{} {}", "tru", "nul", "01", "1.", ".5", "1e", "-", "+1",
      "{'a':1}", "1e400", "[-1e400]", R"(["unterminated)", "[\"tab\tinside\"]", R"(["\x"])",
      R"({"a": 1, "a": 2})", R"({"outer": [{"k": 1, "k": 1}]})", // a key given twice, at any depth
      "\xEF\xBB\xBF{}",                                          // byte-order mark
      "[\"\xC0\x80\"]", "[\"\xED\xA0\x80\"]", "[\"\xF5\x80\x80\x80\"]", "[\"\xE2\x82\"]", // not UTF-8
      R"(["\u00e9"])", deep};
  for (const std::string& text : texts)
    EXPECT_FALSE(ParsePlainJson(text)) << text;
  // Within the bound, nesting is plain.
  EXPECT_TRUE(ParsePlainJson(std::string(kMaxPlainDepth, '[') + std::string(kMaxPlainDepth, ']')));
}

// The shipped content is what every start reads: all of it takes the one-pass road, to the same documents.
TEST(PlainJsonParser, TakesEveryShippedContentFile) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VOLTRIX_ASSETS_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::optional<Json> plain = ParsePlainJson(text.str());
    ASSERT_TRUE(plain) << entry.path();
    EXPECT_TRUE(SameDocument(*plain, Json::parse(text.str()))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 20);
}

} // namespace
} // namespace vx
