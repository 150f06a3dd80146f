# The browser build in headless Chromium. It builds the page itself (a few minutes on two cores), so it may
# take long; without Emscripten or Chromium it is skipped with the reason.
add_test(NAME web.page_in_chromium
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/web_page.sh ${CMAKE_SOURCE_DIR} $<TARGET_FILE:voltrix_image_check>)
set_tests_properties(web.page_in_chromium PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500)
