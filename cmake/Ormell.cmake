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
# entry and one process per test. SPLIT names suites (with GROUP SUITE) whose tests are long
# enough to get an entry each, so that ctest runs them side by side.
# The grouped entries run on the platform QT_QPA_PLATFORM names when ctest starts (xcb, to run
# them on a display server with a window manager), offscreen when it names none; on a display
# server the programs that show windows run one at a time.
function(ormell_tests name)
  cmake_parse_arguments(ARG "CORE" "GROUP" "LINKS;SPLIT" ${ARGN})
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
  string(REPLACE ";" " " split "${ARG_SPLIT}")
  # On a display server with a window manager one window is active at a time: the programs that
  # show windows take turns there, or one would take the activation from another's dialog.
  if(ARG_CORE)
    set(lock "")
  else()
    set(lock "set(ORMELL_TEST_LOCK RESOURCE_LOCK display)")
  endif()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"if(EXISTS \"$<TARGET_FILE:${name}>\")
  if(\"\$ENV{QT_QPA_PLATFORM}\" STREQUAL \"\")
    set(ORMELL_TEST_PLATFORM offscreen)
  else()
    set(ORMELL_TEST_PLATFORM \"\$ENV{QT_QPA_PLATFORM}\")
  endif()
  set(ORMELL_TEST_LOCK \"\")
  if(NOT ORMELL_TEST_PLATFORM STREQUAL offscreen)
    ${lock}
  endif()
  if(NOT EXISTS \"${list_file}\"
     OR \"$<TARGET_FILE:${name}>\" IS_NEWER_THAN \"${list_file}\"
     OR \"${script}\" IS_NEWER_THAN \"${list_file}\"
     OR \"${include_file}\" IS_NEWER_THAN \"${list_file}\")
    set(TEST_EXECUTABLE \"$<TARGET_FILE:${name}>\")
    set(CTEST_FILE \"${list_file}\")
    set(GROUP ${ARG_GROUP})
    set(SPLIT ${split})
    set(TEST_NAME ${name})
    set(TEST_PROPERTIES TIMEOUT 600)
    include(\"${script}\")
  endif()
  include(\"${list_file}\")
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# The folder map, taken from the link lines: a folder may include its own files and those of
# every folder its library links, directly or through another; its tests, those of every folder
# their program links. A target whose files include folders it does not link names them in its
# ORMELL_HEADER_USES property: the test support, whose headers include folders that only the
# test programs including them link, and a timing program that includes header-only files of the
# test support. A folder of PROGRAMS (bench) has no library of its own: each of its files is held
# to the links of the program that builds it, and may include the test files of the folders that
# program uses, as a folder's tests do. The ctest entry include_map (cmake/IncludeMap.cmake)
# holds every #include to this map. Call it after every folder is added.
function(ormell_include_map)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PROGRAMS" ${ARGN})
  if(NOT ORMELL_TESTS)
    return()
  endif()
  set(content "set(ORMELL_FOLDERS ${ARG_FOLDERS})\nset(ORMELL_PROGRAM_FOLDERS ${ARG_PROGRAMS})\n")
  foreach(folder IN LISTS ARG_FOLDERS)
    _ormell_target_uses(${folder} "${ARG_FOLDERS}" uses)
    string(APPEND content "set(USES_${folder} ${uses})\n")
    set(tests_use ${uses})
    if(TARGET ${folder}_tests)
      _ormell_folders_used(${folder}_tests "${ARG_FOLDERS}" tests_use)
      list(APPEND tests_use ${folder})
      list(REMOVE_DUPLICATES tests_use)
    endif()
    string(APPEND content "set(TESTS_USE_${folder} ${tests_use})\n")
  endforeach()
  # A folder of programs left out of the build (bench without ORMELL_BENCH) has no link lines to
  # hold its files to: the map says so, and the check names it as not checked.
  get_property(added DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS ARG_PROGRAMS)
    set(dir "${PROJECT_SOURCE_DIR}/${folder}")
    if(NOT dir IN_LIST added)
      continue()
    endif()
    get_property(programs DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    string(APPEND content "set(PROGRAMS_${folder} ${programs})\n")
    foreach(program IN LISTS programs)
      _ormell_target_uses(${program} "${ARG_FOLDERS}" uses)
      list(PREPEND uses ${folder})
      list(REMOVE_DUPLICATES uses)
      string(APPEND content "set(PROGRAM_USES_${program} ${uses})\n")
      get_target_property(sources ${program} SOURCES)
      set(files "")
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
        if(source MATCHES "^${folder}/")
          list(APPEND files "${source}")
        endif()
      endforeach()
      string(APPEND content "set(PROGRAM_FILES_${program} ${files})\n")
    endforeach()
  endforeach()
  set(map "${CMAKE_BINARY_DIR}/include_map.cmake")
  file(WRITE "${map}" "${content}")
  add_test(NAME include_map
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DMAP=${map}
                   -P ${PROJECT_SOURCE_DIR}/cmake/IncludeMap.cmake)
endfunction()

# The folders `target` links, directly or through the libraries it links, itself included when
# it is a folder's library; testsupport_core counts as testsupport.
# The folders a target's files may include: those its links reach, and those its
# ORMELL_HEADER_USES names.
function(_ormell_target_uses target folders out)
  _ormell_folders_used(${target} "${folders}" uses)
  get_target_property(header_uses ${target} ORMELL_HEADER_USES)
  if(header_uses)
    list(APPEND uses ${header_uses})
  endif()
  list(REMOVE_DUPLICATES uses)
  set(${out} ${uses} PARENT_SCOPE)
endfunction()

function(_ormell_folders_used target folders out)
  set(found "")
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL "testsupport_core")
      list(APPEND found testsupport)
    elseif(t IN_LIST folders)
      list(APPEND found ${t})
    endif()
    if(t STREQUAL target)
      get_target_property(links ${t} LINK_LIBRARIES)
    else()
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
