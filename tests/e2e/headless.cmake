# Headless runs of the real executable.
add_test(NAME e2e.play_without_display
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/play_without_display.sh ${CMAKE_SOURCE_DIR}/scripts/play)
add_test(NAME e2e.headless_content_errors
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_content_errors.sh $<TARGET_FILE:voltrix>)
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
add_test(NAME e2e.headless_quick_lobby
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_quick_lobby.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_focus_replay
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_focus_replay.sh $<TARGET_FILE:voltrix>)
add_test(NAME e2e.headless_replay
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_replay.sh $<TARGET_FILE:voltrix> ${CMAKE_SOURCE_DIR}/assets)
add_test(NAME e2e.headless_libraries
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/headless_libraries.sh $<TARGET_FILE:voltrix>)

# Content mutants: a bounded number here (a few tens of seconds of CPU); more with
#   build/bin/voltrix_content_mutants build/bin/voltrix assets 2000 [SEED]
add_executable(voltrix_content_mutants ${CMAKE_CURRENT_LIST_DIR}/tools/ContentMutants.cpp)
target_link_libraries(voltrix_content_mutants PRIVATE nlohmann_json::nlohmann_json)
add_test(NAME e2e.content_mutants
  COMMAND voltrix_content_mutants $<TARGET_FILE:voltrix> ${CMAKE_SOURCE_DIR}/assets 40 1)
set_tests_properties(e2e.content_mutants PROPERTIES TIMEOUT 600)
# Whole-game flows from an empty data folder, and the bot's balance report.
foreach(flow flow_video_continue_fail_double flow_windows flow_settings_off flow_cycles flow_autoplay autoplay_report)
  add_test(NAME e2e.${flow} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${flow}.sh $<TARGET_FILE:voltrix>)
endforeach()
# The address sanitizer holds freed memory back (its quarantine), which would read as growth in the cycles'
# resident-memory check; leaks are its own leak checker's business.
set_tests_properties(e2e.flow_cycles PROPERTIES ENVIRONMENT "ASAN_OPTIONS=quarantine_size_mb=0")

# Writers of one data folder killed at random moments: two at once (the second is refused the folder), and
# one at a time (the previous copy is always there). A longer run for figures:
#   build/bin/voltrix_store_kills two /tmp/kills 3000 7
add_executable(voltrix_store_kills ${CMAKE_CURRENT_LIST_DIR}/tools/StoreKills.cpp)
target_link_libraries(voltrix_store_kills PRIVATE voltrix_engine)
add_test(NAME e2e.store_kills_two COMMAND voltrix_store_kills two ${CMAKE_CURRENT_BINARY_DIR}/store-kills-two 150 1)
add_test(NAME e2e.store_kills_previous
  COMMAND voltrix_store_kills previous ${CMAKE_CURRENT_BINARY_DIR}/store-kills-previous 150 1)
add_test(NAME e2e.data_folder_in_use
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/data_folder_in_use.sh $<TARGET_FILE:voltrix>)
# The whole game against the real board server on loopback.
if(TARGET voltrix-board)
  add_test(NAME e2e.board_flow
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/board_flow.sh $<TARGET_FILE:voltrix> $<TARGET_FILE:voltrix-board>
            ${CMAKE_SOURCE_DIR}/assets)
endif()
