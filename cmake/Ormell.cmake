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

# Test executables set QT_QPA_PLATFORM=offscreen in their own main (testsupport/TestMain.cpp),
# so test discovery, which runs the binary outside ctest, works headless too.
# CORE: the tests need neither widgets nor an application object (testsupport/core's main).
function(ormell_tests name)
  cmake_parse_arguments(ARG "CORE" "" "LINKS" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
