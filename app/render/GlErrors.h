#pragma once
// GlErrors: the GL error flags, read at the end of a pass or a frame. Each error is logged with the place
// it was seen, so a smoke test can tell "drawn, and GL reported nothing" from "drawn, with errors".

namespace voltrix::app {

// Reads and clears every pending GL error, logging each as "GL error 0x0502 (GL_INVALID_OPERATION) after
// <where>". Returns whether there was any.
bool CheckGlErrors(const char* where);

// Errors seen since the process started.
int GlErrorCount();

} // namespace voltrix::app
