#include "app/sdl/SdlAudioNoise.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

// The shape of ALSA's error handler: where it happened, the error, and a printf format with its values.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

__attribute__((format(printf, 5, 6))) void ToDebugLog(const char*, int, const char* function, int, const char* format,
                                                      ...) {
  if (!vx::Log::Shows(vx::LogLevel::Debug)) return;
  char text[512];
  va_list values;
  va_start(values, format);
  std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  vx::Log::Debug(std::string("ALSA: ") + (function != nullptr ? function : "") + ": " + text);
}

} // namespace

void QuietAlsaErrors() {
  // The same library SDL opens by this name: one copy in the process, so the handler is the one SDL's use.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL | RTLD_NOLOAD);
  if (alsa == nullptr) alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(&ToDebugLog);
}

} // namespace voltrix::app
