/*
 * Starts a private PostgreSQL server for tests and tears it down with the object that represents
 * it. Start finds the binaries, makes a temporary folder, runs initdb there and then pg_ctl, and
 * publishes the URL last. The members record how far it got, and the destructor reads them to
 * decide what to undo, so a failed start cleans up through the same path as a normal end. Commands
 * for the cluster go through AsOwner, which keeps its files and process under one user.
 */
#include "ThrowawayPostgres.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BoardProcess.h"

namespace voltrix::board::test {

namespace {

namespace fs = std::filesystem;

// Where initdb and pg_ctl are: beside an initdb on the PATH, else Debian's newest versioned folder.
std::string PostgresBin() {
  std::error_code error;
  for (const char* dir : {"/usr/local/bin", "/usr/bin"}) {
    const fs::path initdb = fs::path(dir) / "initdb";
    if (fs::exists(initdb, error)) {
      // An initdb on the PATH may be a symlink, so pg_ctl is looked for beside its real target.
      const fs::path real = fs::canonical(initdb, error);
      if (!error && fs::exists(real.parent_path() / "pg_ctl")) return real.parent_path().string();
    }
  }
  std::string best;
  // With the error_code overload a missing directory ends the loop instead of throwing, and best
  // stays empty.
  for (fs::directory_iterator it("/usr/lib/postgresql", error), end; !error && it != end; it.increment(error))
    if (fs::exists(it->path() / "bin" / "initdb") && fs::exists(it->path() / "bin" / "pg_ctl") &&
        it->path().string() > best)
      best = it->path().string();
  return best.empty() ? std::string() : best + "/bin";
}

// Binds to port 0, for which the kernel picks a free port, and reads the choice back with
// getsockname. Returns 0 if either call fails.
int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

// The command as the cluster's owner: `nobody` when the test runs as root.
std::vector<std::string> AsOwner(std::vector<std::string> command) {
  if (geteuid() != 0) return command;
  std::vector<std::string> wrapped{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

} // namespace

std::unique_ptr<ThrowawayPostgres> ThrowawayPostgres::Start(std::string& whyNot) {
  // The constructor is private, out of reach of make_unique. Every early return below destroys
  // this object, and with it whatever has been set up.
  std::unique_ptr<ThrowawayPostgres> made(new ThrowawayPostgres);
  ThrowawayPostgres& cluster = *made;
  cluster._bin = PostgresBin();
  if (cluster._bin.empty()) {
    whyNot = "PostgreSQL is not installed (initdb and pg_ctl from Debian's postgresql package)";
    return nullptr;
  }
  char folder[] = "/tmp/voltrix-board-pg-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    whyNot = "no temporary folder";
    return nullptr;
  }
  // Set only once the folder exists; an empty _folder tells the destructor there is nothing to
  // remove.
  cluster._folder = folder;
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    // mkdtemp creates the folder for its owner alone, so without the chown initdb running as
    // nobody could not write into it.
    if (nobody == nullptr || chown(folder, nobody->pw_uid, nobody->pw_gid) != 0) {
      whyNot = "the tests run as root and there is no user 'nobody' to own the cluster";
      return nullptr;
    }
  }
  const std::string data = cluster._folder + "/data";
  const std::string log = cluster._folder + "/log";
  if (RunCommand(AsOwner({cluster._bin + "/initdb", "-D", data, "-U", "board", "--auth=trust", "-E", "UTF8",
                          "--no-sync", "--no-instructions"})) != 0) {
    whyNot = "initdb failed in " + cluster._folder;
    return nullptr;
  }
  const int port = FreePort();
  // The Unix socket goes into the cluster's own folder, and flushing to disk is off because the
  // data is thrown away anyway.
  const std::string settings = "-p " + std::to_string(port) + " -k " + cluster._folder +
                               " -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off";
  if (RunCommand(AsOwner({cluster._bin + "/pg_ctl", "-D", data, "-l", log, "-w", "-o", settings, "start"})) != 0) {
    whyNot = "pg_ctl could not start the cluster (see " + log + ")";
    return nullptr;
  }
  // A non-empty _url also marks the server as started, so it must not be set before pg_ctl
  // succeeds.
  cluster._url = "postgresql://board@127.0.0.1:" + std::to_string(port) + "/postgres";
  return made;
}

ThrowawayPostgres::~ThrowawayPostgres() {
  if (_folder.empty()) return;
  // The server has to stop before its data folder is deleted; immediate mode skips the orderly
  // shutdown, which discarded data doesn't need.
  if (!_url.empty()) RunCommand(AsOwner({_bin + "/pg_ctl", "-D", _folder + "/data", "-m", "immediate", "-w", "stop"}));
  std::error_code error;
  fs::remove_all(_folder, error);
}

} // namespace voltrix::board::test
