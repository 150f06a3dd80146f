/*
 * Turns requests and verdicts into JSON and back, for the two ends of a worker's pipe. The key
 * names are the whole contract: a field added to a writer must be added to its reader too.
 */
#include "server/Verdict.h"

namespace voltrix::board {

nlohmann::json ToJson(const JudgeRequest& request) {
  return {{"replay", request.replay}, {"claimed", request.claimed}, {"allowed", request.allowedSeconds}};
}

JudgeRequest JudgeRequestFromJson(const nlohmann::json& json) {
  JudgeRequest request;
  request.replay = json.at("replay").get<std::string>();
  request.claimed = json.at("claimed").get<std::int64_t>();
  request.allowedSeconds = json.at("allowed").get<double>();
  return request;
}

nlohmann::json ToJson(const Verdict& verdict) {
  return {{"refusal", verdict.refusal}, {"second", verdict.second}, {"reached", verdict.reached},
          {"seconds", verdict.seconds}, {"run", verdict.run}, {"detail", verdict.detail}};
}

// A missing key or a wrong type throws, so no verdict is returned half filled; extra keys are
// ignored.
Verdict VerdictFromJson(const nlohmann::json& json) {
  Verdict verdict;
  verdict.refusal = json.at("refusal").get<std::string>();
  verdict.second = json.at("second").get<std::uint32_t>();
  verdict.reached = json.at("reached").get<std::int64_t>();
  verdict.seconds = json.at("seconds").get<double>();
  verdict.run = json.at("run").get<std::string>();
  verdict.detail = json.at("detail").get<std::string>();
  return verdict;
}

} // namespace voltrix::board
