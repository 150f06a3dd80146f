// Content mutants: copies the assets, changes one to three values of one content file at random (a value of
// another type, null, an empty array, a huge or negative number, a missing field), starts the game headless on
// each mutant and checks that it never crashes or hangs, and that every rejection is one line naming the bad
// content with exit code 3.
//
//   voltrix_content_mutants VOLTRIX ASSETS MUTANTS [SEED]
//
// Mutants step through the files (sorted by path) with a stride prime to their count, so MUTANTS at least the
// file count touches every file and a few spread over all folders. The same SEED gives the same mutants.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kSeconds = "12";                // simulated seconds: the lobby and the first run
constexpr auto kHangBound = std::chrono::seconds(60); // wall time before a run counts as hung
constexpr const char* kScript = "when window Lobby open then +6 tap LobbyWindow/PlayButton\n";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Every value of the document by its JSON pointer, the root first.
void Collect(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
  out.push_back(at);
  if (value.is_object())
    for (auto it = value.begin(); it != value.end(); ++it)
      Collect(*it, at / it.key(), out);
  else if (value.is_array())
    for (std::size_t i = 0; i < value.size(); ++i)
      Collect(value[i], at / i, out);
}

// Changes one value of `doc`; returns what it did, for the report.
std::string Mutate(Json& doc, std::mt19937& rng) {
  std::vector<Json::json_pointer> values;
  Collect(doc, Json::json_pointer(), values);
  if (values.size() < 2) return "nothing to change";
  const Json::json_pointer at = values[1 + rng() % (values.size() - 1)];
  Json& target = doc[at];
  const std::string where = at.to_string();
  switch (rng() % 6) {
  case 0: {
    const Json others[] = {Json("x"), Json(7), Json(true), Json::object(), Json::array({1, 2})};
    Json replacement = others[rng() % 5];
    if (replacement.type() == target.type()) replacement = Json(0.5);
    target = replacement;
    return where + " -> " + replacement.dump();
  }
  case 1: target = nullptr; return where + " -> null";
  case 2: target = Json::array(); return where + " -> []";
  case 3: {
    const Json huge[] = {Json(2000000000), Json(4294967296LL), Json(1e30), Json(1e300)};
    target = huge[rng() % 4];
    return where + " -> " + target.dump();
  }
  case 4: {
    target = target.is_number() ? Json(-(std::abs(target.get<double>()) + 1.0)) : Json(-1);
    return where + " -> " + target.dump();
  }
  default: {
    Json& parent = doc[at.parent_pointer()];
    if (parent.is_object())
      parent.erase(at.back());
    else
      parent.erase(static_cast<std::size_t>(std::stoul(at.back())));
    return where + " removed";
  }
  }
}

std::size_t Stride(std::size_t count) {
  std::size_t stride = count / 3 + 1;
  while (std::gcd(stride, count) != 1)
    ++stride;
  return stride;
}

struct Outcome {
  enum class Kind { Exited, Crashed, Hung } kind;
  int code; // exit code or signal
};

Outcome Run(const std::vector<std::string>& args, const fs::path& errFile) {
  std::cout.flush();
  std::fflush(nullptr); // the child must not write the parent's buffered report again
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen(errFile.c_str(), "w", stderr);
    std::vector<char*> argv;
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + kHangBound;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return {Outcome::Kind::Hung, 0};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFSIGNALED(status)) return {Outcome::Kind::Crashed, WTERMSIG(status)};
  return {Outcome::Kind::Exited, WEXITSTATUS(status)};
}

// One line of the form the game promises for bad content: the prefix and a file under the copied assets.
bool NamesTheContent(const std::string& err, const fs::path& assets) {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("voltrix: bad content: ", 0) == 0 && line.find(assets.string()) != std::string::npos &&
        line.find(".json: ") != std::string::npos)
      return true;
  return false;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: voltrix_content_mutants VOLTRIX ASSETS MUTANTS [SEED]\n";
    return 2;
  }
  const fs::path voltrix = fs::absolute(argv[1]);
  const fs::path assets = argv[2];
  const long mutants = std::atol(argv[3]);
  const unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 1u;

  char dirTemplate[] = "/tmp/voltrix-mutants-XXXXXX";
  const fs::path scratch = mkdtemp(dirTemplate);
  const fs::path copy = scratch / "assets";
  fs::copy(assets, copy, fs::copy_options::recursive);
  const fs::path script = scratch / "script";
  WriteFile(script, kScript);

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(copy))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  int failures = 0;
  int rejected = 0;
  for (long i = 0; i < mutants; ++i) {
    const fs::path& file = files[(static_cast<std::size_t>(i) * Stride(files.size()) + seed) % files.size()];
    const std::string original = ReadFile(file);
    std::mt19937 rng(seed * 7919u + static_cast<unsigned>(i));
    Json doc = Json::parse(original);
    std::string what;
    for (auto n = static_cast<unsigned>(1 + rng() % 3); n > 0; --n)
      what += (what.empty() ? "" : "; ") + Mutate(doc, rng);
    WriteFile(file, doc.dump(1));

    const fs::path err = scratch / "err";
    const Outcome outcome = Run({voltrix.string(), "--headless", "--assets", copy.string(), "--seconds", kSeconds,
                                 "--script", script.string(), "--data-dir", (scratch / "data").string()},
                                err);
    const std::string errText = ReadFile(err);
    std::string verdict;
    if (outcome.kind == Outcome::Kind::Crashed)
      verdict = "crashed with signal " + std::to_string(outcome.code);
    else if (outcome.kind == Outcome::Kind::Hung)
      verdict = "still running after the bound";
    else if (outcome.code != 0 && (outcome.code != 3 || !NamesTheContent(errText, copy)))
      verdict = "exit code " + std::to_string(outcome.code) + " without a bad-content line naming the file";
    if (outcome.kind == Outcome::Kind::Exited && outcome.code == 3) ++rejected;
    if (!verdict.empty()) {
      ++failures;
      std::cout << "FAIL mutant " << i << " (seed " << seed << ") of " << fs::relative(file, copy).string() << ": "
                << what << "\n  " << verdict << "\n"
                << errText.substr(0, 2000) << "\n";
    }
    WriteFile(file, original);
    fs::remove_all(scratch / "data");
  }
  fs::remove_all(scratch);
  std::cout << mutants << " mutants of " << files.size() << " files: " << rejected << " rejected with the file named, "
            << (mutants - rejected - failures) << " accepted, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}
