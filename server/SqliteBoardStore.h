#pragma once
// SqliteBoardStore: the board in one SQLite file (<data folder>/board.sqlite), the default. One connection,
// one statement at a time (a mutex); the file is in WAL mode, so a reader of the file elsewhere does not
// block the server.

#include <filesystem>
#include <memory>
#include <mutex>

#include "server/BoardStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace voltrix::board {

class SqliteBoardStore final : public BoardStore {
public:
  // Opens or creates the file and brings its schema up to date. Throws StoreError.
  explicit SqliteBoardStore(const std::filesystem::path& file);
  ~SqliteBoardStore() override;

  const char* Kind() const override { return "sqlite"; }
  std::optional<PlayerRecord> FindPlayer(const std::string& id) override;
  PlayerRecord RegisterPlayer(const std::string& id, const std::string& tokenHash, std::int64_t nowMs) override;
  void SetName(const std::string& id, const std::string& name) override;
  void AddTicket(const std::string& ticket, const std::string& player, std::int64_t issuedMs) override;
  TicketUse ClaimTicket(const std::string& ticket, const std::string& player) override;
  bool ClaimReplay(const std::string& hash) override;
  void AddRun(const RunRecord& run) override;
  std::vector<TopRow> Top(int count) override;
  std::optional<Standing> StandingOf(const std::string& id) override;
  std::int64_t RunCount(bool accepted) override;

private:
  class Statement;
  enum class Query : int;

  Statement& Prepared(Query query);
  void Migrate();
  std::optional<Standing> StandingLocked(const std::string& id);

  std::mutex _mutex;
  sqlite3* _db = nullptr; // owned; closed by the destructor
  std::vector<std::unique_ptr<Statement>> _statements; // by Query, prepared once
};

} // namespace voltrix::board
