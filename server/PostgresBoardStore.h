#pragma once
// PostgresBoardStore: the board in a PostgreSQL database, which several servers share (behind a load
// balancer): tickets and replays are claimed with single statements that only one server can win, and the
// standings are read from the database on every request. A few connections, each with every statement
// prepared once.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/BoardStore.h"

namespace voltrix::board {

class PostgresBoardStore final : public BoardStore {
public:
  // Connects to `url` (postgresql://...) and brings the schema up to date (one server at a time: the
  // migration holds an advisory lock). Throws StoreError.
  explicit PostgresBoardStore(const std::string& url, int connections = 4);
  ~PostgresBoardStore() override;

  const char* Kind() const override { return "postgresql"; }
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

  class Connection;

private:
  class Lease;

  Lease Borrow();
  void Return(Connection* connection);

  std::mutex _mutex;
  std::condition_variable _returned;
  std::vector<std::unique_ptr<Connection>> _connections;
  std::vector<Connection*> _free;
};

} // namespace voltrix::board
