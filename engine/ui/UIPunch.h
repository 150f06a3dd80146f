#pragma once
// UIPunch: a short pop of a UI element: Punch() swells its transform's scale to a peak and back over a
// duration (half a sine), in scaled time; the UI grows the element about its centre, text and children
// with it. A punch during a punch starts again from the current frame.
//
// Template fields: "peak" (scale at the middle of the pop, default 1.3), "duration" (seconds, 0.22).

#include "engine/core/Component.h"

namespace vx {

class UIPunch final : public Component {
public:
  void Configure(ConfigReader& reader) override;
  void OnFrame() override;
  void OnDisabled() override;

  void Punch();
  bool Running() const { return _running; }
  float Peak() const { return _peak; } // the largest scale a pop reaches

private:
  void SetScale(float scale);

  float _peak = 1.3f;
  float _duration = 0.22f; // seconds
  float _elapsed = 0.0f;   // seconds into the running pop
  bool _running = false;
};

} // namespace vx
