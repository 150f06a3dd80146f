/*
 * These tests pin down the JSON layer: parsing with and without an error message, compact writing,
 * loading a file, and reading typed fields out of a record. Parse failures come back as an empty
 * optional plus a message, while file failures arrive as a ContentError that begins with the path.
 * The field tests share one constant record and one checking template, which compares both the
 * returned flag and what is left in the output variable.
 */
#include <sys/stat.h>

#include "engine/platform/Json.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchDirectory.h"

namespace vx {
namespace {

TEST(Json, ParseFailureReportsTheParserMessage) {
  const char* const bad[] = {"", "{", R"({"a":})", "[1,]", "tru", "{} {}", "{'a':1}", R"({"a":1,})"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error)) << text;
    EXPECT_NE(error.find("parse error"), std::string::npos) << text << " -> " << error;
    EXPECT_FALSE(ParseJson(text)) << text; // no error out-parameter: still no exception
  }
}

TEST(Json, KeysKeepTheirOrderInCompactText) {
  std::string error;
  // The blanks inside the source text are there to show that compact output drops them and leaves
  // 1.5, the array and the boolean in their written form.
  const std::optional<Json> parsed = ParseJson(R"( { "speed" : 1.5, "lane" : [ 1, 2 ], "alive" : true } )", &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(ToCompactJson(*parsed), R"({"speed":1.5,"lane":[1,2],"alive":true})");

  // A default Json is null and turns into an object on the first keyed assignment. Adding zeta
  // before alpha tells insertion order apart from sorted order, which would swap them.
  Json record;
  record["zeta"] = 1;
  record["alpha"] = "a";
  EXPECT_EQ(ToCompactJson(record), R"({"zeta":1,"alpha":"a"})");
}

TEST(Json, CompactTextReplacesInvalidUtf8WithTheReplacementCharacter) {
  // A stored name with a torn byte still saves: the byte becomes U+FFFD and the text reads back.
  const Json value = std::string("bad \xff byte");
  // The byte 0xFF can't occur anywhere in UTF-8. The three bytes EF BF BD expected below are the
  // UTF-8 encoding of U+FFFD, so the text grows by two bytes.
  const std::string text = ToCompactJson(value);
  EXPECT_EQ(text, "\"bad \xef\xbf\xbd byte\"");
  const std::optional<Json> back = ParseJson(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get<std::string>(), "bad \xef\xbf\xbd byte");
}

TEST(Json, FloatToJsonWritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // Widening 0.1f to double gives about 0.10000000149, so a plain conversion would print a long
  // tail instead of 0.1. The last value is 2 to the 24th, and its text keeps ".0" so that it reads
  // back as a float and not an integer.
  const Case cases[] = {{0.1f, "0.1"}, {0.2f, "0.2"}, {1.5f, "1.5"}, {-3.25f, "-3.25"}, {16777216.0f, "16777216.0"}};
  for (const Case& c : cases) {
    const Json number = FloatToJson(c.value);
    EXPECT_EQ(ToCompactJson(number), c.text);
    EXPECT_EQ(number.get<float>(), c.value) << c.text;
  }
}

TEST(Json, LoadJsonFileNamesTheFileOnFailure) {
  test::ScratchDirectory directory;
  const std::filesystem::path missing = directory.Path() / "Missing.json";
  const std::filesystem::path broken = directory.Path() / "Broken.json";
  const std::filesystem::path good = directory.Path() / "Good.json";
  const std::filesystem::path endless = directory.Path() / "Endless.json"; // a device that never ends
  std::ofstream(broken) << R"({"name":)";
  std::ofstream(good) << R"({"name":"Hero"})";
  std::filesystem::create_symlink("/dev/zero", endless);
  const std::filesystem::path pipe = directory.Path() / "Pipe.json"; // opening it would wait for a writer
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path loop = directory.Path() / "Loop.json";
  // The relative target resolves inside the scratch directory, so the link points at itself and
  // following it can never reach a file.
  std::filesystem::create_symlink("Loop.json", loop);
  // The name is 305 bytes long, past the 255 that common file systems allow, so even looking the
  // file up fails.
  const std::filesystem::path longName = directory.Path() / (std::string(300, 'x') + ".json");

  for (const auto& file : {missing, broken, endless, pipe, loop, longName}) {
    try {
      LoadJsonFile(file);
      ADD_FAILURE() << "no error for " << file;
    } catch (const ContentError& e) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test:
      // the message must open with the path and a colon.
      EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
    }
  }
  // No failure is recorded here if nothing is thrown, because the loop above has already required
  // an error for this same file.
  try {
    LoadJsonFile(broken);
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("parse error"), std::string::npos) << e.what();
  }
  try {
    LoadJsonFile(endless);
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
  }
  EXPECT_EQ(LoadJsonFile(good).at("name"), "Hero");
}

// One record's worth of fields, read with each typed reader. `out` starts at the default, so a
// failed or absent read must leave exactly that.
const Json kRecord = Json::parse(R"({"int":7,"negative":-2,"huge":3000000000,"tiny":-3000000000,
  "half":1.5,"whole":2.0,"flag":true,"text":"x","nothing":null})");

// One expectation for a key of the shared record. The expected value is compared only when ok is
// true, so the value in a failing row is just filler.
template <typename T>
struct FieldCase {
  const char* key;
  bool ok;
  T expected;
};

template <typename T>
void CheckFields(const std::vector<FieldCase<T>>& cases, T defaultValue) {
  for (const FieldCase<T>& c : cases) {
    // Each case gets a fresh output variable; otherwise a value read by an earlier row could hide
    // a failed read that changed it.
    T out = defaultValue;
    EXPECT_EQ(ReadField(kRecord, c.key, out), c.ok) << c.key;
    EXPECT_EQ(out, c.ok ? c.expected : defaultValue) << c.key;
  }
}

TEST(Json, ReadFieldKeepsDefaultsAndRejectsWrongTypes) {
  // An absent key counts as success and leaves 99 in place. Both 3000000000 and its negative lie
  // outside the 32-bit range, which ends at 2147483647, and 2.0 is refused although it has no
  // fraction, because it is stored as a float.
  CheckFields<std::int32_t>({{"int", true, 7},
                             {"negative", true, -2},
                             {"absent", true, 99},
                             {"huge", false, 0},
                             {"tiny", false, 0},
                             {"half", false, 0},
                             {"whole", false, 0},
                             {"flag", false, 0},
                             {"text", false, 0},
                             {"nothing", false, 0}},
                            99);
  CheckFields<bool>({{"flag", true, true}, {"absent", true, false}, {"int", false, false}, {"text", false, false}},
                    false);
  // Float fields accept integers as well, so 7 reads as 7.0, but a boolean or null is still
  // refused.
  CheckFields<float>({{"half", true, 1.5f},
                      {"int", true, 7.0f},
                      {"negative", true, -2.0f},
                      {"absent", true, 0.25f},
                      {"text", false, 0.0f},
                      {"flag", false, 0.0f},
                      {"nothing", false, 0.0f}},
                     0.25f);
  CheckFields<std::string>(
      {{"text", true, "x"}, {"absent", true, "def"}, {"int", false, ""}, {"nothing", false, ""}}, std::string("def"));
}

TEST(Json, ReadFieldFromANonObjectFails) {
  for (const Json& notAnObject : {Json::array({1}), Json("text"), Json(nullptr)}) {
    std::int32_t out = 4;
    EXPECT_FALSE(ReadField(notAnObject, "int", out)) << ToCompactJson(notAnObject);
    EXPECT_EQ(out, 4);
  }
}

} // namespace
} // namespace vx
