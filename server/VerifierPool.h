#pragma once
// VerifierPool: the workers that play submitted replays, one worker process each, behind a bounded queue.
// A submission first takes a place (a worker's or the queue's); when none is left the server answers 503,
// before it has used up the ticket. Thread-safe.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Verdict.h"

namespace voltrix::board {

class WorkerProcess;

class VerifierPool {
public:
  // `workers` processes of `executable`, and room for `queue` more submissions waiting for one. Throws
  // std::runtime_error when a worker cannot be started.
  VerifierPool(const std::string& executable, const std::vector<KnownContent>& contents, int workers, int queue);
  ~VerifierPool();
  VerifierPool(const VerifierPool&) = delete;
  VerifierPool& operator=(const VerifierPool&) = delete;

  // A place for one submission, given back when it is dropped (after its judging, or unused).
  class Place {
  public:
    Place(Place&& other) noexcept : _pool(std::exchange(other._pool, nullptr)) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    Place& operator=(Place&&) = delete;
    ~Place();

  private:
    friend class VerifierPool;
    explicit Place(VerifierPool* pool) : _pool(pool) {}
    VerifierPool* _pool;
  };

  // Nothing when every worker is busy and the queue is full.
  std::optional<Place> Reserve();
  // Plays the replay on the next free worker and waits for its verdict.
  Verdict Judge(const Place& place, JudgeRequest request);
  // A client's wait before it tries again, from the work ahead of it.
  int RetryAfterSeconds() const;

private:
  struct Job {
    JudgeRequest request;
    std::promise<Verdict> verdict;
  };
  // A replay that keeps a worker longer than this is refused and its worker started again.
  static constexpr std::chrono::seconds kJudgeLimit{120};

  void Serve(WorkerProcess& worker);
  void ReleasePlace();

  int _workers;
  int _places; // workers + queue
  mutable std::mutex _mutex;
  std::condition_variable _jobReady;
  std::deque<Job*> _jobs;   // waiting; owned by the submitting thread, which waits for its verdict
  int _taken = 0;           // places held
  double _meanSeconds = 0.05; // a judging's wall time, a running mean
  bool _stopping = false;
  std::vector<std::unique_ptr<WorkerProcess>> _processes;
  std::vector<std::thread> _threads;
};

} // namespace voltrix::board
