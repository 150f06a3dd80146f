/*
 * Writes small road templates into a scratch folder, loads them through an engine rooted there and
 * checks the error each one gives. Most cases start from one valid generator with a single field
 * replaced; the others are short templates written out in full. A case passes when the load throws
 * a content error whose text names both the case's file and the offending field. The untouched
 * generator is loaded last to show that the base itself is valid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Json.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

// One folder per process: several build folders may run their tests at once.
const std::filesystem::path kScratch =
    std::filesystem::temp_directory_path() / ("voltrix-road-content-errors-" + std::to_string(::getpid()));

// Road templates that would fail frames into a level are refused at load, naming the file and the field.
class RoadContentErrorsTest : public vx::test::EngineFixture {
protected:
  // The engine gets the folder's path before anything is written to it; the templates only have to
  // be there by the time a test instantiates them.
  RoadContentErrorsTest() : EngineFixture(vx::EngineConfig{kScratch}) {
    Write("Road/Item", R"({"name": "Item", "components": [{"type": "BatteryView", "_animator": "@."},
                          {"type": "ItemAnimator", "_modelHolder": "@M", "_shadowHolder": "@S"}],
                          "children": [{"name": "M", "components": [{"type": "ModelHolder"}]},
                                       {"name": "S", "components": [{"type": "ShadowHolder"}]}]})");
    Write("Road/Section", R"({"name": "Section", "components": [{"type": "RoadSection"}]})");
    // A file that exists but has no RoadSection component, so the case that points at it fails on
    // what the template holds and not on a missing file.
    Write("Road/NotASection", R"({"name": "Floor"})");
  }
  // Runs before the base fixture's destructor, so the folder goes while the engine still exists.
  // Each test writes its files anew in the constructor.
  ~RoadContentErrorsTest() override { std::filesystem::remove_all(kScratch); }

  // Takes a template path without its extension, as Instantiate does. The stream is a temporary
  // that closes at the end of its statement, so the text is on disk before a load follows.
  static void Write(const std::string& path, const std::string& json) {
    const std::filesystem::path file = kScratch / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  // A valid generator with one field of its component `component` (0: the timer, 1: the generator) set to
  // `value`.
  static std::string Generator(const char* field, vx::Json value, int component = 1) {
    // The base has to stay valid in every field: a second bad value could be reported in place of
    // the one under test. The five containers refer to the five children by name.
    vx::Json generator = vx::Json::parse(R"({"name": "Generator", "components": [
      {"type": "DifficultyTimer"},
      {"type": "RoadGenerator", "_timer": "@.", "_capacity": 2, "_maxNumbersOfSections": 2,
       "_containers": ["@A", "@B", "@C", "@D", "@E"], "_easyDifficultySections": ["Road/Section"],
       "_mediumDifficultySections": ["Road/Section"], "_hardDifficultySections": ["Road/Section"],
       "_veryHardDifficultySections": ["Road/Section"], "_boosterSections": ["Road/Section"],
       "_distanceBetweenRoadSection": 24, "_timeBetweenSpeedScaling": 6, "_speed": 14, "_timeBetweenSpawnBooster": 25}],
      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}, {"name": "E"}]})");
    // Assigning also adds a field the base does not have, which the _hardTimeThreshold case needs,
    // as the timer here carries only its type.
    generator["components"][static_cast<std::size_t>(component)][field] = std::move(value);
    return generator.dump();
  }

  // Each case is a file of its own: parsed templates are cached by path.
  std::string LoadError(const std::string& json) {
    // The counter gives Road/Case0, Road/Case1 and so on, and the test later looks for "Case" in
    // the message.
    const std::string path = "Road/Case" + std::to_string(_cases++);
    Write(path, json);
    try {
      engine().GetTemplates().Instantiate(path);
    } catch (const vx::ContentError& e) {
      return e.what();
    }
    // An empty string means the template loaded. Only content errors are turned into text; other
    // exceptions leave the function.
    return "";
  }

private:
  int _cases = 0;
};

TEST_F(RoadContentErrorsTest, NameTheFileAndTheField) {
  // The numbers are tried from both sides: a capacity of 0 and one of 2000000000 must both be
  // refused. The list of containers is one short of five, and a pool is tried both empty and with
  // a template that is not a section.
  struct Case {
    std::string json;
    const char* field;
  } cases[] = {
      {Generator("_containers", vx::Json::array({"@A", "@B", "@C", "@D"})), "_containers"},
      {Generator("_capacity", 0), "_capacity"},
      {Generator("_boosterSections", vx::Json::array({"Road/NotASection"})), "_boosterSections"},
      {Generator("_timeBetweenSpawnBooster", 0), "_timeBetweenSpawnBooster"},
      {Generator("_capacity", 2000000000), "_capacity"},
      {Generator("_maxNumbersOfSections", 100000), "_maxNumbersOfSections"},
      {Generator("_speed", -14), "_speed"},
      {Generator("_easyDifficultySections", vx::Json::array()), "_easyDifficultySections"},
      {Generator("_boosterSections", vx::Json::array()), "_boosterSections"},
      {Generator("_hardTimeThreshold", -1, 0), "_hardTimeThreshold"},
      {R"({"components": [{"type": "TrapZone", "_animator": "@.", "_perTime": 0}, {"type": "TrapZoneAnimator"}]})",
       "_perTime"},
      {R"({"components": [{"type": "TrapZone", "_animator": "@.", "_energyValue": -5, "_perTime": 0.5},
                          {"type": "TrapZoneAnimator"}]})",
       "_energyValue"},
      {R"({"components": [{"type": "BoosterView"}]})", "_animator"},
      {R"({"components": [{"type": "ItemBehaviourTemplate", "_shadowHolder": "@."}, {"type": "ShadowHolder"}]})",
       "_modelHolder"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.json);
    // The message must name the file that holds the bad reference, even when the fault shows in
    // the template it refers to. If the load succeeded, the text is empty and both searches fail.
    EXPECT_NE(error.find("Case"), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
  // Sets _speed to the 14 it already has, so this is the plain base. Without it, a base that never
  // loads could pass for a refusal of the changed fields.
  EXPECT_EQ(LoadError(Generator("_speed", 14)), "") << "the valid generator loads";
}

} // namespace
} // namespace voltrix
