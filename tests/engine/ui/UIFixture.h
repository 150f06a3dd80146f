#pragma once
// A headless engine with a UI canvas and helpers to place elements and touch the screen.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIRect.h"
#include "support/EngineFixture.h"

namespace vx::test {

// Logs "<object>:down", "<object>:up" and "<object>:click" into a shared list.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEvent&) override { log->push_back(Owner().Name() + ":down"); }
  void OnPointerUp(const PointerEvent&) override { log->push_back(Owner().Name() + ":up"); }
  void OnPointerClick(const PointerEvent&) override { log->push_back(Owner().Name() + ":click"); }
};

class UIFixture : public EngineFixture {
protected:
  explicit UIFixture(EngineConfig config = {}) : EngineFixture(std::move(config)) {}

  SceneObject& Canvas(const std::string& name, int sortOrder = 0) {
    SceneObject& canvas = world().CreateObject(name);
    canvas.AddComponent<UICanvas>().SetSortOrder(sortOrder);
    return canvas;
  }

  // An element at `min` (top-left, reference pixels inside its parent) of `size`, with an Image.
  SceneObject& Element(const std::string& name, SceneObject& parent, glm::vec2 min, glm::vec2 size) {
    SceneObject& object = world().CreateObject(name, &parent.GetTransform());
    UIRect& rect = object.AddComponent<UIRect>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSize(size);
    rect.SetPosition(min);
    object.AddComponent<Image>();
    return object;
  }

  PointerRecorder& Record(SceneObject& object) {
    PointerRecorder& recorder = object.AddComponent<PointerRecorder>();
    recorder.log = &log;
    return recorder;
  }

  glm::vec2 ToScreen(glm::vec2 reference) { return ReferenceScreen::Of(engine()).ToScreen(reference); }

  // Press and release at a point in reference pixels, in one frame.
  void Tap(glm::vec2 reference) {
    engine().GetInput().QueuePress(ToScreen(reference));
    engine().GetInput().QueueRelease(ToScreen(reference));
    RunFrames(1);
  }
  void Press(glm::vec2 reference) {
    engine().GetInput().QueuePress(ToScreen(reference));
    RunFrames(1);
  }
  void Release(glm::vec2 reference) {
    engine().GetInput().QueueRelease(ToScreen(reference));
    RunFrames(1);
  }

  std::vector<std::string> log;
};

} // namespace vx::test
