# One static library per folder, built from every source file in it; its tests are the
# files under <folder>/tests, one GoogleTest executable per folder.

function(ormell_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

function(ormell_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  ormell_warnings(${name})
endfunction()

# Test discovery runs the binary outside ctest: testsupport/TestMain.cpp chooses the offscreen
# platform there when no display is set; ctest sets it for the runs themselves.
# CORE: the tests need neither widgets nor an application object (testsupport/core's main).
# GROUP SUITE or PROGRAM: one ctest entry per test suite, or one for the whole program, each a
# single process running its tests one after another (cmake/GTestGroups.cmake); without it, one
# entry and one process per test.
function(ormell_tests name)
  cmake_parse_arguments(ARG "CORE" "GROUP" "LINKS" ${ARGN})
  if(NOT ORMELL_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(ARG_CORE)
    set(support testsupport_core)
  else()
    set(support testsupport)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${support} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      ORMELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ORMELL_BIN_DIR="${ORMELL_BIN_DIR}")
  ormell_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT ARG_GROUP)
    # Listing the tests starts the program under the sanitizers: slow on a loaded machine.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    return()
  endif()
  if(NOT ARG_GROUP MATCHES "^(SUITE|PROGRAM)$")
    message(FATAL_ERROR "ormell_tests(${name}): GROUP is SUITE or PROGRAM, not ${ARG_GROUP}")
  endif()
  # The entries are listed again, before the tests run, whenever the program is newer than the
  # list: a test added or renamed is run without configuring again.
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_groups.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_groups_include.cmake")
  set(script "${PROJECT_SOURCE_DIR}/cmake/GTestGroups.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS \"$<TARGET_FILE:${name}>\")
  if(NOT EXISTS \"${list_file}\"
     OR \"$<TARGET_FILE:${name}>\" IS_NEWER_THAN \"${list_file}\"
     OR \"${script}\" IS_NEWER_THAN \"${list_file}\")
    set(TEST_EXECUTABLE \"$<TARGET_FILE:${name}>\")
    set(CTEST_FILE \"${list_file}\")
    set(GROUP ${ARG_GROUP})
    set(TEST_NAME ${name})
    set(TEST_PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 600)
    include(\"${script}\")
  endif()
  include(\"${list_file}\")
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
