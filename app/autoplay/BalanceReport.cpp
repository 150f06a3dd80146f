/*
 * Builds statistics for each run from two feeds: trace lines count pickups, traps and difficulty
 * rises, while AfterFrame adds up running time and samples energy. Both fill _current, which a
 * GameLoopState line clears and the opening of the Fail window moves into _runs; outside that span
 * they record nothing. Events are timed by _current.seconds, which stands still while the robot is
 * not running. WriteTable and Svg read finished runs only, so a run still in progress appears in
 * neither.
 */
#include "app/autoplay/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/hero/HeroEnergy.h"

namespace voltrix::app {

namespace {

constexpr double kSampleSeconds = 0.5; // running seconds between energy samples

std::string_view Word(std::string_view& rest) {
  const std::size_t space = rest.find(' ');
  const std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

// Ranks let the summary rows take medians and extremes of difficulty as plain integers. Any name
// not listed here counts as Easy.
int DifficultyRank(std::string_view name) {
  if (name == "Medium") return 1;
  if (name == "Hard") return 2;
  if (name == "VeryHard") return 3;
  return 0;
}

const char* DifficultyOfRank(int rank) {
  static const char* const names[] = {"Easy", "Medium", "Hard", "VeryHard"};
  return names[std::clamp(rank, 0, 3)];
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the two middle
// values, and integers round toward zero: 3 and 4 give 3, and the ranks of Easy and Medium give
// Easy.
template <class T> T Median(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : static_cast<T>((values[middle - 1] + values[middle]) / 2);
}

// The value that 90 % of the runs stay at or below: the nearest rank.
template <class T>
T Percentile90(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  // Adding 9 before the division rounds up in whole numbers: 10 runs give 99 / 10 = 9, the ninth
  // value, and 5 runs give 54 / 10 = 5, the highest.
  const std::size_t rank = (values.size() * 9 + 9) / 10; // ceil(0.9 n), 1-based
  return values[rank - 1];
}

// printf into the end of `out`; the format attribute lets the compilers check every call's arguments.
__attribute__((format(printf, 2, 3))) void Append(std::string& out, const char* format, ...) {
  char buffer[256];
  std::va_list args;
  va_start(args, format);
  const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the full text needs, not what it stored, so the minimum keeps the
  // append inside the buffer. One call adds at most 255 characters, so long output has to be built
  // from several calls.
  if (written > 0) out.append(buffer, std::min(static_cast<std::size_t>(written), sizeof buffer - 1));
}

// A colour a run, spread round the hue circle.
std::string RunColour(std::size_t index, std::size_t count) {
  std::string colour;
  Append(colour, "hsl(%d,70%%,45%%)",
         static_cast<int>(360.0 * static_cast<double>(index) / static_cast<double>(std::max<std::size_t>(count, 1))));
  return colour;
}

} // namespace

BalanceReport::BalanceReport(std::FILE* progress, int plannedRuns) : _progress(progress), _plannedRuns(plannedRuns) {}

void BalanceReport::OnTraceEvent(std::string_view line) {
  std::string_view rest = line;
  const std::string_view event = Word(rest);
  if (event == "state") {
    if (rest == "GameLoopState") {
      // Starting again before the Fail window opens drops the unfinished run without recording it.
      _current = RunSummary{};
      _inRun = true;
      // So far in the past that a death before the run's first trap cannot count as a trap death.
      _lastTrapAt = -1e9;
      _nextSampleAt = 0.0;
    }
    return;
  }
  if (!_inRun) return;
  if (event == "item") {
    const std::string_view kind = Word(rest);
    if (kind == "BoosterView")
      ++_current.boosters;
    else
      ++_current.batteries;
    // The view need not end in a null character, which atoi requires, hence the copy. Each item
    // overwrites the result, so the last one stands; text that is not a number gives 0.
    _current.result = std::atoi(std::string(rest).c_str());
  } else if (event == "trap") {
    ++_current.traps;
    _lastTrapAt = _current.seconds;
  } else if (event == "difficulty") {
    _current.difficulty = std::string(rest);
    _current.rises.push_back({static_cast<float>(_current.seconds), _current.difficulty});
  } else if (event == "died") {
    // With a drain of 1.5 s, a trap touched at 10.0 claims a death up to 11.55. After a continue
    // the next death overwrites this, so the last one decides.
    _current.trapDeath = _current.seconds - _lastTrapAt <= _trapDrainSeconds + 0.05;
  } else if (event == "window" && rest == "Fail open") {
    EndRun();
  }
}

void BalanceReport::AfterFrame(vx::Engine& engine, float trapDrainSeconds) {
  if (!_inRun) return;
  _trapDrainSeconds = trapDrainSeconds;
  // The search is repeated each frame until the robot exists.
  if (!_energy) _energy = engine.GetWorld().FindComponent<HeroEnergy>();
  const HeroEnergy* energy = _energy.Get();
  _running = energy != nullptr && energy->Owner().ActiveInHierarchy() && energy->IsReducing();
  if (!_running) return;
  _current.seconds += engine.GetClock().Delta();
  // The first running frame always gives a sample. The next is due half a second after the actual
  // sample time, so a long frame yields one sample and no burst to catch up.
  if (_current.seconds >= _nextSampleAt) {
    _current.energy.push_back({static_cast<float>(_current.seconds), energy->EnergyParameter().Value()});
    _nextSampleAt = _current.seconds + kSampleSeconds;
  }
}

void BalanceReport::EndRun() {
  _inRun = false;
  _energy = nullptr; // the next run's robot is a new one
  _runs.push_back(std::move(_current));
  // The move leaves _current in an unspecified state, so it is replaced with fresh defaults.
  _current = RunSummary{};
  if (_progress == nullptr) return;
  const RunSummary& run = _runs.back();
  std::fprintf(_progress, "run %zu/%d: %.1f s, result %d, %s, %s\n", _runs.size(), _plannedRuns, run.seconds,
               run.result, run.difficulty.c_str(), run.trapDeath ? "trap-drain" : "drain");
  std::fflush(_progress);
}

void BalanceReport::WriteTable(std::FILE* out) const {
  std::fprintf(out, "%-7s %8s %9s %8s %6s %7s %-10s %s\n", "run", "seconds", "batteries", "boosters", "traps", "result",
               "difficulty", "death");
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    const RunSummary& r = _runs[i];
    std::fprintf(out, "%-7zu %8.1f %9d %8d %6d %7d %-10s %s\n", i + 1, r.seconds, r.batteries, r.boosters, r.traps,
                 r.result, r.difficulty.c_str(), r.trapDeath ? "trap-drain" : "drain");
  }
  // The summary needs at least one run: max_element on an empty list returns the end, which must
  // not be dereferenced.
  if (_runs.empty()) return;
  std::vector<double> seconds;
  std::vector<int> batteries, boosters, traps, results, ranks;
  int trapDeaths = 0;
  for (const RunSummary& r : _runs) {
    seconds.push_back(r.seconds);
    batteries.push_back(r.batteries);
    boosters.push_back(r.boosters);
    traps.push_back(r.traps);
    results.push_back(r.result);
    ranks.push_back(DifficultyRank(r.difficulty));
    trapDeaths += r.trapDeath ? 1 : 0;
  }
  // Applies pick to each column on its own, so a summary row mixes values from different runs. The
  // trap-drain share covers all runs and is the same in every row.
  const auto row = [&](const char* name, auto pick) {
    std::fprintf(out, "%-7s %8.1f %9d %8d %6d %7d %-10s %d/%zu trap-drain\n", name, pick(seconds), pick(batteries),
                 pick(boosters), pick(traps), pick(results), DifficultyOfRank(pick(ranks)), trapDeaths, _runs.size());
  };
  row("median", [](const auto& v) { return Median(v); });
  row("p90", [](const auto& v) { return Percentile90(v); });
  row("max", [](const auto& v) { return *std::max_element(v.begin(), v.end()); });
  row("min", [](const auto& v) { return *std::min_element(v.begin(), v.end()); });
}

std::string BalanceReport::Svg() const {
  constexpr double width = 960, left = 70, right = 930;
  constexpr double chartTop = 50, chartBottom = 400, histTop = 480, histBottom = 690;
  // These starting values are also lower limits, which keep the divisions in x and y away from
  // zero when there are no runs.
  double longest = 1.0;
  float topEnergy = 100.0f;
  for (const RunSummary& r : _runs) {
    longest = std::max(longest, r.seconds);
    for (const auto& s : r.energy)
      topEnergy = std::max(topEnergy, s.energy);
  }
  // Rounds the scale up to a multiple of 50: a peak of 130 gives an axis to 150.
  topEnergy = std::ceil(topEnergy / 50.0f) * 50.0f;
  const auto x = [&](double seconds) { return left + (right - left) * seconds / longest; };
  // SVG y grows downward, so energy is subtracted from the bottom edge: zero lands at 400 and the
  // top of the scale at 50.
  const auto y = [&](double energy) { return chartBottom - (chartBottom - chartTop) * energy / topEnergy; };

  std::string svg;
  Append(svg, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  Append(svg,
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"740\" viewBox=\"0 0 %.0f 740\" "
         "font-family=\"sans-serif\" font-size=\"12\">\n",
         width, width);
  Append(svg, "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n");
  Append(
      svg,
      "<text x=\"%.0f\" y=\"28\" font-size=\"16\">Energy over running time, %zu runs (dots: difficulty rises)</text>\n",
      left, _runs.size());
  // Axes and their scales.
  Append(svg, "<g stroke=\"#888\" fill=\"none\"><path d=\"M%.0f %.0f V%.0f H%.0f\"/></g>\n", left, chartTop,
         chartBottom, right);
  for (int i = 0; i <= 4; ++i) {
    const double energy = topEnergy * static_cast<float>(i) / 4.0;
    Append(svg, "<text x=\"%.0f\" y=\"%.1f\" text-anchor=\"end\">%.0f</text>\n", left - 6, y(energy) + 4, energy);
    const double seconds = longest * i / 4.0;
    Append(svg, "<text x=\"%.1f\" y=\"%.0f\" text-anchor=\"middle\">%.0f s</text>\n", x(seconds), chartBottom + 18,
           seconds);
  }
  for (std::size_t i = 0; i < _runs.size(); ++i) {
    const RunSummary& r = _runs[i];
    const std::string colour = RunColour(i, _runs.size());
    Append(svg, "<polyline class=\"run\" data-run=\"%zu\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"",
           i + 1, colour.c_str());
    for (const auto& s : r.energy)
      Append(svg, "%.1f,%.1f ", x(s.seconds), y(s.energy));
    Append(svg, "\"/>\n");
    for (const RunSummary::Rise& rise : r.rises) {
      // Samples are in time order, so the last one at or before the rise sets the dot's height. A
      // rise earlier than the first sample stays on the zero line.
      float energy = 0.0f;
      for (const auto& s : r.energy)
        if (s.seconds <= rise.seconds) energy = s.energy;
      Append(svg,
             "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"><title>run %zu: %s at %.0f s</title></circle>\n",
             x(rise.seconds), y(energy), colour.c_str(), i + 1, rise.difficulty.c_str(), rise.seconds);
    }
  }

  // Histogram of run lengths.
  const int bins = std::clamp(static_cast<int>(_runs.size()), 1, 12);
  // Whole seconds, at least one, rounded up so the bins together reach the longest run: 100 s over
  // 12 bins gives 9 s each, 108 s in all.
  const double binSeconds = std::max(1.0, std::ceil(longest / bins));
  std::vector<int> counts(static_cast<std::size_t>(bins), 0);
  // A run exactly at the upper end would fall one past the last bin: with 3 bins of 20 s, 60 s
  // gives index 3, which the minimum brings back to 2.
  for (const RunSummary& r : _runs)
    ++counts[static_cast<std::size_t>(std::min(bins - 1, static_cast<int>(r.seconds / binSeconds)))];
  // At least 1, because with no runs the single bin is empty and the bar height divides by this.
  const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
  Append(svg, "<text x=\"%.0f\" y=\"%.0f\" font-size=\"16\">Run lengths</text>\n", left, histTop - 16);
  const double barWidth = (right - left) / bins;
  for (int b = 0; b < bins; ++b) {
    // Bars are scaled to the fullest bin: with 4 runs there, a bin of 2 is 105 of the 210 units
    // high.
    const double height = (histBottom - histTop) * counts[static_cast<std::size_t>(b)] / most;
    // The shift by 1 and the width less 2 leave a gap of two units between neighbouring bars.
    Append(svg, "<rect class=\"bin\" x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#4a7fc1\"/>\n",
           left + b * barWidth + 1, histBottom - height, barWidth - 2, height);
    Append(svg, "<text x=\"%.1f\" y=\"%.0f\" text-anchor=\"middle\">%.0f-%.0f s</text>\n", left + (b + 0.5) * barWidth,
           histBottom + 16, b * binSeconds, (b + 1) * binSeconds);
    if (counts[static_cast<std::size_t>(b)] > 0)
      Append(svg, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%d</text>\n", left + (b + 0.5) * barWidth,
             histBottom - height - 4, counts[static_cast<std::size_t>(b)]);
  }
  Append(svg, "</svg>\n");
  return svg;
}

} // namespace voltrix::app
