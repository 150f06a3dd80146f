# Headless runs of the real executable.
add_test(NAME e2e.play_without_display
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/play_without_display.sh ${CMAKE_SOURCE_DIR}/scripts/play)
add_test(NAME e2e.headless_boot
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_boot.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_command_line
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_command_line.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_run_to_continue
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_run_to_continue.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_death_gap
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_death_gap.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_settings_restart
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_settings_restart.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_locale_restart
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_locale_restart.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_double_result
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_double_result.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_traps_return
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_traps_return.sh $<TARGET_FILE:voltrix>)
