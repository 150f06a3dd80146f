// The game's side of the board against a small board on loopback: tickets, the queue in the store, the
// answers the panel shows, and what the store keeps.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/board/BoardClient.h"
#include "app/board/BoardQueue.h"
#include "app/board/FakeBoard.h"
#include "engine/platform/Json.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {
namespace {

using test::FakeAnswer;
using test::FakeBoard;
using test::Ticket;

// Hands over "replay <n>" for the n-th run, in the frame after it ended.
class FixedRecorder final : public RunRecorder {
public:
  void Begin() override { ++_runs; }
  void End() override { _ending = true; }
  // Gives a replay once for each End and nothing in other frames; the first run's is "replay 1\n",
  // which the tests look for in the body sent.
  std::optional<std::string> AfterFrame() override {
    if (!_ending) return std::nullopt;
    _ending = false;
    return "replay " + std::to_string(_runs) + "\n";
  }
  void Detach() override {}

private:
  int _runs = 0;
  bool _ending = false;
};

// The store stays with the test, so a second client made over the same one stands for a later
// start of the game.
std::unique_ptr<BoardClient> ClientOf(vx::SettingsStore& store, const std::string& address) {
  return std::make_unique<BoardClient>(store, MakeBoardTransport(address), std::make_unique<FixedRecorder>());
}

// Frames go by (the client's AfterFrame) until `done`, for at most a few seconds of the wall clock.
bool FramesUntil(BoardClient& client, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    // The frame runs before the check, so `done` sees what this frame took in. The short sleep
    // below leaves time for the loopback answers.
    client.AfterFrame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// A run from its level's load to its fail window, with `result`.
void PlayRun(BoardClient& client, std::int32_t result) {
  client.RunStarted();
  client.AfterFrame();
  client.RunFinished(result);
  // The recorder hands over the replay only in the frame after the end, so without this frame the
  // run would have no replay yet.
  client.AfterFrame();
}

// A body that does not parse becomes a default Json, and the comparisons after it are what fail.
vx::Json BodyJson(const std::string& body) { return vx::ParseJson(body).value_or(vx::Json()); }

// An address nothing listens on: a board that is down.
std::string DownAddress() {
  // The probe is destroyed at the end of its block, before the address is used; its port was free
  // to bind a moment ago, so it is unlikely to belong to anyone else.
  int port = 0;
  {
    FakeBoard probe;
    port = probe.Port();
  }
  return "http://127.0.0.1:" + std::to_string(port);
}

TEST(BoardClient, ARunIsSentWithItsTicketAndThePanelGetsItsRankAndTheTop) {
  FakeBoard board;
  board.Answer("POST /tickets", Ticket("0123456789abcdef0123456789abcdef"));
  board.Answer("POST /runs", {200, R"({"accepted":true,"result":42,"best":42,"rank":3})", ""});
  board.Answer("GET /top",
               {200, R"({"top":[{"rank":1,"name":"ZED","result":90},{"rank":2,"name":"Ана","result":50}]})", ""});
  vx::MemorySettingsStore store;
  // Put there before the client exists, so that the checks at the end can tell whether it touched
  // keys that are not its own.
  store.SetString("Progress", "{\"kept\":1}");
  store.SetString("Settings", "{\"kept\":2}");
  auto client = ClientOf(store, board.Address());

  PlayRun(*client, 42);
  // The top and the rank come from two separate requests, so the test waits until both have
  // arrived, in whichever order.
  ASSERT_TRUE(FramesUntil(*client, [&] { return client->Standing().answered && client->Standing().rank; }));

  const std::vector<std::string> runs = board.Bodies("POST /runs");
  ASSERT_EQ(runs.size(), 1u);
  const vx::Json run = BodyJson(runs[0]);
  const vx::Json ticketAsk = BodyJson(board.Bodies("POST /tickets").at(0));
  EXPECT_EQ(run["ticket"], "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(run["result"], 42);
  EXPECT_EQ(run["replay"], "replay 1\n");
  // The ticket was asked for by the same player with the same token that now submit the run.
  EXPECT_EQ(run["player"], ticketAsk["player"]);
  EXPECT_EQ(run["token"], ticketAsk["token"]);
  EXPECT_EQ(run["player"].get<std::string>().size(), 32u);
  EXPECT_EQ(run["token"].get<std::string>().size(), 64u);
  EXPECT_EQ(run["name"].get<std::string>().rfind("Runner-", 0), 0u)
      << "a player without a name gets one the board takes";

  EXPECT_EQ(client->Standing().rank, 3);
  EXPECT_EQ(client->Standing().best, 42);
  ASSERT_EQ(client->Standing().top.size(), 2u);
  // A name outside ASCII must come through the JSON unchanged.
  EXPECT_EQ(client->Standing().top[1].name, "Ана");
  EXPECT_FALSE(client->Standing().lastRunUnranked);
  // The identity has a key of its own; the progress and the settings are as they were, and nothing waits.
  EXPECT_EQ(store.GetString("Progress"), "{\"kept\":1}");
  EXPECT_EQ(store.GetString("Settings"), "{\"kept\":2}");
  EXPECT_NE(store.GetString(kBoardPlayerKey).find(run["token"].get<std::string>()), std::string::npos);
  EXPECT_FALSE(store.HasKey(kBoardQueueKey));
}

TEST(BoardClient, ARunWaitsInTheStoreWhileTheBoardIsDownAndIsSentWhenItIsBack) {
  vx::MemorySettingsStore store;
  std::string player;
  // Kept outside the block so that the second board can listen where the first one did.
  int port = 0;
  {
    FakeBoard board;
    port = board.Port();
    board.Answer("POST /tickets", Ticket());
    auto client = ClientOf(store, board.Address());
    // The steps of PlayRun are written out here because the board's answer to the run is set
    // between its start and its finish.
    client->RunStarted();
    ASSERT_TRUE(FramesUntil(*client, [&] { return !board.Bodies("POST /tickets").empty(); }));
    client->AfterFrame();
    player = BodyJson(board.Bodies("POST /tickets")[0])["player"];
    // The board goes down during the run; the run ends and cannot be sent.
    board.Answer("POST /runs", {503, R"({"error":"busy","message":"full"})", "3600"});
    client->RunFinished(17);
    // Waits for the run to reach the board and be turned away; the 503 asks for an hour, so this
    // client does not try again during the test.
    ASSERT_TRUE(FramesUntil(*client, [&] { return board.Bodies("POST /runs").size() == 1; }));
    client->AfterFrame();
    EXPECT_EQ(client->QueuedRuns(), 1u);
  }
  // A later start of the game, with the board back: the run goes at the next run's start.
  ASSERT_TRUE(store.HasKey(kBoardQueueKey));
  FakeBoard board(port);
  // Another process could have taken the port in between; the test then stops here instead of
  // failing somewhere less clear.
  ASSERT_EQ(board.Port(), port);
  // A ticket of b's for the new run, so that the check below can tell it from the a's of the
  // queued one.
  board.Answer("POST /tickets", Ticket(std::string(32, 'b')));
  board.Answer("POST /runs", {200, R"({"accepted":true,"result":17,"best":17,"rank":1})", ""});
  auto client = ClientOf(store, board.Address());
  // True before any frame has passed: the queue is read from the store when the client is made.
  EXPECT_EQ(client->QueuedRuns(), 1u);
  client->RunStarted();
  // The hour asked of the first client does not hold back the second: the run has to go within the
  // five seconds FramesUntil allows.
  ASSERT_TRUE(FramesUntil(*client, [&] { return client->QueuedRuns() == 0; }));
  const vx::Json run = BodyJson(board.Bodies("POST /runs").at(0));
  EXPECT_EQ(run["ticket"], std::string(32, 'a')) << "the run keeps the ticket of its own start";
  EXPECT_EQ(run["result"], 17);
  EXPECT_EQ(run["player"], player);
  // An emptied queue removes its key instead of leaving an empty list behind.
  EXPECT_FALSE(store.HasKey(kBoardQueueKey));
}

// With the board down at the start there is no ticket, and a run without one is not queued: the
// panel is told it is unranked, and the store gets no queue key.
TEST(BoardClient, ARunWithoutATicketStaysThePlayersOwnAndThePanelSaysSo) {
  vx::MemorySettingsStore store;
  auto client = ClientOf(store, DownAddress());
  bool told = false;
  client->StandingChanged.Subscribe(&told, [&told] { told = true; });
  PlayRun(*client, 30);
  ASSERT_TRUE(FramesUntil(*client, [&] { return client->Standing().lastRunUnranked; }));
  EXPECT_TRUE(told);
  EXPECT_EQ(client->QueuedRuns(), 0u);
  EXPECT_FALSE(store.HasKey(kBoardQueueKey));
  EXPECT_FALSE(client->Standing().answered);
}

// A refusal that sending again would not change drops the run, while 429, 503 and 500 keep it
// queued. The bad-name case drops it too, because this player has set no name and the refused one
// was already the client's own.
TEST(BoardClient, TheBoardsAnswerToARunDecidesWhetherItWaits) {
  struct Case {
    FakeAnswer answer;
    bool waits;
  };
  const Case cases[] = {
      {{422, R"({"accepted":false,"error":"refused","reason":"parted","second":12})", ""}, false},
      {{400, R"({"error":"bad-name","message":"x"})", ""}, false},
      {{401, R"({"error":"bad-token","message":"x"})", ""}, false},
      {{413, R"({"error":"too-large","message":"x"})", ""}, false},
      {{429, R"({"error":"rate-limited","message":"x"})", "60"}, true},
      {{503, R"({"error":"busy","message":"x"})", "60"}, true},
      {{500, "oops", ""}, true},
  };
  for (const Case& c : cases) {
    // Adds the status to a failure's message, since all the cases share the same lines.
    SCOPED_TRACE(c.answer.status);
    FakeBoard board;
    board.Answer("POST /tickets", Ticket());
    board.Answer("POST /runs", c.answer);
    vx::MemorySettingsStore store;
    auto client = ClientOf(store, board.Address());
    PlayRun(*client, 5);
    ASSERT_TRUE(FramesUntil(*client, [&] { return board.Bodies("POST /runs").size() == 1; }));
    // The wait above only shows that the board has the run; this one makes sure the client has
    // taken in the answer before its queue is counted.
    ASSERT_TRUE(FramesUntil(*client, [&] { return client->AsksInFlight() == 0; }));
    // One more frame gives a client that would send again too early the chance to do so, which the
    // count of requests below would show.
    client->AfterFrame();
    EXPECT_EQ(client->QueuedRuns(), c.waits ? 1u : 0u);
    EXPECT_EQ(board.Bodies("POST /runs").size(), 1u) << "a board that asked for time is not asked again at once";
  }
}

TEST(BoardClient, ARunIsNotLostOverANameTheBoardRefuses) {
  FakeBoard board;
  board.Answer("POST /tickets", Ticket());
  // Answers by the body: the chosen name is refused and any other accepted, so the run gets
  // through only if the client sends it again under a different name.
  board.AnswerBy("POST /runs", [](const std::string& body) {
    return body.find(R"("name":"Zed Ann")") != std::string::npos
               ? FakeAnswer{400, R"({"error":"bad-name","message":"x"})", ""}
               : FakeAnswer{200, R"({"accepted":true,"result":8,"best":8,"rank":1})", ""};
  });
  vx::MemorySettingsStore store;
  auto client = ClientOf(store, board.Address());
  // The name passes the client's own check, so the refusal can come only from the board.
  ASSERT_TRUE(client->SetPlayerName("Zed Ann"));
  PlayRun(*client, 8);
  ASSERT_TRUE(FramesUntil(*client, [&] { return client->QueuedRuns() == 0 && client->AsksInFlight() == 0; }));
  const std::vector<std::string> runs = board.Bodies("POST /runs");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(BodyJson(runs[1])["name"].get<std::string>().rfind("Runner-", 0), 0u);
  // The second try uses the same ticket, as it is still the same run.
  EXPECT_EQ(BodyJson(runs[1])["ticket"], BodyJson(runs[0])["ticket"]);
  EXPECT_EQ(client->PlayerName(), "") << "the player may choose another";
}

// The result is a string where a number belongs. That one bad row makes the whole answer count as
// none, so `answered` stays false.
TEST(BoardClient, AnUnreadableTopLeavesThePanelToItsOwnRows) {
  FakeBoard board;
  board.Answer("GET /top", {200, R"({"top":[{"rank":1,"name":"ZED","result":"many"}]})", ""});
  vx::MemorySettingsStore store;
  auto client = ClientOf(store, board.Address());
  client->RefreshStanding();
  ASSERT_TRUE(FramesUntil(*client, [&] { return client->AsksInFlight() == 0; }));
  EXPECT_FALSE(client->Standing().answered);
}

TEST(BoardClient, AValidNameIsKeptAndSentAndABadOneIsNot) {
  FakeBoard board;
  board.Answer("POST /players/" + std::string(32, '0') + "/name", {200, "{}", ""});
  vx::MemorySettingsStore store;
  auto client = ClientOf(store, board.Address());
  // The leading space makes the client refuse it by itself, and the name stays empty.
  EXPECT_FALSE(client->SetPlayerName(" no"));
  EXPECT_EQ(client->PlayerName(), "");
  ASSERT_TRUE(client->SetPlayerName("Volt Kid-7"));
  // The player's id is part of the path and is known only from the stored identity, so it is
  // loaded anew on each check until the request for that path has come.
  ASSERT_TRUE(FramesUntil(*client, [&] {
    const auto identity = BoardIdentity::Load(store);
    return identity && !board.Bodies("POST /players/" + identity->player + "/name").empty();
  }));
  // Read back from the store and not from the client, which proves that the name would outlast
  // this client.
  const BoardIdentity identity = *BoardIdentity::Load(store);
  EXPECT_EQ(identity.name, "Volt Kid-7");
  const vx::Json sent = BodyJson(board.Bodies("POST /players/" + identity.player + "/name")[0]);
  EXPECT_EQ(sent["name"], "Volt Kid-7");
  EXPECT_EQ(sent["token"], identity.token);
}

} // namespace
} // namespace voltrix::app
