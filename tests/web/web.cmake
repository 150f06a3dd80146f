# The browser build in headless Chromium. It builds the page itself (a few minutes on two cores), so it may
# take long; without Emscripten or Chromium it is skipped with the reason.
add_test(NAME web.page_in_chromium
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web_page.sh ${CMAKE_SOURCE_DIR} $<TARGET_FILE:voltrix_image_check> $<TARGET_FILE:voltrix>)
set_tests_properties(web.page_in_chromium PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500)

# The page's server on its own: quick, and needs only Node.js.
find_program(VOLTRIX_NODE node)
if(VOLTRIX_NODE)
  add_test(NAME web.page_server COMMAND ${VOLTRIX_NODE} ${CMAKE_CURRENT_LIST_DIR}/serve_test.mjs)
  set_tests_properties(web.page_server PROPERTIES TIMEOUT 60)
endif()
