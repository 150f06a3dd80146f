// The native MakeBoardTransport: the libcurl transport, from the library that links libcurl.

#include <exception>

#include "app/board/BoardTransport.h"
#include "app/core/DisplayModule.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

std::unique_ptr<BoardTransport> MakeBoardTransport(const std::string& address) {
  std::unique_ptr<BoardTransport> made;
  try {
    void* entry = ModuleEntry("libvoltrix_net.so", "voltrix_make_board_transport");
    reinterpret_cast<MakeBoardTransportEntry*>(entry)(address, made);
  } catch (const std::exception& e) {
    vx::Log::Warning(std::string("no board: ") + e.what());
  }
  return made;
}

} // namespace voltrix::app
