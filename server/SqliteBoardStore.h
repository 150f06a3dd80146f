#pragma once
// SqliteBoardStore: the board in one SQLite file (<data folder>/board.sqlite), the default. The file is in
// WAL mode with two connections, each used by one thread at a time: one writes, the other reads the
// standings, so a top query does not wait behind a run's commit.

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
  // A connection and its statements, prepared at first use; the mutex is held while either is used.
  struct Connection {
    std::mutex mutex;
    sqlite3* db = nullptr; // owned; closed by the store's destructor
    std::vector<std::unique_ptr<Statement>> statements; // by Query
  };

  static void Open(Connection& connection, const std::filesystem::path& file);
  static Statement& Prepared(Connection& connection, Query query);
  void Migrate();

  Connection _writer;
  Connection _reader;
};

} // namespace voltrix::board
