#pragma once
// A voltrix-board process for a test: started on a free loopback port, stopped (SIGTERM, then waited for)
// when the object goes.

#include <string>
#include <sys/types.h>
#include <vector>

namespace voltrix::board::test {

class BoardProcess {
public:
  // Starts the server with `arguments` (after --port 0) and waits for the line that names its port.
  // Throws std::runtime_error when it ends first or says nothing within a few seconds.
  explicit BoardProcess(const std::vector<std::string>& arguments);
  ~BoardProcess();
  BoardProcess(const BoardProcess&) = delete;
  BoardProcess& operator=(const BoardProcess&) = delete;

  int Port() const { return _port; }

private:
  pid_t _pid = -1;
  int _port = 0;
};

// Runs a command line (argv[0] found in PATH); its exit code, or -1 when it did not exit.
int RunCommand(const std::vector<std::string>& argv, const std::string& stdoutFile = "/dev/null");

} // namespace voltrix::board::test
