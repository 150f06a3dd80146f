#pragma once
// AdsNetwork: the simulated advertising network that serves rewarded videos.
//
// Every answer reaches its listener on the main loop in a later frame, never inside the call: answers are
// queued and delivered at the end of a frame (after its destructions), and a frame delivers only what was
// queued before it began. So an answer to a call made in frame N arrives at the end of frame N + 1, and a
// call made from inside an answer is answered a frame later still. Listeners are held weakly; one destroyed
// in the meantime is skipped. What an answer changes in the network (initialized, placement loaded) takes
// effect when it is delivered, whether or not its listener still exists.
//
// Outcomes come from Script() (defaults: initialization completes, loads succeed, videos complete).
// Without test mode and without a game identifier, initialization fails; in test mode test videos are
// served without one. A show needs an initialized network, a loaded placement (each video uses up its
// load) and no other video on screen.
//
// A video that starts is on screen (ShowingVideo) until FinishShow ends it: the window's overlay does so
// when the player skips, and the network itself once the video has run VideoSeconds of unscaled time,
// ending it with its scripted state (Completed by default); that time stands still while the engine has
// no focus. VideoSeconds is 0 by default (headless): the
// video ends at the end of the frame after it started.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdVideo.h"
#include "engine/ads/IAdsInitializationListener.h"
#include "engine/ads/IAdsLoadListener.h"
#include "engine/ads/IAdsShowListener.h"
#include "engine/ads/ScriptedAdOutcomes.h"
#include "engine/core/Ref.h"

namespace vx {

class Engine;

class AdsNetwork final {
public:
  explicit AdsNetwork(Engine& engine);

  void Initialize(std::string_view gameId, bool testMode, IAdsInitializationListener* listener);
  void Load(std::string_view placementId, IAdsLoadListener* listener);
  void Show(std::string_view placementId, IAdsShowListener* listener);

  bool IsInitialized() const { return _initialized; }
  bool IsLoaded(std::string_view placementId) const;

  ScriptedAdOutcomes& Script() { return _script; }

  // The video on screen, or nullptr.
  const AdVideo* ShowingVideo() const { return _video ? &_video->video : nullptr; }
  // Ends the video on screen; false when there is none.
  bool FinishShow(ShowCompletionState state);
  // The player tapped the video on screen; false when there is none.
  bool ClickShow();

  float VideoSeconds() const { return _videoSeconds; }
  void SetVideoSeconds(float seconds) { _videoSeconds = seconds; }

  void DeliverAnswers();

private:
  enum class Kind {
    InitializationComplete,
    InitializationFailed,
    AdLoaded,
    AdFailedToLoad,
    ShowFailure,
    ShowStart,
    ShowClick,
    ShowComplete
  };
  struct Answer {
    Kind kind;
    std::uint64_t queuedInFrame;
    std::string placementId;
    const char* message = "";
    AdsInitializationError initializationError{};
    AdsLoadError loadError{};
    AdsShowError showError{};
    ShowCompletionState state{};
    Ref<IAdsInitializationListener> initializationListener;
    Ref<IAdsLoadListener> loadListener;
    Ref<IAdsShowListener> showListener;
  };
  struct Showing {
    AdVideo video;
    Ref<IAdsShowListener> listener;
    ShowCompletionState endState;
    std::uint64_t startedInFrame;
  };

  Answer& Queue(Kind kind, std::string_view placementId);
  void QueueShowFailure(std::string_view placementId, IAdsShowListener* listener, AdsShowError error,
                        const char* message);
  void Deliver(Answer& answer);
  void AdvanceVideo();
  std::uint64_t Frame() const;

  Engine& _engine;
  ScriptedAdOutcomes _script;
  std::vector<Answer> _queue; // in the order queued, so the due answers are a prefix
  std::vector<std::string> _loadedPlacements;
  std::optional<Showing> _video;
  float _videoSeconds = 0.0f;
  bool _initialized = false;
  bool _testMode = false;
};

} // namespace vx
