# The Debian package: made from the install rules, unpacked into a scratch root and played from there.
add_test(NAME e2e.package
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:voltrix>)
set_tests_properties(e2e.package PROPERTIES TIMEOUT 180 RUN_SERIAL FALSE)
