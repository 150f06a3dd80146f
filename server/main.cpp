// voltrix-board: the game's leaderboard server. It ranks a run only after replaying it headless on content
// it knows. Started with --worker (by itself), it is one of its own replay workers instead.

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <unistd.h>

#include "app/core/ContentFolders.h"
#include "app/replay/RunFingerprint.h"
#include "server/BoardApi.h"
#include "server/BoardBounds.h"
#include "server/BoardOptions.h"
#include "server/PostgresBoardStore.h"
#include "server/SqliteBoardStore.h"
#include "server/VerifierPool.h"
#include "server/WorkerProcess.h"

namespace {

using namespace voltrix::board;

// Reads the link the kernel keeps to the running binary, so the path is right even when argv[0] is
// relative or was found through PATH. Serve hands it to the pool. A link that cannot be read
// throws, and main turns that into exit code 1.
std::string OwnExecutable() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find its own executable: " + error.message());
  return self.string();
}

// Takes the fingerprint of each content folder in the order given, or of the one
// FindContentFolders finds when none is given. One folder without a fingerprint stops the start
// instead of being left out.
std::vector<KnownContent> Contents(const BoardOptions& options) {
  std::vector<std::string> folders = options.contents;
  if (folders.empty()) folders.push_back(voltrix::app::FindContentFolders("").assets.string());
  std::vector<KnownContent> contents;
  for (const std::string& folder : folders) {
    const voltrix::app::ContentFingerprintResult taken = voltrix::app::ContentFingerprint(folder);
    if (!taken.fingerprint) throw std::runtime_error("--content " + folder + ": " + taken.error);
    // Made absolute here, so the path means the same folder whatever the working directory of its
    // later reader.
    contents.push_back({*taken.fingerprint, std::filesystem::absolute(folder)});
  }
  return contents;
}

// A database setting wins over the data folder, which is then neither created nor touched.
std::unique_ptr<BoardStore> OpenStore(const BoardOptions& options) {
  if (!options.database.empty()) return std::make_unique<PostgresBoardStore>(options.database);
  std::filesystem::create_directories(options.dataDir);
  return std::make_unique<SqliteBoardStore>(std::filesystem::path(options.dataDir) / "board.sqlite");
}

int RunWorkerFromArguments(int argc, char** argv) {
  std::vector<KnownContent> contents;
  // Arguments from index 2 on are pairs of fingerprint and folder: with argc 6, i is 2 and then 4,
  // giving two contents. An odd last argument has no partner and is passed over.
  for (int i = 2; i + 1 < argc; i += 2) contents.push_back({argv[i], argv[i + 1]});
  return RunWorker(contents);
}

// The store and the pool are declared before the api that is given them, so they are destroyed
// after it; keep that order.
int Serve(const BoardOptions& options) {
  const std::vector<KnownContent> contents = Contents(options);
  std::unique_ptr<BoardStore> store = OpenStore(options);
  // hardware_concurrency may return 0 when the count is unknown; max then makes it one worker.
  const int workers = options.workers > 0 ? options.workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Only a missing queue option is derived from the workers; a queue given as 0 stays 0.
  const int queue = options.queue.value_or(workers * kQueuePerWorker);
  VerifierPool pool(OwnExecutable(), contents, workers, queue);
  std::vector<std::string> fingerprints;
  for (const KnownContent& content : contents) fingerprints.push_back(content.fingerprint);
  BoardApi api(*store, pool, fingerprints, {options.ticketSlack, options.playerRate, options.addressRate});

  httplib::Server server;
  // Enough threads for every submission that can hold a place, and some for the reads beside them.
  const auto threads = static_cast<std::size_t>(workers + queue + 8);
  // The server takes ownership of the pool made here. With 4 workers and a queue of 16 it has 28
  // threads.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  api.Route(server);
  int port = options.port;
  // Binding is kept apart from listening so that the port the system picked for 0 can be printed
  // first. Both ways of binding report failure as a negative port.
  if (port == 0) {
    port = server.bind_to_any_port(options.host);
  } else if (!server.bind_to_port(options.host, port)) {
    port = -1;
  }
  if (port < 0) {
    std::fprintf(stderr, "voltrix-board: cannot listen on %s:%d\n", options.host.c_str(), options.port);
    return 1;
  }
  std::printf("voltrix-board: listening on %s:%d (%s, %d workers, queue %d)\n", options.host.c_str(), port,
              store->Kind(), workers, queue);
  // Into a pipe stdout is buffered in full, and listening blocks: without the flush a reader
  // waiting for the port would not see this line.
  std::fflush(stdout);

  // SIGINT and SIGTERM stop the server; they were blocked for every thread, so this one takes them.
  std::thread stopper([&server] {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    int signal = 0;
    sigwait(&stops, &signal);
    server.stop();
  });
  const bool listened = server.listen_after_bind();
  if (stopper.joinable()) {
    // The stopper may still be in sigwait, and join would then never return; this signal wakes it.
    pthread_kill(stopper.native_handle(), SIGTERM); // when the server stopped on its own
    stopper.join();
  }
  return listened ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN); // a client gone mid-answer, a worker gone mid-request: the write fails
  if (argc >= 2 && std::string(argv[1]) == "--worker") return RunWorkerFromArguments(argc, argv);
  const BoardParse parsed = ParseBoardOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // Blocked before Serve starts a thread, because threads inherit the mask: one left unblocked
  // could take the signal with its default action and end the process before the stopper sees it.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  try {
    return Serve(*parsed.options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "voltrix-board: %s\n", e.what());
    return 1;
  }
}
