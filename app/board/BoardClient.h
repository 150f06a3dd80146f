#pragma once
// BoardClient: the board service of a game with a board address. It speaks the board's protocol
// (server/PROTOCOL.md) over a BoardTransport and never waits: every ask goes out in the background and its
// answer is taken in AfterFrame, on the game's thread, after the frame that it arrived during.
//
// A run asks a ticket when its level loads and is recorded (RunRecording); when it ends, a run with a ticket
// joins the queue in the store (BoardQueue) and the queue is sent one run at a time, oldest first. A run
// the board does not take for now (not reached, 429, 503, 5xx) stays queued and is sent again when the board
// next answers anything, at the next run's start, or after kRetrySeconds (Retry-After when the board gives
// one); a run it refuses for good (422, 400, 401, 413) is dropped with a warning naming the reason. A run
// whose ticket could not be had stays the player's own: it is not sent, and the panel says so.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/board/BoardIdentity.h"
#include "app/board/BoardQueue.h"
#include "app/board/BoardTransport.h"
#include "app/board/RunRecorder.h"
#include "game/board/IBoardService.h"

namespace vx {
class SettingsStore;
}

namespace voltrix::app {

class BoardClient final : public IBoardService {
public:
  static constexpr double kRetrySeconds = 30.0; // wall seconds before an unreachable board is tried again

  // `store` and the recording's input outlive the client (or Shutdown is called first); `recording` may be
  // missing (tests that drive the runs by hand).
  BoardClient(vx::SettingsStore& store, std::unique_ptr<BoardTransport> transport,
              std::unique_ptr<RunRecorder> recording);

  void RunStarted() override;
  void RunFinished(std::int32_t result) override;
  void RefreshStanding() override;
  const BoardStanding& Standing() const override { return _standing; }
  std::string PlayerName() const override;
  bool SetPlayerName(const std::string& name) override;

  // After each frame: takes the board's answers and the finished run's record, and sends what is due.
  void AfterFrame();
  // The game is closing: the transport stops (an ask in flight is dropped; queued runs stay in the store)
  // and the input is left alone.
  void Shutdown();

  std::size_t QueuedRuns() const { return _queue.Count(); }
  std::size_t AsksInFlight() const { return _pending.size(); }

private:
  enum class Ask : std::uint8_t { Ticket, Run, Top, Player, Name };
  struct Pending {
    std::uint64_t id;
    Ask ask;
    std::uint64_t run; // the run a ticket was asked for
  };
  // The run being played: its ticket, once the board gave one, and its record, once it ended.
  struct CurrentRun {
    // Spelt out: clang judges a nested type's implicit constructor before the enclosing class is complete.
    CurrentRun() {}
    std::uint64_t serial = 0;
    enum class Ticket : std::uint8_t { Asked, Given, Refused } ticket = Ticket::Asked;
    std::string ticketText;
    std::optional<std::string> replay;
    std::int32_t result = 0;
    bool ended = false;
  };

  BoardIdentity& Identity();
  std::string NameToSend();
  void Send(Ask ask, BoardRequest::Method method, std::string path, std::string body, std::uint64_t run = 0);
  void SendQueueFront();
  void OnAnswer(const Pending& pending, const BoardAnswer& answer);
  void OnTicket(std::uint64_t run, const BoardAnswer& answer);
  void OnRun(const BoardAnswer& answer);
  void OnTop(const BoardAnswer& answer);
  void OnPlayer(const BoardAnswer& answer);
  void QueueEndedRun();
  void MarkLastRunUnranked(bool unranked);
  void TryQueueSoon();
  double Now() const;

  vx::SettingsStore& _store;
  std::unique_ptr<BoardTransport> _transport;
  std::unique_ptr<RunRecorder> _recording;
  std::optional<BoardIdentity> _identity;
  BoardQueue _queue;
  BoardStanding _standing;
  std::optional<CurrentRun> _run;
  std::vector<Pending> _pending; // asks in flight
  std::uint64_t _nextId = 1;
  std::uint64_t _runSerial = 0;
  bool _runInFlight = false;     // the queue's front is with the board
  double _retryAt = 0.0;         // wall seconds (Now): the queue waits until then
  bool _retryAfterGiven = false; // _retryAt is the board's own Retry-After
  BoardAnswer _answer;           // the answer being taken, reused
};

} // namespace voltrix::app
