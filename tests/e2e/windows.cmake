# Headless runs through the continue and fail windows.
add_test(NAME e2e.headless_continue_and_fail
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_continue_and_fail.sh $<TARGET_FILE:voltrix>)
