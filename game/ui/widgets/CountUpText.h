#pragma once
// CountUpText: a label counting from one number up to another over a short time, on real time, so it runs
// behind a window that has stopped the game. The label reads `to` at the end; a new count starts from
// wherever it is asked to.
//
// Template fields: "_text": TextLabel (required), "_duration": seconds (default 0.8).

#include <cstdint>

#include "engine/core/Component.h"

namespace vx {
class TextLabel;
}

namespace voltrix {

class CountUpText final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnFrame() override;
  void OnDisabled() override;

  void CountUp(std::int32_t from, std::int32_t to);
  bool Running() const { return _running; }
  // The number shown `elapsed` seconds into a count of `duration` seconds: eases out, so it slows to its end.
  static std::int32_t ValueAt(std::int32_t from, std::int32_t to, float elapsed, float duration);

private:
  void Show(std::int32_t value);

  vx::TextLabel* _text = nullptr;
  float _duration = 0.8f; // seconds
  float _elapsed = 0.0f;  // seconds into the running count
  std::int32_t _from = 0;
  std::int32_t _to = 0;
  std::int32_t _shown = 0;
  bool _running = false;
};

} // namespace voltrix
