# The soak's short version: four simulated minutes of whole-game flows (every window, every video outcome,
# restarts and lobby returns), checked for sanitizer reports, leaks, resident size and a readable store.
# The 30-minute soak is `scripts/soak` (see the README).
add_test(NAME soak.short COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/soak --minutes 4 $<TARGET_FILE:voltrix>)
set_tests_properties(soak.short PROPERTIES LABELS soak TIMEOUT 900)
