/*
 * Hands submissions to worker processes through one queue, with a thread for each process. Reserve
 * limits how many are admitted, Judge queues a job and blocks on its future, and Serve fulfils the
 * promise. One mutex guards the queue, the count of places and the mean time.
 */
#include "server/VerifierPool.h"

#include <algorithm>
#include <cmath>

#include "server/WorkerProcess.h"

namespace voltrix::board {

VerifierPool::Place::~Place() {
  // A moved-from place holds null, so each reservation is given back once.
  if (_pool != nullptr) _pool->ReleasePlace();
}

VerifierPool::VerifierPool(const std::string& executable, const std::vector<KnownContent>& contents, int workers,
                           int queue)
    : _workers(std::max(1, workers)), _places(_workers + std::max(0, queue)) {
  // All processes exist before the first thread starts, since a thread keeps a reference into
  // _processes that a later push_back could invalidate.
  for (int i = 0; i < _workers; ++i) _processes.push_back(std::make_unique<WorkerProcess>(executable, contents));
  for (auto& process : _processes) _threads.emplace_back([this, &process] { Serve(*process); });
}

VerifierPool::~VerifierPool() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  // Serve returns only once the queue is empty, so jobs already queued still get their verdicts
  // before the join ends.
  _jobReady.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

std::optional<VerifierPool::Place> VerifierPool::Reserve() {
  const std::lock_guard lock(_mutex);
  if (_taken >= _places) return std::nullopt;
  ++_taken;
  return Place(this);
}

void VerifierPool::ReleasePlace() {
  const std::lock_guard lock(_mutex);
  --_taken;
}

int VerifierPool::RetryAfterSeconds() const {
  const std::lock_guard lock(_mutex);
  // With 8 places taken, a mean of 3 s and 2 workers this gives 12.
  return std::max(1, static_cast<int>(std::ceil(_taken * _meanSeconds / _workers)));
}

Verdict VerifierPool::Judge(const Place& /*place*/, JudgeRequest request) {
  Job job{std::move(request), {}};
  std::future<Verdict> verdict = job.verdict.get_future();
  {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(&job);
  }
  _jobReady.notify_one();
  return verdict.get();
}

void VerifierPool::Serve(WorkerProcess& worker) {
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock lock(_mutex);
      _jobReady.wait(lock, [this] { return _stopping || !_jobs.empty(); });
      if (_jobs.empty()) return; // stopping, and nobody waits
      job = _jobs.front();
      _jobs.pop_front();
    }
    const auto started = std::chrono::steady_clock::now();
    std::optional<Verdict> verdict;
    try {
      verdict = worker.Judge(job->request, kJudgeLimit);
    } catch (const std::exception&) {
      // The worker could not be started again: the next judging tries once more.
    }
    // The promise must be fulfilled even without an answer, or the submitter would wait forever.
    if (!verdict) {
      verdict.emplace();
      verdict->refusal = "malformed";
      verdict->detail = "the game stopped on it, or took longer than " + std::to_string(kJudgeLimit.count()) + " s";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    {
      const std::lock_guard lock(_mutex);
      _meanSeconds += (seconds - _meanSeconds) * 0.1;
    }
    job->verdict.set_value(std::move(*verdict));
  }
}

} // namespace voltrix::board
