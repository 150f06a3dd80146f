#pragma once
// BoardStore: where the board keeps its players, tickets, runs and standings. Two implementations: SQLite
// in the server's data folder, and PostgreSQL, which several servers share. Every statement is prepared and
// takes its values as bound parameters; no outside text becomes SQL. The schema is versioned
// (schema_version) and brought up to date when a store opens. Thread-safe.
//
// Ranking: a player's standing is their best accepted result; players rank by it, then by the earlier
// acceptance of that result (the run's id, which the database hands out in order).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace voltrix::board {

struct PlayerRecord {
  std::string tokenHash; // SHA-256 of the token, hex
  std::string name;      // "" until a run or a rename gave one
};

struct Standing {
  std::string name;
  std::int64_t best = 0;
  std::optional<std::int64_t> rank; // nothing before the first accepted run
};

struct TopRow {
  std::int64_t rank = 0;
  std::string name;
  std::int64_t result = 0;
};

enum class TicketClaim { Claimed, Unknown, Used };

struct TicketUse {
  TicketClaim claim = TicketClaim::Unknown;
  std::int64_t issuedMs = 0; // Claimed: when the ticket was issued, unix milliseconds
};

// One judged submission, accepted or refused.
struct RunRecord {
  std::string player;
  std::string ticket;
  std::string replayHash;
  std::int64_t claimed = 0;
  std::optional<std::int64_t> reached; // when the replay was played
  bool accepted = false;
  std::string reason; // the refusal's; "" when accepted
  std::optional<std::int64_t> second; // "parted"
  double seconds = 0;                 // simulated length
  std::int64_t submittedMs = 0;
};

class BoardStore {
public:
  virtual ~BoardStore() = default;

  // "sqlite" or "postgresql".
  virtual const char* Kind() const = 0;

  virtual std::optional<PlayerRecord> FindPlayer(const std::string& id) = 0;
  // Registers the id with the token's hash unless it is known; the stored record either way.
  virtual PlayerRecord RegisterPlayer(const std::string& id, const std::string& tokenHash, std::int64_t nowMs) = 0;
  virtual void SetName(const std::string& id, const std::string& name) = 0;

  virtual void AddTicket(const std::string& ticket, const std::string& player, std::int64_t issuedMs) = 0;
  // Marks the player's ticket used, once: a second claim reads Used, even from another server.
  virtual TicketUse ClaimTicket(const std::string& ticket, const std::string& player) = 0;
  // True the first time a replay's hash is claimed, on any server of the board.
  virtual bool ClaimReplay(const std::string& hash) = 0;

  // Stores the run; an accepted one raises its player's best when it beats it.
  virtual void AddRun(const RunRecord& run) = 0;

  virtual std::vector<TopRow> Top(int count) = 0;
  // Nothing for an id never registered.
  virtual std::optional<Standing> StandingOf(const std::string& id) = 0;

  // How many runs are stored, accepted or not (for the load test's count of what was lost).
  virtual std::int64_t RunCount(bool accepted) = 0;
};

// Thrown for a database failure (the connection lost, a statement refused): a request answers 500.
class StoreError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace voltrix::board
