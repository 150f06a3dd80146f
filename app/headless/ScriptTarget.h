#pragma once
// ScriptTarget: what a script acts on, the headless runner or the window. The pointer is theirs to feed;
// the actions that are the same for both (a tap, the next video's outcome) are carried out here once.

#include <string>

namespace voltrix::app {

class FrameInput;

class ScriptTarget {
public:
  virtual ~ScriptTarget() = default;
  // Screen pixels, origin top-left.
  virtual void Press(float x, float y) = 0;
  virtual void Move(float x, float y) = 0;
  virtual void Release() = 0;
  virtual void Quit() = 0;

  // A press at the centre of the first active object on `path` (see FindByPath), released before the next
  // frame. False when no such object has a place on the screen.
  bool Tap(const std::string& path);
  // Before each frame, ahead of the script's actions: the release of the last frame's tap.
  void ReleaseTap();

  // Traces "census objects <count> rss <kilobytes>": the scene objects in the world and the resident memory.
  static void Census();

  // The outcome of the next rewarded video the simulated network shows ("complete", "skip", ...).
  void SetNextAdOutcome(const std::string& outcome);
  // The game loses the focus (as when another window comes in front) or gets it back.
  void SetFocus(bool hasFocus);

protected:
  // A runner that records its input has the outcome and the focus go through its frame input too.
  void RouteOutcomesThrough(FrameInput& input) { _input = &input; }

private:
  FrameInput* _input = nullptr;
  bool _tapHeld = false; // pressed by Tap, released before the next frame
};

} // namespace voltrix::app
