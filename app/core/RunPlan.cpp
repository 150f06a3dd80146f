/*
 * Works out when a run will stop and holds the requested screenshots against that time and against
 * the folders on disk. CheckRunPlan returns at the first missing folder, while a late shot only
 * adds a warning and the loop goes on.
 */
#include "app/core/RunPlan.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace voltrix::app {

namespace {

std::string Seconds(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The reason `file` cannot be written for want of its folder, or nothing.
std::optional<std::string> MissingFolder(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare name such as shot.png has no parent path, so there is no folder to check.
  if (folder.empty()) return std::nullopt;
  // With an error code a failed lookup gives false instead of throwing, so it ends in the "does
  // not exist" message.
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return std::nullopt;
  if (std::filesystem::exists(folder, ec)) return "'" + folder.string() + "' is not a folder";
  return "folder '" + folder.string() + "' does not exist";
}

} // namespace

std::optional<double> PlannedEnd(const Options& options) {
  if (options.seconds) return *options.seconds;
  if (!options.headless) return std::nullopt;
  // 300 frames at the default 1/60 s plan an end at 5 s.
  if (options.frames) return static_cast<double>(*options.frames) * options.dt;
  return kDefaultHeadlessSeconds;
}

RunPlanCheck CheckRunPlan(const Options& options) {
  RunPlanCheck check;
  if (!options.screenshotFile.empty()) {
    if (std::optional<std::string> missing = MissingFolder(options.screenshotFile)) {
      check.error = "--screenshot " + options.screenshotFile + ": " + *missing;
      return check;
    }
  }
  // Without a known end no shot is reported as late.
  const std::optional<double> end = PlannedEnd(options);
  for (const Options::TimedScreenshot& shot : options.screenshotsAt) {
    if (std::optional<std::string> missing = MissingFolder(shot.file)) {
      check.error = "--screenshot-at " + Seconds(shot.at) + " " + shot.file + ": " + *missing;
      return check;
    }
    // A frame ends within a rounding of the planned end; a shot timed there is still taken.
    if (end && shot.at > *end + 1e-9)
      check.warnings.push_back("--screenshot-at " + Seconds(shot.at) + " " + shot.file + " is after the run ends at " +
                               Seconds(*end) + " s and will not be taken");
  }
  return check;
}

} // namespace voltrix::app
