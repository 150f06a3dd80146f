/*
 * Checks how ContentReader turns JSON fields into C++ values, and the exact ContentError text it
 * gives when it refuses one. The single-value cases are table driven: Read builds a closure that
 * reads field "f" into a typed default, ReadOne runs that closure on the case's JSON text, and the
 * parameterised test compares the resulting message with the expected reason. The plain tests
 * cover what a single field cannot show: paths into nested objects and array elements, defaults
 * kept for absent fields, and faults of the object itself. CheckAllRead has to come after the
 * reads, because it can only judge leftover fields once the wanted ones have been asked for.
 */
#include "engine/platform/ContentReader.h"
#include "engine/platform/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vx {
namespace {

// One field "f" of a one-field object, read one way; `refused` is the reason expected in
// "Table.json: /f: <reason>", or nullptr when the value is taken.
struct FieldCase {
  const char* name;
  const char* value; // JSON text of "f"; nullptr leaves the field out
  // The closure also fixes the target type and the default, so the same JSON text can be taken in
  // one case and refused in another: "0" passes as a float with NotNegative and fails with
  // Positive.
  std::function<void(ContentReader&)> read;
  const char* refused;
  // GoogleTest finds this by argument-dependent lookup when it describes a parameter; without it,
  // a failure would show the struct as raw bytes instead of the case name.
  friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }
};

// Returns the message of the ContentError, or an empty string when the value was taken. Parsing
// happens outside the try, so malformed JSON in a case is not turned into a refusal by the reader.
std::string ReadOne(const FieldCase& c) {
  // The value is pasted in as it stands: "-0.5" becomes {"f": -0.5}, and a string value must bring
  // its own quotes. A nullptr gives {}, which takes the path of an absent field.
  const Json object = Json::parse(c.value != nullptr ? std::string("{\"f\": ") + c.value + "}" : std::string("{}"));
  try {
    ContentReader reader(object, "Table.json", "");
    c.read(reader);
    reader.CheckAllRead();
  } catch (const ContentError& e) {
    return e.what();
  }
  return {};
}

// The initial value and the checks are captured by copy, because the arguments in the case tables
// are temporaries that are gone by the time a test calls the closure.
template <class T, class... Checks> std::function<void(ContentReader&)> Read(T initial, const Checks&... checks) {
  return [=](ContentReader& reader) {
    // Captured values are const inside the lambda, so Field needs a local copy to write to; it
    // also gives each call the same starting default.
    T value = initial;
    reader.Field("f", value, checks...);
  };
}

// These reasons are compared word for word, so a change to the reader's wording must be made here
// too.
constexpr const char* kPositive = "expected a positive number";
constexpr const char* kNotNegative = "expected a number of at least 0";
constexpr const char* kFloat = "expected a number within float range";
constexpr const char* kInt = "expected a whole number within 32 bits";

class ContentReaderFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ContentReaderFields, TakeOrRefuseAtTheBoundary) {
  const FieldCase& c = GetParam();
  const std::string error = ReadOne(c);
  if (c.refused == nullptr) EXPECT_EQ(error, "");
  else EXPECT_EQ(error, std::string("Table.json: /f: ") + c.refused);
}

// The fraction bounds matter because the bounds are doubles and the field is a float. As a float,
// 0.3 is about 0.30000001, above the double 0.3, and 0.9 is about 0.89999998, below the double
// 0.9; comparing the widened float directly with the double would refuse both bounds. InRange{0.5,
// 3} on an integer guards the opposite slip: cutting the bound down to 0 would let 0 in.
INSTANTIATE_TEST_SUITE_P(
    Checks, ContentReaderFields,
    ::testing::Values(
        // Positive: zero of either sign is refused, the smallest float above it is taken.
        FieldCase{"PositiveFloatZero", "0", Read(1.0f, Positive), kPositive},
        FieldCase{"PositiveFloatMinusZero", "-0.0", Read(1.0f, Positive), kPositive},
        FieldCase{"PositiveFloatNegativeFraction", "-0.5", Read(1.0f, Positive), kPositive},
        FieldCase{"PositiveFloatSmallest", "1e-45", Read(1.0f, Positive), nullptr},
        FieldCase{"PositiveFloatFraction", "0.5", Read(1.0f, Positive), nullptr},
        FieldCase{"PositiveIntZero", "0", Read(std::int32_t{1}, Positive), kPositive},
        FieldCase{"PositiveIntOne", "1", Read(std::int32_t{0}, Positive), nullptr},
        FieldCase{"PositiveIntMinusOne", "-1", Read(std::int32_t{1}, Positive), kPositive},
        // The default is checked too when the field is absent.
        FieldCase{"PositiveBadDefault", nullptr, Read(0.0f, Positive), kPositive},
        // NotNegative: every value below zero is refused, fractions and the smallest one included.
        FieldCase{"NotNegativeFloatNegativeFraction", "-0.5", Read(0.0f, NotNegative), kNotNegative},
        FieldCase{"NotNegativeFloatSmallestNegative", "-1e-45", Read(0.0f, NotNegative), kNotNegative},
        FieldCase{"NotNegativeFloatZero", "0", Read(1.0f, NotNegative), nullptr},
        FieldCase{"NotNegativeFloatMinusZero", "-0.0", Read(1.0f, NotNegative), nullptr},
        FieldCase{"NotNegativeIntMinusOne", "-1", Read(std::int32_t{0}, NotNegative), kNotNegative},
        FieldCase{"NotNegativeIntZero", "0", Read(std::int32_t{1}, NotNegative), nullptr},
        // InRange: both bounds are inside; the nearest values outside are not.
        FieldCase{"InRangeFloatBelow", "0.999", Read(2.0f, InRange{1.0, 3.0}), "expected a number from 1 to 3"},
        FieldCase{"InRangeFloatLow", "1", Read(2.0f, InRange{1.0, 3.0}), nullptr},
        FieldCase{"InRangeFloatHigh", "3", Read(2.0f, InRange{1.0, 3.0}), nullptr},
        FieldCase{"InRangeFloatAbove", "3.001", Read(2.0f, InRange{1.0, 3.0}), "expected a number from 1 to 3"},
        FieldCase{"InRangeIntBelow", "0", Read(std::int32_t{2}, InRange{1, 3}), "expected a number from 1 to 3"},
        FieldCase{"InRangeIntHigh", "3", Read(std::int32_t{2}, InRange{1, 3}), nullptr},
        FieldCase{"InRangeIntAbove", "4", Read(std::int32_t{2}, InRange{1, 3}), "expected a number from 1 to 3"},
        // A bound with no exact float is met by the float the same text reads as.
        FieldCase{"InRangeFractionBoundHigh", "0.9", Read(0.5f, InRange{0.1, 0.9}), nullptr},
        FieldCase{"InRangeFractionBoundLow", "0.1", Read(0.5f, InRange{0.1, 0.9}), nullptr},
        FieldCase{"InRangeFractionBoundAboveItsDouble", "0.3", Read(0.1f, InRange{0.0, 0.3}), nullptr},
        FieldCase{"InRangeFractionBoundBelowItsDouble", "0.9", Read(1.0f, InRange{0.9, 2.0}), nullptr},
        FieldCase{"InRangeFractionAbove", "0.91", Read(0.5f, InRange{0.1, 0.9}), "expected a number from 0.1 to 0.9"},
        FieldCase{"InRangeNegativeBounds", "-0.25", Read(0.0f, InRange{-0.2, 0.2}),
                  "expected a number from -0.2 to 0.2"},
        FieldCase{"InRangeIntFractionBound", "0", Read(std::int32_t{1}, InRange{0.5, 3}),
                  "expected a number from 0.5 to 3"},
        FieldCase{"AtMostAt", "8", Read(std::int32_t{0}, AtMost(8)), nullptr},
        FieldCase{"AtMostAbove", "9", Read(std::int32_t{0}, AtMost(8)), "expected a number of at most 8"},
        // NotEmpty: on lists and strings.
        FieldCase{"NotEmptyList", "[]", Read(std::vector<std::string>{"x"}, NotEmpty), "expected at least one entry"},
        FieldCase{"NotEmptyString", "\"\"", Read(std::string("x"), NotEmpty), "expected at least one entry"},
        FieldCase{"NotEmptyListTaken", "[\"a\"]", Read(std::vector<std::string>{}, NotEmpty), nullptr}));

// No checks are passed here, so each refusal comes from converting the value to the field's type.
// An integer field goes by how the number is written, so 2.0 is refused although it is whole,
// while a float field takes a plain 2. A null counts as a wrong value, not as an absent field.
INSTANTIATE_TEST_SUITE_P(
    Types, ContentReaderFields,
    ::testing::Values(
        FieldCase{"FloatFromInteger", "2", Read(0.0f), nullptr},
        FieldCase{"FloatLargest", "3.4028234e38", Read(0.0f), nullptr},
        FieldCase{"FloatBeyondRange", "3.5e38", Read(0.0f), kFloat},
        FieldCase{"FloatNegativeBeyondRange", "-1e39", Read(0.0f), kFloat},
        FieldCase{"FloatFromString", "\"1\"", Read(0.0f), kFloat},
        FieldCase{"FloatFromNull", "null", Read(0.0f), kFloat},
        FieldCase{"IntFromFraction", "1.5", Read(std::int32_t{0}), kInt},
        FieldCase{"IntFromWholeFraction", "2.0", Read(std::int32_t{0}), kInt},
        FieldCase{"IntLargest", "2147483647", Read(std::int32_t{0}), nullptr},
        FieldCase{"IntBeyondLargest", "2147483648", Read(std::int32_t{0}), kInt},
        FieldCase{"IntSmallest", "-2147483648", Read(std::int32_t{0}), nullptr},
        FieldCase{"IntBeyondSmallest", "-2147483649", Read(std::int32_t{0}), kInt},
        FieldCase{"BoolFromNumber", "1", Read(false), "expected true or false"},
        FieldCase{"StringFromNumber", "1", Read(std::string()), "expected a string"},
        FieldCase{"Vec2FromThree", "[1, 2, 3]", Read(glm::vec2(0.0f)), "expected [x, y]"},
        FieldCase{"Vec3FromTwo", "[1, 2]", Read(glm::vec3(0.0f)), "expected [x, y, z]"},
        FieldCase{"Vec3WithString", "[1, \"2\", 3]", Read(glm::vec3(0.0f)), "expected [x, y, z]"},
        FieldCase{"FloatsWithString", "[1, \"2\"]", Read(std::vector<float>{}), "expected an array of numbers"},
        FieldCase{"StringsWithNumber", "[\"a\", 2]", Read(std::vector<std::string>{}),
                  "expected an array of strings"}));

TEST(ContentReader, AListCheckNamesTheRefusedElement) {
  const Json object = Json::parse(R"({"f": [0, 2, -0.5]})");
  // The path given to the constructor is put in front of the field name, which is how a reader for
  // an inner object reports its full place.
  ContentReader reader(object, "Table.json", "/Outer");
  std::vector<float> values;
  try {
    // The check runs on each element, not on the list as a whole: 0 and 2 pass, then -0.5 at
    // zero-based index 2 is refused, giving /Outer/f/2.
    reader.Field("f", values, NotNegative);
    FAIL() << "-0.5 was taken";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table.json: /Outer/f/2: expected a number of at least 0");
  }
}

TEST(ContentReader, ReadValuesArriveAndAbsentOnesKeepTheirDefault) {
  const Json object = Json::parse(R"({"speed": 2.5, "count": -3, "on": true, "name": "a", "at": [1, 2, 3],
                                      "tint": "#FF000080", "mode": "Fast"})");
  ContentReader reader(object, "Table.json", "");
  float speed = 0.0f, absent = 7.0f;
  std::int32_t count = 0;
  bool on = false;
  std::string name;
  glm::vec3 at(0.0f);
  glm::vec4 tint(0.0f);
  enum class Mode { Slow, Fast } mode = Mode::Slow;
  reader.Field("speed", speed);
  // The object has no such field, so 7 stays. The default must itself satisfy the check; a default
  // of 0 would be refused here.
  reader.Field("absent", absent, Positive);
  reader.Field("count", count);
  reader.Field("on", on);
  reader.Field("name", name);
  reader.Field("at", at);
  reader.Color("tint", tint);
  reader.Enum("mode", mode, {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
  // Passes because each field present in the object was asked for above; asking for one that is
  // absent does no harm.
  reader.CheckAllRead();
  EXPECT_EQ(speed, 2.5f);
  EXPECT_EQ(absent, 7.0f);
  EXPECT_EQ(count, -3);
  EXPECT_TRUE(on);
  EXPECT_EQ(name, "a");
  EXPECT_EQ(at, glm::vec3(1.0f, 2.0f, 3.0f));
  // The last two hex digits are alpha: 80 is 128, so it reads as 128 / 255, about 0.502, while FF
  // gives exactly 1.
  EXPECT_EQ(tint, glm::vec4(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
  EXPECT_EQ(mode, Mode::Fast);
}

// Faults of the object rather than of one value, each with the path it is found at.
TEST(ContentReader, ObjectFaultsNameTheirPath) {
  struct Case {
    const char* name;
    const char* json;
    // Makes the reads of the case. In UnknownField they all succeed, and the refusal comes only
    // from the CheckAllRead that follows.
    std::function<void(ContentReader&)> read;
    const char* error;
  } cases[] = {
      {"UnknownField", R"({"speed": 1, "sped": 2})", [](ContentReader& r) { float s = 0; r.Field("speed", s); },
       "Table.json: /sped: unknown field"},
      {"RequiredAbsent", R"({})", [](ContentReader& r) { std::string id; r.Required("id", id); },
       "Table.json: /id: a value is required"},
      {"EnumUnknown", R"({"mode": "Medium"})",
       [](ContentReader& r) {
         // The target can be a plain int as well as an enum type. The message lists the accepted
         // names in the order of this table.
         int mode = 0;
         r.Enum("mode", mode, {{"Slow", 0}, {"Fast", 1}});
       },
       "Table.json: /mode: expected one of Slow, Fast"},
      {"ColourShortHex", R"({"tint": "#12345"})", [](ContentReader& r) { glm::vec4 c; r.Color("tint", c); },
       "Table.json: /tint: expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\""},
      {"ColourTwoChannels", R"({"tint": [1, 0]})", [](ContentReader& r) { glm::vec3 c; r.Color("tint", c); },
       "Table.json: /tint: expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\""},
      {"NestedUnknownField", R"({"outer": {"speed": 1, "x": 0}})",
       [](ContentReader& r) {
         // The callback does not call CheckAllRead on the inner reader, so leftover fields of a
         // nested object have to be reported without its help.
         r.Object("outer", [](ContentReader& inner) {
           float s = 0;
           inner.Field("speed", s);
         });
       },
       "Table.json: /outer/x: unknown field"},
      {"ElementCheck", R"({"rows": [{"n": 1}, {"n": -1}]})",
       [](ContentReader& r) {
         // Element numbers in the path count from zero: the first row, with 1, passes, and the
         // second, with -1, is named /rows/1/n.
         r.Objects("rows", [](ContentReader& row, std::size_t) {
           std::int32_t n = 0;
           row.Field("n", n, NotNegative);
         });
       },
       "Table.json: /rows/1/n: expected a number of at least 0"},
      {"ObjectsNotAnArray", R"({"rows": {}})", [](ContentReader& r) { r.Objects("rows", [](ContentReader&, std::size_t) {}); },
       "Table.json: /rows: expected an array of objects"},
  };
  for (const Case& c : cases) {
    // All the cases share one test, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.name);
    const Json object = Json::parse(c.json);
    try {
      ContentReader reader(object, "Table.json", "");
      c.read(reader);
      reader.CheckAllRead();
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << "taken";
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST(ContentReader, ANonObjectIsRefusedWhereItStands) {
  const Json array = Json::parse("[1]");
  try {
    // The constructor itself must refuse, before any field is read, and name the path it was given
    // with no field added.
    ContentReader reader(array, "Table.json", "/rows/3");
    FAIL() << "an array was read as an object";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), "Table.json: /rows/3: expected an object");
  }
}

} // namespace
} // namespace vx
