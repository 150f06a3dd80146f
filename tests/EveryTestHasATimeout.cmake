# Fails for every ctest test without a TIMEOUT: a hang must end as a failure.
#   cmake -DCTEST=ctest -DBUILD_DIR=build -P EveryTestHasATimeout.cmake
# The listing is counted with one pass of regular expressions: reading it test by test with string(JSON)
# parses the whole document again at every step, which took minutes for some hundreds of tests.
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests")
endif()
string(JSON count LENGTH "${listing}" tests)
# Each test's properties are a list of {"name": …, "value": …}; a test with a timeout holds one TIMEOUT
# whose value is a positive number.
string(REGEX MATCHALL "\"name\" *: *\"TIMEOUT\",[ \n]*\"value\" *: *[1-9][0-9.]*" timeouts "${listing}")
list(LENGTH timeouts timed)
if(timed EQUAL count)
  message(STATUS "${count} tests, each with a timeout")
  return()
endif()
# Some test lacks one: name them, test by test (slow, but only on the way to a failure).
set(missing "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${listing}" tests ${i} name)
  string(JSON test GET "${listing}" tests ${i})
  if(NOT test MATCHES "\"name\" *: *\"TIMEOUT\",[ \n]*\"value\" *: *[1-9]")
    list(APPEND missing ${name})
  endif()
endforeach()
list(JOIN missing "\n  " text)
message(FATAL_ERROR "tests without a timeout:\n  ${text}")
