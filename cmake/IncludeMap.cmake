# Run by ctest (the entry include_map): holds every #include of the program's sources to the
# folder map. A folder's files may include the files of the folders it may use, which
# ormell_include_map() takes from the link lines; its tests/ those of the folders their program
# may use. Every include of the program's own files is written from the source root
# ("engine/NetPay.h"), and no program file includes a test's file.
#
# A folder of programs (bench) has no library: each of its files is held to the folders the
# program that builds it may use, and, as a test may, it includes the test files of those folders.
#
# Arguments (-D): SOURCE_DIR, the source root; MAP, the file ormell_include_map() wrote, which
# sets ORMELL_FOLDERS and, per folder F, USES_F and TESTS_USE_F; ORMELL_PROGRAM_FOLDERS and, per
# such folder P that is built, PROGRAMS_P and, per program X, PROGRAM_USES_X and PROGRAM_FILES_X.

cmake_minimum_required(VERSION 3.25)

include("${MAP}")

set(faults "")
set(checked 0)
set(known_folders ${ORMELL_FOLDERS} ${ORMELL_PROGRAM_FOLDERS})

# Checks the includes of `file` (a path from the source root) against the folders `allowed`;
# `what` names the side of the map in the message ("catchup", "catchup/tests").
function(check_file file allowed what in_tests)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "/.*" "" top "${path}")
    if(NOT top IN_LIST known_folders OR NOT path MATCHES "/")
      if(quote STREQUAL "\"" AND NOT path MATCHES "^moc_.*\\.cpp$|\\.moc$")
        list(APPEND faults "${file}: \"${path}\" is not written from the source root")
      endif()
      continue()
    endif()
    if(NOT top IN_LIST allowed)
      string(REPLACE ";" ", " uses "${allowed}")
      list(APPEND faults "${file}: includes ${path}, but ${what} may use only ${uses}")
    elseif(NOT in_tests AND path MATCHES "^[^/]+/tests/")
      list(APPEND faults "${file}: includes ${path}, a file of the tests")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS ORMELL_FOLDERS)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp"
       "${SOURCE_DIR}/${folder}/*.h")
  list(SORT files)
  foreach(file IN LISTS files)
    if(file MATCHES "^${folder}/tests/")
      check_file("${file}" "${TESTS_USE_${folder}}" "${folder}/tests" TRUE)
    else()
      check_file("${file}" "${USES_${folder}}" "${folder}" FALSE)
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

foreach(folder IN LISTS ORMELL_PROGRAM_FOLDERS)
  if(NOT DEFINED PROGRAMS_${folder})
    message(STATUS "${folder}/ is left out of this build: its includes are not checked")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp"
       "${SOURCE_DIR}/${folder}/*.h")
  list(SORT files)
  foreach(file IN LISTS files)
    set(built FALSE)
    foreach(program IN LISTS PROGRAMS_${folder})
      if(file IN_LIST PROGRAM_FILES_${program})
        check_file("${file}" "${PROGRAM_USES_${program}}" "${program}" TRUE)
        set(built TRUE)
      endif()
    endforeach()
    if(NOT built)
      list(APPEND faults
           "${file}: no program of ${folder}/ lists it among its sources, so the map has none")
    endif()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "No source file found under ${SOURCE_DIR}")
endif()
if(faults)
  list(LENGTH faults count)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  message(FATAL_ERROR
          "${count} include(s) or file(s) break the folder map (CONTRIBUTING.md, Folder map)")
endif()
message(STATUS "${checked} files keep to the folder map")
