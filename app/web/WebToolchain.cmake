# What the browser build needs from CMake beyond Emscripten's own toolchain file.

# The header-only libraries come from the machine's include folder, which also holds the machine's C library
# headers; those must not reach the WebAssembly compiler. So each library gets a link in a folder of its own,
# and that folder is the only one added.
set(VOLTRIX_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(library nlohmann glm stb CLI)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: scripts/setup installs it")
  endif()
  file(MAKE_DIRECTORY ${VOLTRIX_HOST_HEADERS})
  file(CREATE_LINK /usr/include/${library} ${VOLTRIX_HOST_HEADERS}/${library} SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${VOLTRIX_HOST_HEADERS})
endforeach()

# wasm-ld takes the same whole-archive switches as the GNU linker; CMake knows them only for native platforms.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# Bad content is reported by exceptions, which Emscripten leaves out unless asked: WebAssembly's own, which
# cost nothing until one is thrown (the JavaScript-based ones send every call that may throw through
# JavaScript, and make the code larger).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# clang 14 takes coroutines from std::experimental, as this libc++ has them, and says it will stop doing so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
