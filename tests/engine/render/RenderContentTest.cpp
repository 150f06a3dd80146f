/*
 * Feeds malformed clips, controllers, materials and templates to their loaders and checks that
 * each error names the file and the place in the JSON. A table pairs each bad document with the
 * path its error must contain. For each row the fixture writes the document to a temporary file
 * under the assets folder, loads it through the matching library, deletes it and hands back the
 * error text for the final check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimationLibrary.h"
#include "engine/render/MaterialLibrary.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

// Bad render assets fail at load with the file and the JSON path of the offending value.
class RenderContent : public test::EngineFixture {
protected:
  RenderContent() : EngineFixture(EngineConfig{kAssets}) {}
  ~RenderContent() override { std::filesystem::remove(kAssets / "Broken"); } // only once it is empty

  // Selects which loader LoadError hands the written file to.
  enum class Kind { Clip, Controller, Material, Template };

  // Returns the text of the ContentError raised by loading the document. If the load succeeds the
  // message stays empty, so the file name check below fails. Other exception types are not caught
  // and would leave the file behind.
  std::string LoadError(Kind kind, const std::string& json) {
    // The test name and a running number give each document its own path, such as
    // "Broken/ErrorsNameTheFileAndTheField0", so nothing loaded earlier under the same path can
    // answer for it.
    const std::string path = "Broken/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             std::to_string(_cases++);
    const auto file = engine().GetTemplates().FileOf(path);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << json;
    std::string message;
    try {
      switch (kind) {
      case Kind::Clip: Engine::Current().Animations().Clip(path); break;
      case Kind::Controller: Engine::Current().Animations().Controller(path); break;
      case Kind::Material: Engine::Current().Materials().Load(path); break;
      case Kind::Template: engine().GetTemplates().Instantiate(path); break;
      }
    } catch (const ContentError& e) {
      message = e.what();
    }
    std::filesystem::remove(file);
    EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
    return message;
  }

  // Starts at 0 for each test, as googletest builds a new fixture every time; the test name in the
  // path keeps tests apart.
  int _cases = 0;
};

TEST_F(RenderContent, ErrorsNameTheFileAndTheField) {
  struct Case {
    Kind kind;
    const char* json;
    const char* where;
  };
  // Paths count from 0: "/curves/0/keys/1/0" is the time of the second key, refused because it
  // repeats the first key's 0. When two values conflict, one of them is blamed: near 5 with far 1
  // is reported at far, and an event at 1 in a clip of length 0.5 at the length.
  const Case cases[] = {
      {Kind::Clip, R"({"curves": [{"property": "position.y", "keys": [[0, 1], [0, 2]]}]})", "/curves/0/keys/1/0"},
      {Kind::Clip, R"({"curves": [{"property": "colour", "keys": [[0, 1]]}]})", "/curves/0/property"},
      {Kind::Clip, R"({"length": 0.5, "events": [{"time": 1, "method": "EndFalling"}]})", "/length"},
      {Kind::Clip, R"({"loop": true, "speed": 2, "length": 1})", "/speed"},
      {Kind::Controller,
       R"({"states": [{"name": "Run"}], "transitions": [{"from": "Run", "to": "Fly", "afterClip": true}]})",
       "/transitions/0/to"},
      {Kind::Controller,
       R"({"parameters": [{"name": "Die", "type": "trigger"}], "states": [{"name": "Run"}],
           "transitions": [{"from": "any", "to": "Run", "conditions": [{"parameter": "Die", "greater": 1}]}]})",
       "/transitions/0/conditions/0/greater"},
      {Kind::Controller,
       R"({"parameters": [{"name": "Speed", "type": "float"}], "states": [{"name": "Run"}],
           "transitions": [{"from": "any", "to": "Run", "conditions": [{"parameter": "Speed", "equals": 1}]}]})",
       "/transitions/0/conditions/0/equals"},
      {Kind::Controller, R"({"states": [{"name": "Run"}], "transitions": [{"from": "Run", "to": "Run"}]})",
       "/transitions/0"},
      {Kind::Controller, R"({"states": [{"name": "Run", "clip": "Animations/Nowhere"}]})", "/states/0/clip"},
      {Kind::Controller, R"({"states": []})", "/states"},
      {Kind::Material, R"({"colors": {"_ColorDim": "blue"}})", "/colors/_ColorDim"},
      {Kind::Material, R"({"colour": [1, 0, 0]})", "/colour"},
      {Kind::Template, R"({"components": [{"type": "Animator", "controller": "Animations/Nowhere"}]})",
       "/components/0/controller"},
      {Kind::Template, R"({"components": [{"type": "MeshRenderer", "material": {"color": 3}}]})",
       "/components/0/material/color"},
      {Kind::Template, R"({"components": [{"type": "ParticleSystem", "startSize": [1, 2, 3]}]})",
       "/components/0/startSize"},
      {Kind::Template, R"({"components": [{"type": "ParticleSystem", "shape": {"type": "torus"}}]})",
       "/components/0/shape/type"},
      {Kind::Template, R"({"components": [{"type": "Camera", "near": 5, "far": 1}]})", "/components/0/far"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string message = LoadError(c.kind, c.json);
    // The colon marks the end of the path, so an error at "/transitions/0/to:" cannot pass for one
    // expected at "/transitions/0:".
    EXPECT_NE(message.find(std::string(c.where) + ":"), std::string::npos) << message;
  }
}

} // namespace
} // namespace vx
