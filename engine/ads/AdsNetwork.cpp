/*
 * Plays the part of a video ad network: requests take a scripted outcome and put an answer in one
 * shared queue, and DeliverAnswers hands it to the listener in a later frame. Load and Show are
 * refused until a successful initialization answer has been delivered, and Show also needs the
 * placement's load answer delivered. One video at a time is on screen; DeliverAnswers moves it on
 * after the answers, and FinishShow takes it down.
 */
#include "engine/ads/AdsNetwork.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"

namespace vx {

namespace {
constexpr std::size_t kQueueCapacity = 32;

// Show returns on Hang and Fail before it calls this, so the default is left for outcomes that
// play through.
ShowCompletionState EndStateOf(AdShowOutcome outcome) {
  switch (outcome) {
  case AdShowOutcome::Skip: return ShowCompletionState::Skipped;
  case AdShowOutcome::Unknown: return ShowCompletionState::Unknown;
  default: return ShowCompletionState::Completed;
  }
}
} // namespace

AdsNetwork::AdsNetwork(Engine& engine) : _engine(engine) { _queue.reserve(kQueueCapacity); }

std::uint64_t AdsNetwork::Frame() const { return _engine.GetClock().FrameCount(); }

// The reference points into the queue: callers fill in the rest before anything else is queued,
// since growth of the vector would invalidate it.
AdsNetwork::Answer& AdsNetwork::Queue(Kind kind, std::string_view placementId) {
  Answer& answer = _queue.emplace_back();
  answer.kind = kind;
  answer.queuedInFrame = Frame();
  answer.placementId.assign(placementId);
  return answer;
}

void AdsNetwork::Initialize(std::string_view gameId, bool testMode, IAdsInitializationListener* listener) {
  const AdAnswer scripted = _script.TakeInitialization();
  if (scripted == AdAnswer::Hang) return;
  _testMode = testMode;
  // An empty identifier passes only in test mode. A scripted Fail comes first and is reported as
  // InternalError whatever the arguments.
  const bool fails = scripted == AdAnswer::Fail || (gameId.empty() && !testMode);
  Answer& answer = Queue(fails ? Kind::InitializationFailed : Kind::InitializationComplete, {});
  answer.initializationListener = Ref<IAdsInitializationListener>(listener);
  if (scripted == AdAnswer::Fail) {
    answer.initializationError = AdsInitializationError::InternalError;
    answer.message = "the network could not start";
  } else if (fails) {
    answer.initializationError = AdsInitializationError::InvalidArgument;
    answer.message = "no game identifier, and not in test mode";
  }
}

void AdsNetwork::Load(std::string_view placementId, IAdsLoadListener* listener) {
  const AdAnswer scripted = _script.TakeLoad();
  if (scripted == AdAnswer::Hang) return;
  // Judged at the request, not at delivery: a load made while the first initialization answer
  // still waits in the queue fails, even if that answer is a success.
  const bool fails = scripted == AdAnswer::Fail || !_initialized;
  Answer& answer = Queue(fails ? Kind::AdFailedToLoad : Kind::AdLoaded, placementId);
  answer.loadListener = Ref<IAdsLoadListener>(listener);
  if (!_initialized) {
    answer.loadError = AdsLoadError::NotInitialized;
    answer.message = "the network is not initialized";
  } else if (fails) {
    answer.loadError = AdsLoadError::NoFill;
    answer.message = "no video to serve";
  }
}

bool AdsNetwork::IsLoaded(std::string_view placementId) const {
  return std::find(_loadedPlacements.begin(), _loadedPlacements.end(), placementId) != _loadedPlacements.end();
}

void AdsNetwork::QueueShowFailure(std::string_view placementId, IAdsShowListener* listener, AdsShowError error,
                                  const char* message) {
  Answer& answer = Queue(Kind::ShowFailure, placementId);
  answer.showListener = Ref<IAdsShowListener>(listener);
  answer.showError = error;
  answer.message = message;
}

void AdsNetwork::Show(std::string_view placementId, IAdsShowListener* listener) {
  // Taken before the checks, so a show that is then refused has used its scripted outcome too.
  const AdShowOutcome scripted = _script.TakeShow();
  if (scripted == AdShowOutcome::Hang) return;
  if (!_initialized)
    return QueueShowFailure(placementId, listener, AdsShowError::NotInitialized, "the network is not initialized");
  if (_video)
    return QueueShowFailure(placementId, listener, AdsShowError::AlreadyShowing, "another video is on screen");
  if (!IsLoaded(placementId))
    return QueueShowFailure(placementId, listener, AdsShowError::NotReady, "the placement is not loaded");
  if (scripted == AdShowOutcome::Fail)
    return QueueShowFailure(placementId, listener, AdsShowError::InternalError, "the video could not be played");

  // A load is good for one show; the refusals above leave the placement loaded.
  std::erase(_loadedPlacements, placementId);
  _video = Showing{AdVideo{std::string(placementId), 0.0f, _videoSeconds, _testMode}, Ref<IAdsShowListener>(listener),
                   EndStateOf(scripted), Frame()};
  Queue(Kind::ShowStart, placementId).showListener = _video->listener;
}

bool AdsNetwork::FinishShow(ShowCompletionState state) {
  if (!_video) return false;
  // Queued before the reset, because the answer copies its placement and listener from the video.
  Answer& answer = Queue(Kind::ShowComplete, _video->video.placementId);
  answer.showListener = _video->listener;
  answer.state = state;
  _video.reset();
  return true;
}

bool AdsNetwork::ClickShow() {
  if (!_video) return false;
  Queue(Kind::ShowClick, _video->video.placementId).showListener = _video->listener;
  return true;
}

void AdsNetwork::DeliverAnswers() {
  const std::uint64_t frame = Frame();
  std::size_t due = 0;
  // Answers are appended in frame order, so the scan stops at the first from this frame. In frame
  // 8, a queue from frames 7, 7 and 8 gives a due of 2.
  while (due < _queue.size() && _queue[due].queuedInFrame < frame)
    ++due;
  // Listeners may call the network again; what they queue lands behind `due`, and the vector may grow, so
  // each answer is taken out of it before it is delivered.
  for (std::size_t i = 0; i < due; ++i) {
    Answer answer = std::move(_queue[i]);
    Deliver(answer);
  }
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(due));
  // Runs after the deliveries, so a completion queued here carries this frame's number and goes
  // out in a later one.
  AdvanceVideo();
}

void AdsNetwork::AdvanceVideo() {
  // A video stands still while the player is away, as a phone's player does in the background.
  if (!_video || _video->startedInFrame >= Frame() || !_engine.HasFocus()) return;
  // Counting starts in the frame after the show. With a length of 5 s and steps of 0.5 s, the
  // tenth step ends the video.
  _video->video.elapsedSeconds += _engine.GetClock().UnscaledDelta();
  if (_video->video.elapsedSeconds >= _video->video.lengthSeconds) FinishShow(_video->endState);
}

void AdsNetwork::Deliver(Answer& answer) {
  const std::string_view placement = answer.placementId;
  switch (answer.kind) {
  case Kind::InitializationComplete:
    // Set before the callback, so that the listener can call Load from inside it; a null listener
    // does not stop the change.
    _initialized = true;
    if (auto* l = answer.initializationListener.Get()) l->OnInitializationComplete();
    break;
  case Kind::InitializationFailed:
    if (auto* l = answer.initializationListener.Get())
      l->OnInitializationFailed(answer.initializationError, answer.message);
    break;
  case Kind::AdLoaded:
    // Two loads answered before a show leave one entry, though each listener is told.
    if (!IsLoaded(placement)) _loadedPlacements.emplace_back(placement);
    if (auto* l = answer.loadListener.Get()) l->OnAdLoaded(placement);
    break;
  case Kind::AdFailedToLoad:
    if (auto* l = answer.loadListener.Get()) l->OnAdFailedToLoad(placement, answer.loadError, answer.message);
    break;
  case Kind::ShowFailure:
    if (auto* l = answer.showListener.Get()) l->OnShowFailure(placement, answer.showError, answer.message);
    break;
  case Kind::ShowStart:
    if (auto* l = answer.showListener.Get()) l->OnShowStart(placement);
    break;
  case Kind::ShowClick:
    if (auto* l = answer.showListener.Get()) l->OnShowClick(placement);
    break;
  case Kind::ShowComplete:
    if (auto* l = answer.showListener.Get()) l->OnShowComplete(placement, answer.state);
    break;
  }
}

} // namespace vx
