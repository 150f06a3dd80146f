# Smoke tests of the real executable in a window on SDL's offscreen video driver (OpenGL ES through EGL on
# Mesa's software renderer, no display server) with the dummy audio driver.

# Reads a screenshot and checks where which colours are.
add_executable(voltrix_image_check ${CMAKE_CURRENT_LIST_DIR}/tools/ImageCheck.cpp)

foreach(smoke window_lobby window_run window_continue window_replay window_shapes headless_screenshot)
  add_test(NAME e2e.${smoke}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${smoke}.sh $<TARGET_FILE:voltrix> $<TARGET_FILE:voltrix_image_check>)
  set_tests_properties(e2e.${smoke} PROPERTIES TIMEOUT 240 ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
add_test(NAME e2e.window_libraries COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/window_libraries.sh $<TARGET_FILE:voltrix>)
set_tests_properties(e2e.window_libraries PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
# One tour of the windows per translated locale, with screenshots.
foreach(locale de es ru)
  add_test(NAME e2e.headless_locale_tour_${locale}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_locale_tour.sh $<TARGET_FILE:voltrix>
      $<TARGET_FILE:voltrix_image_check> ${locale})
  set_tests_properties(e2e.headless_locale_tour_${locale} PROPERTIES TIMEOUT 240)
endforeach()
# Under the address sanitizer, SDL's video and Mesa's window-system code keep a few kilobytes to the end
# that the leak checker reports (a bare SDL program shows the same): the window runs check everything else.
set_tests_properties(e2e.window_lobby e2e.window_run e2e.window_continue e2e.window_replay e2e.window_shapes PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
