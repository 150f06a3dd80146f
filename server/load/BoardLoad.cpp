// voltrix-board-load: a bounded load on board servers on loopback. Clients, each a player of its own, take
// recorded runs from a folder (runN.replay with its result in runN.result), ask a ticket and submit each run
// once, taking turns between the servers given; a 503 or 429 is sent again after its Retry-After. Beside
// them a reader asks the top ten every few milliseconds and keeps its latencies. At the end every accepted
// run's player is looked up on the other server, which must rank it as the accepting one did, and the
// board's own count of accepted runs must be the runs accepted: none lost. One line of figures, then exit 0
// when every run was accepted and ranked alike.
//   voltrix-board-load --runs DIR --port P [--port P2] [--clients 50] [--submissions N] [--max-seconds 900]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/Identity.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Run {
  std::string replay;
  std::int64_t result = 0;
};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Run> LoadRuns(const std::filesystem::path& folder, std::size_t count) {
  std::vector<Run> runs;
  for (std::size_t i = 0; runs.size() < count; ++i) {
    const std::filesystem::path replay = folder / ("run" + std::to_string(i) + ".replay");
    if (!std::filesystem::exists(replay)) break;
    runs.push_back({ReadFile(replay), std::stoll(ReadFile(folder / ("run" + std::to_string(i) + ".result")))});
  }
  return runs;
}

struct Accepted {
  std::string player;
  std::int64_t best = 0;
  std::int64_t rank = 0;
  std::size_t server = 0; // index of the accepting server
};

class Load {
public:
  Load(std::vector<int> ports, std::vector<Run> runs, Clock::time_point deadline)
      : _ports(std::move(ports)), _runs(std::move(runs)), _deadline(deadline) {}

  // One client: a player of its own, runs taken in turn until none is left or time is up.
  void Play(std::size_t client) {
    const std::string player = voltrix::board::RandomHex(16);
    const std::string token = voltrix::board::RandomHex(32);
    std::vector<std::unique_ptr<httplib::Client>> connections;
    for (const int port : _ports) {
      connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
      connections.back()->set_read_timeout(300, 0);
    }
    for (std::size_t next = _next++; next < _runs.size() && Clock::now() < _deadline; next = _next++) {
      const std::size_t server = (next + client) % _ports.size();
      httplib::Client& http = *connections[server];
      const json ticketAsk = {{"player", player}, {"token", token}};
      const json ticket = Send(http, "/tickets", ticketAsk.dump(), 201);
      if (ticket.is_null()) continue;
      const json submission = {{"player", player}, {"token", token}, {"ticket", ticket["ticket"]},
                               {"name", "Load " + std::to_string(client)}, {"result", _runs[next].result},
                               {"replay", _runs[next].replay}};
      const json answer = Send(http, "/runs", submission.dump(), 200);
      if (answer.is_null()) continue;
      const std::lock_guard lock(_mutex);
      _accepted.push_back({player, answer["best"].get<std::int64_t>(), answer["rank"].get<std::int64_t>(), server});
    }
  }

  // Asks the top ten every few milliseconds until the clients are done.
  void Read(const std::atomic<bool>& done) {
    httplib::Client http("127.0.0.1", _ports.front());
    while (!done) {
      const auto started = Clock::now();
      const httplib::Result result = http.Get("/top?n=10");
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
      if (result && result->status == 200) {
        _topMs.push_back(ms);
      } else {
        ++_topFailures;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Every accepted run's player, on another server than the one that accepted it; the number ranked otherwise.
  std::size_t CrossCheck() {
    std::vector<std::unique_ptr<httplib::Client>> connections;
    for (const int port : _ports) connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
    // A player's later runs may raise their best and others' may pass it: compare the last standing.
    std::map<std::string, const Accepted*> last;
    for (const Accepted& a : _accepted) last[a.player] = &a;
    std::size_t differing = 0;
    for (const auto& [player, accepted] : last) {
      httplib::Client& other = *connections[(accepted->server + 1) % connections.size()];
      httplib::Client& same = *connections[accepted->server];
      const httplib::Result there = other.Get(("/players/" + player).c_str());
      const httplib::Result here = same.Get(("/players/" + player).c_str());
      if (!there || !here || there->status != 200 || there->body != here->body) ++differing;
    }
    return differing;
  }

  std::int64_t BoardAccepted() {
    httplib::Client http("127.0.0.1", _ports.front());
    const httplib::Result result = http.Get("/stats");
    if (!result || result->status != 200) return -1;
    return json::parse(result->body)["runs"]["accepted"].get<std::int64_t>();
  }

  std::size_t Runs() const { return _runs.size(); }
  std::size_t AcceptedCount() const { return _accepted.size(); }
  std::size_t Retries() const { return _retries; }
  std::map<std::string, int> Refusals() const { return _refusals; }
  std::vector<double> TopMs() const { return _topMs; }
  std::size_t TopFailures() const { return _topFailures; }

private:
  // Sends until an answer other than 503 or 429 comes; the body when it is `want`, else null (counted).
  json Send(httplib::Client& http, const char* path, const std::string& body, int want) {
    while (Clock::now() < _deadline) {
      const httplib::Result result = http.Post(path, body, "application/json");
      if (result && (result->status == 503 || result->status == 429)) {
        ++_retries;
        const std::string wait = result->get_header_value("Retry-After");
        std::this_thread::sleep_for(std::chrono::seconds(wait.empty() ? 1 : std::stoi(wait)));
        continue;
      }
      if (result && result->status == want) return json::parse(result->body);
      const std::lock_guard lock(_mutex);
      const json refusal = result ? json::parse(result->body, nullptr, false) : json();
      ++_refusals[result ? std::to_string(result->status) + " " + refusal.value("reason", refusal.value("error", ""))
                         : "no answer: " + httplib::to_string(result.error())];
      return nullptr;
    }
    const std::lock_guard lock(_mutex);
    ++_refusals["out of time"];
    return nullptr;
  }

  std::vector<int> _ports;
  std::vector<Run> _runs;
  Clock::time_point _deadline;
  std::atomic<std::size_t> _next{0};
  std::atomic<std::size_t> _retries{0};
  std::mutex _mutex;
  std::vector<Accepted> _accepted;
  std::map<std::string, int> _refusals;
  std::vector<double> _topMs; // only the reader writes it
  std::size_t _topFailures = 0;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

} // namespace

int main(int argc, char** argv) {
  CLI::App app{"voltrix-board-load: a bounded load of recorded runs on board servers on loopback"};
  std::string folder;
  std::vector<int> ports;
  int clients = 50;
  std::size_t submissions = 2000;
  int maxSeconds = 900;
  int cores = 0;
  app.add_option("--runs", folder, "the folder of runN.replay and runN.result")->required();
  app.add_option("--port", ports, "a board server's port on 127.0.0.1 (repeatable)")->required();
  app.add_option("--clients", clients, "concurrent clients")->check(CLI::Range(1, 1000));
  app.add_option("--submissions", submissions, "runs submitted, each once");
  app.add_option("--max-seconds", maxSeconds, "the load stops after this long")->check(CLI::Range(1, 86400));
  app.add_option("--cores", cores, "the cores the servers' workers use, for the per-core figure");
  CLI11_PARSE(app, argc, argv);

  std::vector<Run> runs = LoadRuns(folder, submissions);
  if (runs.size() < submissions) {
    std::fprintf(stderr, "voltrix-board-load: %s holds %zu runs, %zu asked for\n", folder.c_str(), runs.size(), submissions);
    return 2;
  }
  Load load(ports, std::move(runs), Clock::now() + std::chrono::seconds(maxSeconds));
  std::atomic<bool> done{false};
  const auto started = Clock::now();
  std::thread reader([&] { load.Read(done); });
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) threads.emplace_back([&load, i] { load.Play(static_cast<std::size_t>(i)); });
  for (std::thread& thread : threads) thread.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  done = true;
  reader.join();

  const std::size_t differing = load.CrossCheck();
  const std::int64_t boardAccepted = load.BoardAccepted();
  const std::vector<double> top = load.TopMs();
  const double perSecond = static_cast<double>(load.AcceptedCount()) / seconds;
  std::printf("submitted %zu, accepted %zu, board counts %lld accepted, retried %zu (503/429), %zu servers, %d clients\n",
              load.Runs(), load.AcceptedCount(), static_cast<long long>(boardAccepted), load.Retries(), ports.size(),
              clients);
  for (const auto& [what, count] : load.Refusals()) std::printf("  not accepted: %s x%d\n", what.c_str(), count);
  std::printf("wall %.1f s, %.1f verified runs/s", seconds, perSecond);
  if (cores > 0) std::printf(" on %d worker cores: %.1f a core", cores, perSecond / cores);
  std::printf("\ntop?n=10 while submitting: %zu asked, p50 %.2f ms, p99 %.2f ms, max %.2f ms, %zu failed\n", top.size(),
              Percentile(top, 0.5), Percentile(top, 0.99), Percentile(top, 1.0), load.TopFailures());
  std::printf("players ranked alike on another server: %zu differ\n", differing);
  const bool whole = load.AcceptedCount() == load.Runs() && boardAccepted >= static_cast<std::int64_t>(load.Runs()) &&
                     differing == 0 && load.TopFailures() == 0;
  return whole ? 0 : 1;
}
