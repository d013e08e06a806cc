# Run by ctest before the tests (through the directory's TEST_INCLUDE_FILES): lists the tests of
# one GoogleTest program and writes one ctest entry per test suite, or a single entry for the
# whole program, into CTEST_FILE. Each entry is one process running its tests one after
# another, so the cost of starting a process is paid once per suite instead of once per test.
#
# Arguments (as -D or set before include): TEST_EXECUTABLE, CTEST_FILE, GROUP (SUITE or
# PROGRAM), TEST_NAME (the program's name, the entries' prefix), TEST_PROPERTIES (a list of
# property/value pairs set on every entry).

# Listing needs no display, whatever the environment has.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  TIMEOUT 120
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()

function(entry name)
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] ${ARGN})\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES ${TEST_PROPERTIES})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(script "")
if(GROUP STREQUAL "PROGRAM")
  entry("${TEST_NAME}")
else()
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(suites "")
  foreach(line IN LISTS lines)
    # A suite line starts in the first column: "Suite.", "Prefix/Suite.", "Suite/0.  # TypeParam"
    if(line MATCHES "^[A-Za-z_]")
      string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
      list(APPEND suites "${suite}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  foreach(suite IN LISTS suites)
    entry("${TEST_NAME}.${suite}" "[==[--gtest_filter=${suite}.*]==]")
  endforeach()
endif()
file(WRITE "${CTEST_FILE}" "${script}")
