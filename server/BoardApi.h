#pragma once
// BoardApi: the board's HTTP routes (server/PROTOCOL.md) on a cpp-httplib server. It checks each request's
// shape and identity, takes the rate limits' tokens, claims tickets and replays in the store, has the replay
// judged by the verifier pool and stores every judged run with its verdict.

#include <string>
#include <vector>

#include "server/RateLimiter.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace voltrix::board {

class BoardStore;
class VerifierPool;

struct BoardLimits {
  double ticketSlack;  // seconds
  double playerRate;   // requests a minute
  double addressRate;  // requests a minute
};

class BoardApi {
public:
  // `store`, `pool` and `contents` outlive the API.
  BoardApi(BoardStore& store, VerifierPool& pool, std::vector<std::string> contentFingerprints, BoardLimits limits);

  // Adds the routes, the body bound and the error answers to `server`.
  void Route(httplib::Server& server);

private:
  void IssueTicket(const httplib::Request& request, httplib::Response& response);
  void SubmitRun(const httplib::Request& request, httplib::Response& response);
  void Top(const httplib::Request& request, httplib::Response& response);
  void Player(const httplib::Request& request, httplib::Response& response);
  void Rename(const httplib::Request& request, httplib::Response& response);
  // Cheap, for a load balancer's probe.
  void Health(const httplib::Request& request, httplib::Response& response);
  // Counts the stored runs: a scan, for operators and the load test.
  void Stats(const httplib::Request& request, httplib::Response& response);

  // False (and the 429 written) when the address's or, given, the player's bucket is empty.
  bool TakeRate(const httplib::Request& request, httplib::Response& response, const std::string* player);

  BoardStore& _store;
  VerifierPool& _pool;
  std::vector<std::string> _contents;
  BoardLimits _limits;
  RateLimiter _perPlayer;
  RateLimiter _perAddress;
};

} // namespace voltrix::board
