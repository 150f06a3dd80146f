/*
 * Counts a label towards a number by working out the value from the elapsed time, so the frame
 * rate does not change the result. CountUp starts a run, OnFrame advances it, and OnDisabled jumps
 * to the end if the label is hidden midway.
 */
#include "game/ui/widgets/CountUpText.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/widgets/NumberText.h"

namespace voltrix {

VX_REGISTER_COMPONENT(CountUpText);

void CountUpText::Configure(vx::ConfigReader& reader) {
  reader.Reference("_text", _text);
  reader.Field("_duration", _duration, vx::Positive);
}

std::int32_t CountUpText::ValueAt(std::int32_t from, std::int32_t to, float elapsed, float duration) {
  const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
  // Returns the target itself, so rounding cannot leave the count one short.
  if (t >= 1.0f) return to;
  // Counting from 0 to 100, half the time already shows 75.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  // In 64 bits: the span of two 32-bit results may not fit in 32.
  const auto span = static_cast<std::int64_t>(to) - from;
  return static_cast<std::int32_t>(from + static_cast<std::int64_t>(static_cast<double>(span) * eased));
}

void CountUpText::CountUp(std::int32_t from, std::int32_t to) {
  _from = from;
  _to = to;
  _elapsed = 0.0f;
  _running = true;
  _shown = from;
  // Written directly because Show would skip a number equal to the last one shown, even if other
  // code had changed the label since.
  _text->SetText(NumberText(from).View());
}

void CountUpText::OnFrame() {
  if (!_running) return;
  _elapsed += vx::Time::UnscaledDelta();
  Show(ValueAt(_from, _to, _elapsed, _duration));
  _running = _shown != _to;
}

void CountUpText::OnDisabled() {
  if (!_running) return;
  _running = false;
  Show(_to);
}

// Only a changed number is written, so the frames between two numbers cost nothing.
void CountUpText::Show(std::int32_t value) {
  if (value == _shown) return;
  _shown = value;
  _text->SetText(NumberText(value).View());
}

} // namespace voltrix
