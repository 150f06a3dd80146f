/*
 * Tests how JSON templates become scene objects: wiring of fields and references, placement, and
 * the errors for bad content. The small components registered here can be named in a template's
 * "type"; Configure declares the fields a template may set, and OnCreated records whether
 * references were already in place. The successful cases load templates from the assets folder
 * beside this source. The failing ones go through LoadError, which writes a temporary template
 * into that folder, instantiates it and returns the error text for comparison with a table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

class TestPart : public Component {
public:
  SceneObject* _self = nullptr;
  bool createdWithSelf = false;
  void Configure(ConfigReader& r) override { r.OptionalReference("_self", _self); }
  // True only if `_self` was resolved before this call and points at the object holding this very
  // copy, which is how the nested wheel is checked.
  void OnCreated() override { createdWithSelf = _self == &Owner(); }
};
VX_REGISTER_COMPONENT(TestPart);

class TestWiring : public Component {
public:
  // The defaults differ from the values the robot test expects (4.5 and 3), so that test cannot
  // pass on fields that were never read.
  float _speed = 1.0f;
  std::int32_t _count = 0;
  std::string _label;
  TestPart* _arm = nullptr;
  Ref<SceneObject> _body;
  TemplateRef _spare;
  bool armSeenAtCreation = false;
  void Configure(ConfigReader& r) override {
    r.Field("_speed", _speed);
    r.Field("_count", _count);
    r.Field("_label", _label);
    // The field's type decides what a reference must find. `_arm` needs a TestPart on the object
    // named, so "@." on an object without one is an error, while `_body` takes the object itself.
    r.OptionalReference("_arm", _arm);
    r.OptionalReference("_body", _body);
    // Holds a path rather than an object, yet the path is checked during the load: "Parts/Missing"
    // is refused although nothing here instantiates it.
    r.OptionalTemplate("_spare", _spare);
  }
  void OnCreated() override { armSeenAtCreation = _arm != nullptr; }
};
VX_REGISTER_COMPONENT(TestWiring);

// A component that cannot work without its part and a positive rate.
class TestNeeds : public Component {
public:
  TestPart* _part = nullptr;
  float _rate = 1.0f;
  void Configure(ConfigReader& r) override {
    // Unlike OptionalReference, leaving this field out is an error, and so is an explicit null.
    r.Reference("_part", _part);
    // The default of 1 stands when the field is absent; a given value must be above zero, so 0 is
    // refused.
    r.Field("_rate", _rate, Positive);
  }
};
VX_REGISTER_COMPONENT(TestNeeds);

// Taken from the path of this source file, so the tests need the source tree at run time, and need
// to write to it for the broken cases.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

class TemplatesTest : public test::EngineFixture {
protected:
  TemplatesTest() : EngineFixture(EngineConfig{kAssets}) {}

  // The file of a case: named after the test too, since ctest runs this suite's tests side by side and
  // each writes its cases into the same folder.
  static std::string CasePath(int number) {
    return "Broken/Case" + std::to_string(number) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  // Returns the ContentError's text, or an empty string if the template loaded, which then fails
  // the caller's search for the expected text. The temporary file is removed on both of these
  // paths.
  std::string LoadError(const std::string& json) {
    // The first call in a test uses number 0 and each call takes the next one.
    // ContentBeyondItsBoundsIsRefused relies on this to predict a path.
    const std::string path = CasePath(_cases++);
    const auto file = engine().GetTemplates().FileOf(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
    try {
      engine().GetTemplates().Instantiate(path);
    } catch (const ContentError& e) {
      std::filesystem::remove(file);
      return e.what();
    }
    std::filesystem::remove(file);
    return "";
  }
  int _cases = 0;
};

TEST_F(TemplatesTest, BuildsTheTreeWiresFieldsAndResolvesReferencesBeforeCreation) {
  SceneObject& robot = engine().GetTemplates().Instantiate("Parts/Robot");
  auto* wiring = robot.GetComponent<TestWiring>();
  ASSERT_NE(wiring, nullptr);
  EXPECT_FLOAT_EQ(wiring->_speed, 4.5f);
  EXPECT_EQ(wiring->_count, 3);
  EXPECT_EQ(wiring->_label, "bolt");
  EXPECT_EQ(wiring->_spare.path, "Parts/Wheel");
  // The flag was set inside OnCreated, so it shows that the reference was resolved by then, not
  // merely by the time Instantiate returned.
  EXPECT_TRUE(wiring->armSeenAtCreation);
  EXPECT_EQ(wiring->_body.Get(), robot.FindDescendant("Body"));
  EXPECT_EQ(robot.Tag(), "Player");
  EXPECT_EQ(robot.Layer(), Layers::IndexOf("Hero"));

  SceneObject* wheel = robot.FindDescendant("FrontWheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_TRUE(wheel->GetComponent<TestPart>()->createdWithSelf) << "a nested copy resolves against its own root";
  EXPECT_FLOAT_EQ(wheel->GetTransform().Position().y, 0.0f);
}

TEST_F(TemplatesTest, InstantiatesAtAWorldPosition) {
  SceneObject& robot = engine().GetTemplates().Instantiate("Parts/Robot", glm::vec3(0, 0, 50));
  EXPECT_EQ(robot.GetTransform().Position(), glm::vec3(0, 0, 50));
}

TEST_F(TemplatesTest, ContentErrorsNameTheFileAndTheJsonPath) {
  // Each row pairs a template with a part of the message it must cause. Two rows test range rather
  // than type: 1e39 is beyond the largest float (about 3.4e38), and 4294967296 is 2^32, too big
  // for the 32-bit `_count`. The truncated JSON expects just "Case", part of the file's name.
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"components":[{"type":"NoSuchThing"}]})", "/components/0/type: unknown component 'NoSuchThing'"},
      {R"({"components":[{"type":"TestWiring","_sped":1}]})", "/components/0/_sped: unknown field"},
      {R"({"components":[{"type":"TestWiring","_speed":"fast"}]})", "/components/0/_speed: expected a number"},
      {R"({"components":[{"type":"TestWiring","_arm":"@Nope"}]})", "/components/0/_arm: no object at 'Nope'"},
      {R"({"components":[{"type":"TestWiring","_arm":"@."}]})", "has no component of the field's type"},
      {R"({"components":[{"type":"TestWiring","_spare":"Parts/Missing"}]})", "no template 'Parts/Missing'"},
      {R"({"children":[{"name":"x","colour":1}]})", "/children/0/colour: unknown field"},
      {R"({"name": )", "Case"},
      {R"({"components":[{"type":5}]})", "/components/0/type: expected a string"},
      {R"({"components":[{"type":"TestWiring","_speed":null}]})", "/components/0/_speed: expected a number"},
      {R"({"components":[{"type":"TestWiring","_speed":1e39}]})", "/components/0/_speed: expected a number"},
      {R"({"components":[{"type":"TestWiring","_count":4294967296}]})", "/components/0/_count: expected a whole"},
      {R"({"components":[{"type":"TestWiring","_speed":1,"_speed":2}]})", "/components/0/_speed: duplicate field"},
      {R"({"components":[{"type":"TestNeeds"}]})", "/components/0/_part: a reference is required"},
      {R"({"components":[{"type":"TestNeeds","_part":null}]})", "/components/0/_part: expected a reference"},
      {R"({"components":[{"type":"TestNeeds","_part":"@.","_rate":0}]})", "/components/0/_rate: expected a positive"},
      {R"({"components":{"type":"TestWiring"}})", "/components: expected an array"},
      {R"({"children":[{"template":"Parts/Gone"}]})", "/children/0/template: no template 'Parts/Gone'"},
      {R"({"children":[{"template":"Parts/Wheel","components":[]}]})", "/children/0/components: unknown field"},
      {R"([1, 2])", "/: expected an object"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.json);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave: " << error;
    EXPECT_NE(error.find("Broken/Case"), std::string::npos) << error;
  }
  // Checked once after the whole table, so an object left over from any row fails here, including
  // rows whose fault lies in a child or a late field.
  EXPECT_EQ(world().ObjectCount(), 0u) << "a failed copy leaves nothing behind";
}

// Content beyond the bounds is refused with the file and the JSON path, before it costs memory or stack.
TEST_F(TemplatesTest, ContentBeyondItsBoundsIsRefused) {
  std::string crowded = R"({"components":[)";
  // 65 components, one more than the bound. The comma is left out before the first so that the
  // JSON stays well formed and the count is the only fault.
  for (int i = 0; i < 65; ++i) crowded += std::string(i == 0 ? "" : ",") + R"({"type":"TestPart"})";
  crowded += "]}";
  std::string deep;
  // Each round opens an object and an array, so 101 rounds nest 202 levels before the innermost
  // object, just past the bound of 200.
  for (int i = 0; i < 101; ++i) deep += R"({"children":[)";
  deep += "{}";
  for (int i = 0; i < 101; ++i) deep += "]}";
  // The template must contain its own path before it is written. It is the third row, and
  // LoadError numbers its calls from the current `_cases`, hence + 2. Reordering the rows or
  // calling LoadError before the loop would make it name another file.
  const std::string self = CasePath(_cases + 2);
  const struct {
    std::string json;
    std::string expected;
  } cases[] = {
      {crowded, ": /components: more than 64 components on one object"},
      {deep, ": nested deeper than 200"},
      // A template that copies itself: blamed on the line that copies, in the file that holds it.
      {R"({"children":[{"template":")" + self + R"("}]})", self + ".json: /children/0/template: templates copy templates more than 16 deep"},
  };
  for (const auto& c : cases) {
    // The message is shortened in the failure output, and the JSON is not printed at all, because
    // these inputs are long.
    const std::string error = LoadError(c.json);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error.substr(0, 300);
  }
}

} // namespace
} // namespace vx
