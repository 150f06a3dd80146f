#pragma once
// What verification decides about one submitted replay, and what it is asked: shared by the server and its
// worker processes, which pass both as JSON.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace voltrix::board {

// A content version the board accepts runs on.
struct KnownContent {
  std::string fingerprint; // as the replay's "content" line names it
  std::filesystem::path folder;
};

struct JudgeRequest {
  std::string replay;        // the replay file's text
  std::int64_t claimed = 0;  // the result the game claims
  double allowedSeconds = 0; // the longest simulated length the ticket allows
};

struct Verdict {
  std::string refusal;      // empty: accepted; else one of the protocol's reasons
  std::uint32_t second = 0; // "parted": the first second whose checksum differs
  std::int64_t reached = 0; // the result the replay played to
  double seconds = 0;       // the replay's simulated length
  std::string run;          // the run's identity (see RunIdentity), once the replay was read; "" before
  std::string detail;       // one line for the server's log

  bool Accepted() const { return refusal.empty(); }
};

nlohmann::json ToJson(const JudgeRequest& request);
JudgeRequest JudgeRequestFromJson(const nlohmann::json& json); // throws nlohmann::json::exception
nlohmann::json ToJson(const Verdict& verdict);
Verdict VerdictFromJson(const nlohmann::json& json); // throws nlohmann::json::exception

} // namespace voltrix::board
