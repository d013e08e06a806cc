# Run by ctest before the tests (through the directory's TEST_INCLUDE_FILES): lists the tests of
# one GoogleTest program and writes one ctest entry per test suite, or a single entry for the
# whole program, into CTEST_FILE. Each entry is one process running its tests one after
# another, so the cost of starting a process is paid once per suite instead of once per test.
#
# Arguments (as -D or set before include): TEST_EXECUTABLE, CTEST_FILE, GROUP (SUITE or
# PROGRAM), SPLIT (with SUITE: the suites whose tests get an entry each), TEST_NAME (the
# program's name, the entries' prefix), TEST_PROPERTIES (a list of property/value pairs set on
# every entry). Every entry runs on the platform that ORMELL_TEST_PLATFORM names where the
# written file is included, with the properties ORMELL_TEST_LOCK holds there.

# ctest includes this file with no policies of its own set (if(IN_LIST) needs them).
cmake_policy(VERSION 3.25)

# Listing needs no display, whatever the environment has. ctest reads every program's entries
# in this one process and takes their platform from its environment: the listing leaves that
# as it found it, or the programs listed after this one would run offscreen.
if(DEFINED ENV{QT_QPA_PLATFORM})
  set(platform_before "$ENV{QT_QPA_PLATFORM}")
else()
  unset(platform_before)
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  TIMEOUT 120
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(DEFINED platform_before)
  set(ENV{QT_QPA_PLATFORM} "${platform_before}")
else()
  unset(ENV{QT_QPA_PLATFORM})
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()

function(entry name)
  string(APPEND script "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] ${ARGN})\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES "
         "ENVIRONMENT \"QT_QPA_PLATFORM=\${ORMELL_TEST_PLATFORM}\" ${TEST_PROPERTIES} "
         "\${ORMELL_TEST_LOCK})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(script "")
if(GROUP STREQUAL "PROGRAM")
  entry("${TEST_NAME}")
else()
  string(REPLACE ";" "\\;" output "${output}")
  string(REPLACE "\n" ";" lines "${output}")
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    # A suite line starts in the first column: "Suite.", "Prefix/Suite.", "Suite/0.  # TypeParam";
    # its tests follow, indented: "  Test", "  Test/Name  # GetParam() = ...".
    if(line MATCHES "^[A-Za-z_]")
      string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
      list(APPEND suites "${suite}")
    elseif(line MATCHES "^  [A-Za-z_]" AND suite IN_LIST SPLIT)
      string(REGEX REPLACE "^  ([^ ]+).*$" "\\1" test "${line}")
      list(APPEND "tests_${suite}" "${test}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  foreach(suite IN LISTS SPLIT)
    if(NOT suite IN_LIST suites)
      message(FATAL_ERROR "${TEST_EXECUTABLE} has no test suite ${suite} to split")
    endif()
  endforeach()
  foreach(suite IN LISTS suites)
    if(suite IN_LIST SPLIT)
      foreach(test IN LISTS "tests_${suite}")
        entry("${TEST_NAME}.${suite}.${test}" "[==[--gtest_filter=${suite}.${test}]==]")
      endforeach()
    else()
      entry("${TEST_NAME}.${suite}" "[==[--gtest_filter=${suite}.*]==]")
    endif()
  endforeach()
endif()
file(WRITE "${CTEST_FILE}" "${script}")
