#pragma once
// A headless engine on the road tests' own small templates (tests/game/road/assets): one-battery sections
// named after their pool, so a section's name tells where it came from, and a main camera at z = -10
// looking along +z, so the disable point at depth d lies at z = -10 + d.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "game/road/Item.h"
#include "game/road/RoadSection.h"
#include "support/EngineFixture.h"

namespace voltrix::test {

class RoadFixture : public vx::test::EngineFixture {
protected:
  static constexpr float kCameraZ = -10.0f; // world units

  RoadFixture() : EngineFixture(vx::EngineConfig{std::filesystem::path(__FILE__).parent_path() / "assets"}) {
    vx::SceneObject& camera = world().CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, kCameraZ});
    camera.AddComponent<vx::Camera>();
  }

  vx::SceneObject& Create(const std::string& path) { return engine().GetTemplates().Instantiate(path); }

  // The sections on the road (active), in hierarchy order.
  std::vector<RoadSection*> SectionsOnRoad() {
    std::vector<RoadSection*> sections;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (auto* s = o.GetComponent<RoadSection>(); s != nullptr && o.ActiveInHierarchy()) sections.push_back(s);
    });
    return sections;
  }

  static std::string NameOf(const RoadSection* section) {
    return section != nullptr ? section->Owner().Name() : "none";
  }
  static float ZOf(const RoadSection* section) { return section->GetTransform().Position().z; }
  static vx::SceneObject& ItemOf(const RoadSection* section) { return section->Items()[0]->Owner(); }
};

} // namespace voltrix::test
