#pragma once
// A PostgreSQL cluster of its own for a test binary: initdb and pg_ctl (Debian's postgresql) in a temporary
// folder, on a free loopback port, removed at the end. The server refuses to run as root, so under root the
// cluster belongs to `nobody`.

#include <memory>
#include <string>

namespace voltrix::board::test {

class ThrowawayPostgres {
public:
  // Nothing, with the reason, where PostgreSQL is not installed or the cluster does not start.
  static std::unique_ptr<ThrowawayPostgres> Start(std::string& whyNot);
  ThrowawayPostgres(const ThrowawayPostgres&) = delete;
  ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;
  ~ThrowawayPostgres();

  // postgresql://board@127.0.0.1:PORT/postgres
  const std::string& Url() const { return _url; }

private:
  ThrowawayPostgres() = default;

  std::string _bin;    // the folder of initdb and pg_ctl
  std::string _folder;
  std::string _url;
};

} // namespace voltrix::board::test
