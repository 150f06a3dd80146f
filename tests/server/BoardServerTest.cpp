// voltrix-board against real runs: servers on loopback on free ports, on SQLite and on a throwaway
// PostgreSQL cluster, judging replays the game recorded with --record.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BoardProcess.h"
#include "ThrowawayPostgres.h"
#include "server/Identity.h"

namespace voltrix::board::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps the bytes as recorded. A file that cannot be opened gives an empty string,
// which Recordings takes as a failed recording.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A replay with the result its own game stored, so that a test can claim the true figure or a
// deliberately wrong one.
struct RecordedRun {
  std::string replay;
  std::int64_t result = 0; // the fail window's figure: the store's last result
};

// Runs the game records once per test binary: autoplay runs of their own seeds, each handed out once (a
// run is accepted once), and a few seconds recorded at a thousand frames a second.
class Recordings {
public:
  // Recording starts at the first call, so a binary run whose tests never ask for a run does not
  // pay for it.
  static Recordings& Get() {
    static Recordings recordings;
    return recordings;
  }
  // Hands out the runs in order and never the same one twice, since a board that has accepted a
  // replay refuses it afterwards. Running out throws, which fails the calling test with a clear
  // message.
  RecordedRun Take() {
    const std::lock_guard lock(_mutex);
    if (_next >= _runs.size()) throw std::runtime_error("the test binary took more runs than it recorded");
    return _runs[_next++];
  }
  // The two special recordings are shared rather than handed out: the tests expect each submission
  // of them to be refused, so they are not used up.
  const std::string& SlowMotion() { return _slowMotion; }
  const std::string& EndlessContinues() { return _endlessContinues; }

private:
  // The tests of one backend take ten runs: three in the busy test, two in
  // TakesATicketAndARunOnceOnly and one each in five others. A further test that calls Take needs
  // a larger number here.
  static constexpr std::size_t kRuns = 10;

  // Recorded side by side: a sanitizer build takes a second or more for each.
  Recordings() : _folder(fs::temp_directory_path() / ("voltrix-board-runs-" + RandomHex(6))), _runs(kRuns) {
    fs::create_directories(_folder);
    std::vector<std::thread> recorders;
    // _runs already has its full size, so each thread writes only its own element and no lock is
    // needed.
    for (std::size_t i = 0; i < kRuns; ++i) recorders.emplace_back([this, i] { _runs[i] = Record(i); });
    const fs::path slow = _folder / "slow.replay";
    // A step of 0.001 s over 3 s gives about 3000 frames, far more a second than the frame-time
    // rule lets through.
    RunCommand({VOLTRIX_EXECUTABLE, "--headless", "--autoplay", "--dt", "0.001", "--seconds", "3", "--record", slow.string()});
    // The bot taking every continue: its fourth comes some 210 s in.
    const fs::path endless = _folder / "endless.replay";
    RunCommand({VOLTRIX_EXECUTABLE, "--headless", "--autoplay", "--policy", "always-continue", "--seconds", "240",
                "--seed", "7", "--data-dir", (_folder / "endless").string(), "--record", endless.string()});
    // The elements of _runs may be read only after every recorder has ended.
    for (std::thread& recorder : recorders) recorder.join();
    _slowMotion = ReadFile(slow);
    _endlessContinues = ReadFile(endless);
    // Record returns an empty run when the game exits with an error, and a replay file that could
    // not be read is empty too; either stops the tests here instead of surfacing later as a
    // puzzling refusal.
    for (const RecordedRun& run : _runs)
      if (run.replay.empty()) throw std::runtime_error("recording a run failed");
  }
  // The error_code overload is used so that a folder that cannot be removed does not throw out of
  // a destructor.
  ~Recordings() {
    std::error_code error;
    fs::remove_all(_folder, error);
  }
  // Plays one run in a data folder of its own, so that LastResult in the store belongs to this run
  // and no parallel one. Seeds go from 100 for index 0 to 109 for index 9, which keeps the replays
  // distinct.
  RecordedRun Record(std::size_t index) const {
    const fs::path data = _folder / ("data" + std::to_string(index));
    const fs::path file = _folder / ("run" + std::to_string(index) + ".replay");
    const int exit = RunCommand({VOLTRIX_EXECUTABLE, "--headless", "--autoplay", "--runs", "1", "--seed",
                                 std::to_string(100 + index), "--data-dir", data.string(), "--record", file.string()});
    if (exit != 0) return {};
    const json store = json::parse(ReadFile(data / "settings.json"));
    // Progress is stored as a string that itself holds JSON, hence the second parse.
    const json progress = json::parse(store.at("Progress").get<std::string>());
    return {ReadFile(file), progress.at("WorldData").at("LootData").at("LastResult").get<std::int64_t>()};
  }

  fs::path _folder;
  std::vector<RecordedRun> _runs;
  std::string _slowMotion;
  std::string _endlessContinues;
  std::mutex _mutex;
  std::size_t _next = 0;
};

// What a test looks at in a reply. Status stays 0 when no reply came, so an expectation on the
// status fails rather than the request throwing.
struct Answer {
  int status = 0;
  json body;
  std::string retryAfter;
};

Answer Ask(int port, const std::string& method, const std::string& path, const std::string& body = "") {
  httplib::Client client("127.0.0.1", port);
  // A submission is answered only after the board has replayed the run, which can take long in a
  // slow build.
  client.set_read_timeout(60, 0);
  httplib::Result result = method == "GET" ? client.Get(path.c_str())
                                           : client.Post(path.c_str(), body, "application/json");
  if (!result) return {};
  // With exceptions turned off in the parse, a body that is not JSON becomes a discarded value and
  // the status can still be checked.
  return {result->status, json::parse(result->body, nullptr, false), result->get_header_value("Retry-After")};
}

Answer Post(int port, const std::string& path, const json& body) { return Ask(port, "POST", path, body.dump()); }

// The initializers run for each object, so every `Player{}` is a new player whom the board has not
// seen.
struct Player {
  std::string id = RandomHex(16);
  std::string token = RandomHex(32);
};

// Asks for a ticket as `player`. The status is checked with EXPECT, since ASSERT cannot be used in
// a function that returns a value; an answer object without a ticket yields an empty string.
std::string Ticket(int port, const Player& player) {
  const Answer answer = Post(port, "/tickets", {{"player", player.id}, {"token", player.token}});
  EXPECT_EQ(answer.status, 201) << answer.body;
  return answer.body.value("ticket", "");
}

json Submission(const Player& player, const std::string& ticket, std::int64_t result, const std::string& replay,
                const std::string& name = "Tester") {
  return {{"player", player.id}, {"token", player.token}, {"ticket", ticket}, {"name", name},
          {"result", result},    {"replay", replay}};
}

// Each line's text replaced where `edit` says.
std::string EditLines(const std::string& text, const std::function<std::string(const std::string&)>& edit) {
  // getline drops the newline and the loop puts one back, so text that ends in a newline comes
  // back unchanged when `edit` changes nothing. The check that an edit really took place relies on
  // this.
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out += edit(line) + "\n";
  return out;
}

enum class Backend { Sqlite, Postgresql };

// The servers of one backend, shared by its tests: a lenient one (the ticket's slack is huge, since recorded
// runs reach the board far sooner than they last), one with the default slack, one with a low rate, and one
// with a single worker and no queue.
struct Boards {
  // The servers are stopped before their data folder is removed. The PostgreSQL cluster is a
  // member, destroyed only after this body, so it outlives the servers that use it.
  ~Boards() {
    lenient.reset();
    strict.reset();
    limited.reset();
    narrow.reset();
    std::error_code error;
    if (!data.empty()) fs::remove_all(data, error);
  }

  std::unique_ptr<ThrowawayPostgres> postgres;
  fs::path data;
  std::unique_ptr<BoardProcess> lenient, strict, limited, narrow;
  // Why the backend cannot be tested; empty when it can. When it is set, the server pointers are
  // null.
  std::string skip;
};

// Builds a backend's servers on first use and keeps them until the program ends, so tests share
// one store and must not assume an empty board. A PostgreSQL that could not be started is
// remembered as well: later tests get the same reason without another try.
Boards& BoardsFor(Backend backend) {
  static std::map<Backend, std::unique_ptr<Boards>> made;
  std::unique_ptr<Boards>& boards = made[backend];
  if (boards) return *boards;
  boards = std::make_unique<Boards>();
  std::vector<std::string> store;
  if (backend == Backend::Postgresql) {
    boards->postgres = ThrowawayPostgres::Start(boards->skip);
    if (!boards->postgres) return *boards;
    store = {"--database", boards->postgres->Url()};
  } else {
    boards->data = fs::temp_directory_path() / ("voltrix-board-data-" + RandomHex(6));
    store = {"--data", boards->data.string()};
  }
  // Adds the same store to each server's own options, so that a run accepted by one of the four is
  // ranked by the others.
  auto with = [&store](std::vector<std::string> more) {
    more.insert(more.end(), store.begin(), store.end());
    return more;
  };
  // Only the property under test differs from server to server. The high rates keep the many
  // requests from one address and player from being limited where that is not the subject.
  boards->lenient = std::make_unique<BoardProcess>(with({"--workers", "2", "--ticket-slack", "1000000",
                                                         "--address-rate", "100000", "--player-rate", "100000"}));
  boards->strict = std::make_unique<BoardProcess>(with({"--workers", "1", "--address-rate", "100000",
                                                        "--player-rate", "100000"}));
  // Slack and address rate stay at their defaults, because this server is only asked for tickets.
  boards->limited = std::make_unique<BoardProcess>(with({"--workers", "1", "--player-rate", "2"}));
  boards->narrow = std::make_unique<BoardProcess>(with({"--workers", "1", "--queue", "0", "--ticket-slack", "1000000",
                                                        "--address-rate", "100000", "--player-rate", "100000"}));
  return *boards;
}

// Runs each test once per backend against that backend's shared servers. Tests keep apart by using
// new players and runs, not by clearing the store.
class BoardServer : public testing::TestWithParam<Backend> {
protected:
  void SetUp() override {
    _boards = &BoardsFor(GetParam());
    // A skip in SetUp keeps the test body from running, so the null server pointers are never
    // used.
    if (!_boards->skip.empty()) GTEST_SKIP() << _boards->skip << ": the PostgreSQL board is not tested";
  }
  int Lenient() const { return _boards->lenient->Port(); }

  // Submits a run of `player` on a ticket of its own.
  Answer Submit(const Player& player, std::int64_t result, const std::string& replay, int port = 0) {
    // Port 0 stands for the lenient server. The ticket comes from the same server the run is then
    // sent to.
    port = port == 0 ? Lenient() : port;
    return Post(port, "/runs", Submission(player, Ticket(port, player), result, replay));
  }

  Boards* _boards = nullptr;
};

// Follows one accepted run through each place that shows it: the submission's answer, the player's
// page, the top list and a second server. The rank is read from the answer and not assumed to be
// 1, as other tests may have ranked players on the same board.
TEST_P(BoardServer, RanksAVerifiedRun) {
  const RecordedRun run = Recordings::Get().Take();
  const Player player;
  const Answer accepted = Submit(player, run.result, run.replay);
  ASSERT_EQ(accepted.status, 200) << accepted.body;
  EXPECT_EQ(accepted.body["accepted"], true);
  EXPECT_EQ(accepted.body["result"], run.result);
  EXPECT_EQ(accepted.body["best"], run.result);
  ASSERT_TRUE(accepted.body["rank"].is_number_integer()) << accepted.body;
  const std::int64_t rank = accepted.body["rank"];

  const Answer standing = Ask(Lenient(), "GET", "/players/" + player.id);
  ASSERT_EQ(standing.status, 200);
  EXPECT_EQ(standing.body, json({{"id", player.id}, {"name", "Tester"}, {"best", run.result}, {"rank", rank}}));
  const Answer top = Ask(Lenient(), "GET", "/top?n=100");
  ASSERT_EQ(top.status, 200);
  ASSERT_GE(top.body["top"].size(), static_cast<std::size_t>(rank));
  // Ranks count from 1 and the array from 0: rank 3 is at index 2.
  EXPECT_EQ(top.body["top"][static_cast<std::size_t>(rank - 1)], json({{"rank", rank}, {"name", "Tester"}, {"result", run.result}}));
  // The other servers of the board rank it too.
  EXPECT_EQ(Ask(_boards->strict->Port(), "GET", "/players/" + player.id).body["rank"], rank);
}

// The replay is genuine and only the claim is wrong, by one, so the refusal must come from
// comparing the claim with what the replay plays out to.
TEST_P(BoardServer, RefusesAnEditedClaimAndKeepsTheReason) {
  const RecordedRun run = Recordings::Get().Take();
  const Player player;
  // The count is shared with other tests, so only its growth is checked.
  const std::int64_t refusedBefore = Ask(Lenient(), "GET", "/stats").body["runs"]["refused"];
  const Answer refused = Submit(player, run.result + 1, run.replay);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body, json({{"accepted", false}, {"error", "refused"}, {"reason", "result-differs"}}));
  EXPECT_EQ(Ask(Lenient(), "GET", "/players/" + player.id).body["rank"], nullptr);
  EXPECT_GT(Ask(Lenient(), "GET", "/stats").body["runs"]["refused"].get<std::int64_t>(), refusedBefore);
}

TEST_P(BoardServer, RefusesAnEditedInputAtTheSecondWhereItParts) {
  const RecordedRun run = Recordings::Get().Take();
  // The pointer's moves of one second mirrored across the screen: the robot steers elsewhere, and the
  // check written at the end of that second no longer matches.
  constexpr int kEditedSecond = 20;
  int second = 0;
  const std::string edited = EditLines(run.replay, [&second](const std::string& line) {
    // A `check N` line closes second N, so after `check 20` the frames up to `check 21` are the
    // ones edited. That is why the board is expected to name second 21, kEditedSecond + 1.
    if (line.rfind("check ", 0) == 0) second = std::stoi(line.substr(6));
    if (second != kEditedSecond || line.rfind("f ", 0) != 0) return line;
    std::istringstream words(line);
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    // Words 0 and 1 are `f` and the frame time; input follows from word 2. After an `m` comes x,
    // which becomes 540 - x: 100 turns into 440. The bound on i keeps w[i + 1] inside the line.
    for (std::size_t i = 2; i + 1 < w.size(); ++i)
      if (w[i] == "m") w[i + 1] = std::to_string(540.0 - std::stod(w[i + 1]));
    std::string out;
    for (const std::string& word : w) out += (out.empty() ? "" : " ") + word;
    return out;
  });
  // Without this, a run whose pointer rests in that second would be sent unedited and be accepted,
  // hiding what the test is about.
  ASSERT_NE(edited, run.replay) << "the run has no pointer moves in second " << kEditedSecond;
  const Answer refused = Submit(Player{}, run.result, edited);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body["reason"], "parted") << refused.body;
  EXPECT_EQ(refused.body["second"], kEditedSecond + 1);
}

// Two rules about time: frames too short to be a real display's, and more play than could have
// passed since the ticket was given. The second needs the strict server, since the lenient one's
// slack would let the run through.
TEST_P(BoardServer, RefusesSlowMotionAndARunLongerThanItsTicket) {
  const Answer slow = Submit(Player{}, 0, Recordings::Get().SlowMotion());
  EXPECT_EQ(slow.status, 422);
  EXPECT_EQ(slow.body["reason"], "frame-time") << slow.body;

  // A run of minutes sent a moment after its ticket, to a board with the default slack.
  const RecordedRun run = Recordings::Get().Take();
  const Answer early = Submit(Player{}, run.result, run.replay, _boards->strict->Port());
  EXPECT_EQ(early.status, 422);
  EXPECT_EQ(early.body["reason"], "longer-than-ticket") << early.body;
}

// Uses the 240 s recording, long enough to hold the fourth continue. Its frame times are ordinary
// and the lenient server ignores its length, which leaves the number of continues as the reason.
TEST_P(BoardServer, RefusesARunThatContinuesBeyondTheBound) {
  const Answer endless = Submit(Player{}, 0, Recordings::Get().EndlessContinues());
  EXPECT_EQ(endless.status, 422);
  EXPECT_EQ(endless.body["reason"], "too-many-continues") << endless.body;
}

// Uses up one ticket and one replay, then tries each way of using either again. Cases change the
// ticket, the player or the replay, and the expected reason tells which rule answered.
TEST_P(BoardServer, TakesATicketAndARunOnceOnly) {
  const RecordedRun run = Recordings::Get().Take();
  const Player player;
  const std::string ticket = Ticket(Lenient(), player);
  ASSERT_EQ(Post(Lenient(), "/runs", Submission(player, ticket, run.result, run.replay)).status, 200);

  // Only the version in the header changes. Run identity leaves the header out, so the board still
  // knows the run.
  const std::string copied = EditLines(run.replay, [](const std::string& line) {
    return line.rfind("version ", 0) == 0 ? "version 9.9.9" : line;
  });
  // A run the board has not seen, so that in the ticket cases the replay itself gives no ground
  // for refusal.
  const RecordedRun other = Recordings::Get().Take();
  struct Case {
    const char* what;
    Player player;
    std::string ticket;
    std::string replay;
    const char* reason;
  };
  const Player thief;
  // The tickets are drawn while the table is built, before any case is sent. The third case reuses
  // the one spent above, and the last pairs a fresh ticket with a player it was not given to.
  const Case cases[] = {
      {"the same replay again", player, Ticket(Lenient(), player), run.replay, "replay-used"},
      {"another player's replay with its header changed", thief, Ticket(Lenient(), thief), copied, "replay-used"},
      {"another run on a used ticket", player, ticket, other.replay, "ticket-used"},
      {"a ticket never given", player, RandomHex(16), other.replay, "unknown-ticket"},
      {"another player's ticket", thief, Ticket(Lenient(), player), other.replay, "unknown-ticket"},
  };
  for (const Case& c : cases) {
    // Every case claims the first run's result, also with the other replay. The ticket reasons
    // expected there mean the ticket is judged before the claim.
    const Answer refused = Post(Lenient(), "/runs", Submission(c.player, c.ticket, run.result, c.replay));
    EXPECT_EQ(refused.status, 422) << c.what;
    EXPECT_EQ(refused.body["reason"], c.reason) << c.what << ": " << refused.body;
  }
  // The other run was refused only for its tickets: it is accepted on a ticket of its own.
  EXPECT_EQ(Submit(player, other.result, other.replay).status, 200);
}

// Points the replay at content the board does not hold. The frames and the claim stay true, so the
// content line alone causes the refusal, and /health shows that one content is known.
TEST_P(BoardServer, RefusesUnknownContent) {
  const RecordedRun run = Recordings::Get().Take();
  const std::string elsewhere = EditLines(run.replay, [](const std::string& line) {
    return line.rfind("content ", 0) == 0 ? "content 0123456789abcdef" : line;
  });
  const Answer refused = Submit(Player{}, run.result, elsewhere);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body["reason"], "unknown-content") << refused.body;
  EXPECT_EQ(Ask(Lenient(), "GET", "/health").body["contents"].size(), 1u);
}

// The first ticket ties the token to the player's id; from then on tickets, runs and renames under
// that id need the same token. The impostor has the right id and another token.
TEST_P(BoardServer, RefusesAWrongTokenForAKnownPlayer) {
  const Player player;
  const std::string ticket = Ticket(Lenient(), player);
  Player impostor = player;
  impostor.token = RandomHex(32);
  EXPECT_EQ(Post(Lenient(), "/tickets", {{"player", player.id}, {"token", impostor.token}}).body["error"], "bad-token");
  const Answer run = Post(Lenient(), "/runs", Submission(impostor, ticket, 0, Recordings::Get().SlowMotion()));
  EXPECT_EQ(run.status, 401);
  EXPECT_EQ(run.body["error"], "bad-token");
  const std::string rename = "/players/" + player.id + "/name";
  EXPECT_EQ(Post(Lenient(), rename, {{"token", impostor.token}, {"name", "Impostor"}}).status, 401);
  // The owner's rename goes through after the impostor's was refused, so it is the token that
  // decides and not the request's form.
  EXPECT_EQ(Post(Lenient(), rename, {{"token", player.token}, {"name", "Ёжик-7"}}).status, 200);
  EXPECT_EQ(Ask(Lenient(), "GET", "/players/" + player.id).body["name"], "Ёжик-7");
  // The ticket was not used up by the refused submission.
  EXPECT_EQ(Post(Lenient(), "/runs", Submission(player, ticket, 0, "not a replay")).body["reason"], "malformed");
}

// Requests that fail before any replay is judged get 400, 404 or 413 with an error code. A
// well-formed request with a bad replay gets 422 and a reason instead, as the end of the test
// shows.
TEST_P(BoardServer, RefusesOversizedAndMalformedRequests) {
  const Player player;
  const std::string ticket = Ticket(Lenient(), player);
  json missing = Submission(player, ticket, 0, "x");
  missing.erase("ticket");
  json negative = Submission(player, ticket, -1, "x");
  // 9 << 20 is 9,437,184 bytes of replay text, enough to pass the body's bound whatever the other
  // fields add.
  json huge = Submission(player, ticket, 0, std::string(9u << 20, 'f'));
  struct Case {
    const char* what;
    std::string method, path, body;
    int status;
    const char* error;
  };
  const Case cases[] = {
      {"a body over the bound", "POST", "/runs", huge.dump(), 413, "too-large"},
      {"no JSON", "POST", "/runs", "{\"player\":", 400, "bad-request"},
      {"an array", "POST", "/runs", "[]", 400, "bad-request"},
      {"a missing field", "POST", "/runs", missing.dump(), 400, "bad-request"},
      {"a negative result", "POST", "/runs", negative.dump(), 400, "bad-request"},
      {"a name too short", "POST", "/runs", Submission(player, ticket, 0, "x", "ab").dump(), 400, "bad-name"},
      {"an id of capitals", "POST", "/tickets", json({{"player", "ABCDEF0123456789ABCDEF0123456789"},
                                                      {"token", player.token}}).dump(), 400, "bad-request"},
      {"n of 0", "GET", "/top?n=0", "", 400, "bad-request"},
      {"n not a number", "GET", "/top?n=ten", "", 400, "bad-request"},
      {"an ill-formed id", "GET", "/players/xyz", "", 400, "bad-request"},
      {"a player never seen", "GET", "/players/" + RandomHex(16), "", 404, "unknown-player"},
      {"an unknown path", "GET", "/admin", "", 404, "not-found"},
  };
  for (const Case& c : cases) {
    const Answer answer = Ask(Lenient(), c.method, c.path, c.body);
    EXPECT_EQ(answer.status, c.status) << c.what;
    // The code is checked beside the status, since several different mistakes share status 400.
    EXPECT_EQ(answer.body["error"], c.error) << c.what << ": " << answer.body;
  }
  // A replay that is no replay is refused, and the refusal kept.
  const Answer broken = Post(Lenient(), "/runs", Submission(player, ticket, 0, "voltrix-replay 3\nframes\nf x\n"));
  EXPECT_EQ(broken.status, 422);
  EXPECT_EQ(broken.body["reason"], "malformed");
}

// A browser sends a preflight OPTIONS request before a cross-origin POST of JSON, and withholds a
// reply from the page unless the allow-origin header is there. Plain HTTP calls stand in for the
// browser here.
TEST_P(BoardServer, LetsThePageAskFromItsOwnOrigin) {
  httplib::Client client("127.0.0.1", Lenient());
  const httplib::Headers page{{"Origin", "http://127.0.0.1:8080"}, {"Access-Control-Request-Method", "POST"},
                              {"Access-Control-Request-Headers", "content-type"}};
  const httplib::Result preflight = client.Options("/runs", page);
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, 204);
  EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Headers").find("Content-Type"), std::string::npos);
  // Refusals too, so that the page reads their reason and their Retry-After.
  const httplib::Result refused = client.Post("/tickets", page, "[]", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_EQ(refused->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(refused->get_header_value("Access-Control-Expose-Headers"), "Retry-After");
}

TEST_P(BoardServer, LimitsThePlayersRate) {
  const int port = _boards->limited->Port();
  const Player player;
  // These two spend the whole allowance of a server started with a player rate of 2, so the third
  // request is the first to be limited.
  Ticket(port, player);
  Ticket(port, player);
  const Answer limited = Post(port, "/tickets", {{"player", player.id}, {"token", player.token}});
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.body["error"], "rate-limited");
  // A missing header counts as "0", which fails the expectation instead of making stoi throw.
  EXPECT_GE(std::stoi(limited.retryAfter.empty() ? "0" : limited.retryAfter), 1);
  // Another id from the same address is served at once, even with the same token: this limit is
  // counted per player id.
  EXPECT_EQ(Post(port, "/tickets", {{"player", RandomHex(16)}, {"token", player.token}}).status, 201);
}

// Sends several runs at the same moment to the server that can judge only one, then repeats the
// refused ones until they are taken. In the end every run must be accepted, which also shows that
// a busy answer spends nothing.
TEST_P(BoardServer, AnswersBusyWhenFullAndKeepsTheTicketForLater) {
  const int port = _boards->narrow->Port();
  constexpr int kAtOnce = 3; // one worker, no queue: all but one find the board busy while it plays
  // Runs and tickets are gathered before any thread starts, so that the submissions reach the
  // server as close together as possible.
  std::vector<json> submissions;
  for (int i = 0; i < kAtOnce; ++i) {
    const RecordedRun run = Recordings::Get().Take();
    const Player player;
    submissions.push_back(Submission(player, Ticket(port, player), run.result, run.replay));
  }
  std::vector<Answer> answers(kAtOnce);
  std::vector<std::thread> senders;
  for (int i = 0; i < kAtOnce; ++i)
    senders.emplace_back([&, i] { answers[static_cast<std::size_t>(i)] = Post(port, "/runs", submissions[static_cast<std::size_t>(i)]); });
  // The answers are read only after the joins. Until then each belongs to the thread that writes
  // it.
  for (std::thread& sender : senders) sender.join();
  int busy = 0;
  for (int i = 0; i < kAtOnce; ++i) {
    Answer answer = answers[static_cast<std::size_t>(i)];
    if (answer.status == 503) {
      ++busy;
      EXPECT_EQ(answer.body["error"], "busy");
      EXPECT_GE(std::stoi(answer.retryAfter.empty() ? "0" : answer.retryAfter), 1);
      // Sent again as it was: its ticket and replay were not used up.
      for (int attempt = 0; attempt < 200 && answer.status == 503; ++attempt) {
        // Up to 200 tries with 20 ms between them allow at least 4 s for the worker to come free.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        answer = Post(port, "/runs", submissions[static_cast<std::size_t>(i)]);
      }
    }
    EXPECT_EQ(answer.status, 200) << answer.body;
  }
  // How many overlap depends on timing, so one busy answer is enough; expecting exactly two would
  // make the test unsteady.
  EXPECT_GE(busy, 1);
}

// Two instantiations put the backend in the test's name, as in
// Sqlite/BoardServer.RanksAVerifiedRun/0, so that one backend can be selected with a filter.
INSTANTIATE_TEST_SUITE_P(Sqlite, BoardServer, testing::Values(Backend::Sqlite));
INSTANTIATE_TEST_SUITE_P(Postgresql, BoardServer, testing::Values(Backend::Postgresql));

} // namespace
} // namespace voltrix::board::test
