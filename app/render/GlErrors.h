#pragma once
// GlErrors: the GL error flags of one renderer's context, read at the end of a pass or a frame. Each error
// is logged with the place it was seen, so a smoke test can tell "drawn, and GL reported nothing" from
// "drawn, with errors". The renderer owns one; whoever draws with it checks through it.

namespace voltrix::app {

class GlErrors {
public:
  static constexpr int kMaxLogged = 20; // a broken driver would otherwise log every frame

  // Reads and clears every pending GL error, logging each as "GL error 0x0502 (GL_INVALID_OPERATION) after
  // <where>". Returns whether there was any.
  bool Check(const char* where);

  // Errors seen since this was made.
  int Count() const { return _count; }

private:
  int _count = 0; // Check is the only writer
};

} // namespace voltrix::app
