# One static library per module of the table of layers (docs/architecture.md).
#
#   hotel_module(NAME DIRS dir... [EXCLUDE file...] [DEPS target...] [PRIVATE_DEPS target...])
#     builds hotel_NAME from every .cpp under src/DIR for each DIR (not the
#     sub-folders that belong to another module, nor the EXCLUDE files, paths under
#     src/ built into a library of their own), links DEPS publicly (modules and
#     libraries its headers include) and PRIVATE_DEPS privately (included by its
#     sources only). The libraries form a graph without cycles; the layer test
#     (tests/layers) holds it to the includes.
#
#   hotel_test(DIR [MODULE name] [DEPS target...])
#     builds the test program of tests/DIR (every .cpp in it) against the module
#     of the same folder (or hotel_<MODULE>) and GoogleTest, and registers it
#     with CTest.
#
#   hotel_unity(target [APART_BY_NAMES [MIX_OPENS]] [BATCH size])
#     compiles the target's sources a batch at a time (one unit of several files):
#     each file's headers are parsed and their inline code compiled once a batch
#     instead of once a file. Names at file scope (anonymous namespaces included)
#     must then differ between the files of one batch. With APART_BY_NAMES the
#     batches are made so that they do: each file's names at file scope are read
#     (hotel_unity_names) and a file joins the first batch where none of them is
#     taken; a file that defines a macro at file scope is compiled alone, so that it
#     reaches no file after it and changes what its names mean, and the files that open
#     namespaces at file scope (`using namespace`) share batches only with files that
#     open the same ones (with MIX_OPENS they share batches with any: a test program's files
#     open namespaces in many different sets, and the few whose directives reach another
#     file's names wrongly are compiled alone). Files whose HOTEL_UNITY_SIDE properties differ never share a
#     batch: a program links a batch whole, so the files only the window's programs
#     call are given their own side and stay out of the headless ones.

function(hotel_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    foreach(other ${HOTEL_MODULE_DIRS})
      if(NOT other STREQUAL dir)
        string(FIND "${other}" "${dir}/" prefix_at)
        if(prefix_at EQUAL 0)
          list(FILTER dir_sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${other}/")
        endif()
      endif()
    endforeach()
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${file})
  endforeach()
  if(sources)
    add_library(hotel_${name} STATIC ${sources})
    target_include_directories(hotel_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(hotel_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    hotel_precompile(hotel_${name} hotel_pch)
    hotel_unity(hotel_${name} APART_BY_NAMES)
  else()
    add_library(hotel_${name} INTERFACE)
    target_include_directories(hotel_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(hotel_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The test programs' own code (their files, their precompiled header and their main)
# compiles with -Og where the build optimises: the optimiser took about 40% of their
# compile time at -O3 for bodies of checks that run once, while the libraries they test
# keep the build's flags. The Debug trees (the sanitizers' and clang's) are left as they are.
set(HOTEL_TEST_OPTIMIZE -Og CACHE STRING "Optimisation of the test programs' own code in the optimised builds")
set(HOTEL_TEST_OPTIONS $<$<NOT:$<CONFIG:Debug>>:${HOTEL_TEST_OPTIMIZE}>)

# The standard headers nearly every source includes, compiled once for all the
# libraries (hotel_pch) and once, with GoogleTest's, for all the test programs
# (hotel_pch_test): one header each, where one per target made 57 of 80 MB. A
# target built with SDL's flags (_XOPEN_SOURCE and its kin change what the C
# library's headers declare, so the shared header would be refused) compiles its own.
set(HOTEL_PCH_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(HOTEL_OWN_PCH_TARGETS hotel_platform test_platform)
if(HOTEL_PCH)
  add_library(hotel_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_precompile_headers(hotel_pch PRIVATE ${HOTEL_PCH_HEADERS})
  add_library(hotel_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(hotel_pch_test PRIVATE GTest::gtest)
  target_precompile_headers(hotel_pch_test PRIVATE ${HOTEL_PCH_HEADERS} <gtest/gtest.h>)
  target_compile_options(hotel_pch_test PRIVATE ${HOTEL_TEST_OPTIONS})
endif()

# The sanitizer and clang trees build without precompiled headers so that a source
# that forgets an include fails; they build each file alone for the same reason.
option(HOTEL_UNITY "Compile the libraries and test programs a batch of sources at a time" ${HOTEL_PCH})
# Sixteen files a batch (eight parsed their headers about twice as often).
set(HOTEL_UNITY_BATCH 16)
set(HOTEL_TEST_UNITY_BATCH 16)

set(HOTEL_UNITY_DEFINES "^[ \t]*#[ \t]*define")
set(HOTEL_UNITY_OPENS "^using namespace ")
# The device's facts (struct Platform::Device) and its links and store review (namespace
# Platform::Device) cannot be read by one unit: a file that includes the one header takes
# the name "PlatformDevice" as the facts', a file that includes the others as the links',
# so the two never share a batch.
set(HOTEL_UNITY_DEVICE_FACTS "^#include \"platform/device/Device\\.h\"")
set(HOTEL_UNITY_DEVICE_LINKS "^#include \"platform/device/(Links|StoreReview)\\.h\"")

# The names a source declares at file scope, read from the lines that begin at the
# first column (the code indents everything else): the classes, aliases, functions and
# variables it defines as "NAME" and the names its using-declarations bring in and its
# aliases name as "NAME=PATH" (two files may bring in or alias the same one). A member defined outside its class
# (a name after "::") is left out, and so are the all-capital names of macros called
# at file scope (`TEST_F(...)`); a variable's is kept however it is spelled. Read
# generously: a name read that is none only puts a file into another batch.
function(hotel_unity_names source out)
  set(names)
  set(ident "[A-Za-z_][A-Za-z0-9_]*")
  file(STRINGS ${source} lines REGEX "^[A-Za-z_]")
  foreach(line IN LISTS lines)
    set(name)
    if(line MATCHES "^(template|public:|private:|protected:|extern|static_assert|friend|namespace *[A-Za-z_:]* *{)")
      continue()
    elseif(line MATCHES "^using namespace ")
      continue()
    elseif(line MATCHES "^(using|namespace) (${ident}) *=(.*)")
      # An alias may be declared again as the same (`namespace fs = std::filesystem;`).
      set(name ${CMAKE_MATCH_2})
      string(REGEX REPLACE "[ ;=]" "" target "${CMAKE_MATCH_3}")
      list(APPEND names "${name}=${target}")
      continue()
    elseif(line MATCHES "^using ([A-Za-z0-9_:]*::)(${ident})")
      list(APPEND names "${CMAKE_MATCH_2}=${CMAKE_MATCH_1}")
      continue()
    elseif(line MATCHES "^(class|struct|union|enum)( class| struct)? (${ident}) *$")
      continue()
    elseif(line MATCHES "^typedef .*[^A-Za-z0-9_](${ident}) *$")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^(class|struct|union|enum)( class| struct)? (${ident})")
      set(name ${CMAKE_MATCH_3})
    else()
      # What stands before the first "(", and before the first "{": a function's name
      # stands before its body, and not inside a template's arguments
      # (`std::function<void()>`) nor as an argument: calls within a one-line body
      # (`{ gameObject().SetActive(true); }`) name nothing.
      string(REGEX REPLACE "[(].*" "" head "${line}")
      string(REGEX REPLACE "[{].*" "" declaration "${line}")
      if(head MATCHES "(^|[^A-Za-z0-9_:])(${ident}) *(=|{|\\[)")
        # A variable, however it is spelled (`constexpr int64_t T = ...`).
        list(APPEND names ${CMAKE_MATCH_2})
        continue()
      elseif(declaration MATCHES "(^|[^A-Za-z0-9_:.>(<,])(${ident})\\(")
        set(name ${CMAKE_MATCH_2})
      elseif(head MATCHES "(^|[^A-Za-z0-9_:])(${ident}) *$")
        set(name ${CMAKE_MATCH_2})
      endif()
    endif()
    if(name AND NOT name MATCHES "^[A-Z0-9_]+$")
      list(APPEND names ${name})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# One entry of hotel_unity_names: the name, and what takes it (the using-declaration's
# path of "NAME=PATH", else the source).
function(hotel_unity_entry entry source name_out by_out)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  set(by ${source})
  list(LENGTH parts count)
  if(count GREATER 1)
    list(GET parts 1 by)
  endif()
  set(${name_out} ${name} PARENT_SCOPE)
  set(${by_out} ${by} PARENT_SCOPE)
endfunction()

function(hotel_unity target)
  cmake_parse_arguments(ARG "APART_BY_NAMES;MIX_OPENS" "BATCH" "" ${ARGN})
  if(NOT HOTEL_UNITY)
    return()
  endif()
  set(size ${HOTEL_UNITY_BATCH})
  if(ARG_BATCH)
    set(size ${ARG_BATCH})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  # g++ takes a batch's files for headers and warns of every type of theirs that uses
  # their own anonymous namespace; the trees that build each file alone keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(NOT ARG_APART_BY_NAMES)
    return()
  endif()
  # Each batch b keeps its files' count (batch_b), the namespaces they open (opens_b)
  # and, for each name taken in it, what took it (taken_b_NAME: the file, or the path
  # a using-declaration names).
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  set(batches 0)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    file(STRINGS ${source} defines REGEX "${HOTEL_UNITY_DEFINES}" LIMIT_COUNT 1)
    if(alone OR options OR defines)
      continue()
    endif()
    set(opens)
    if(NOT ARG_MIX_OPENS)
      file(STRINGS ${source} opens REGEX "${HOTEL_UNITY_OPENS}")
      list(SORT opens)
      string(REPLACE ";" "" opens "${opens}")
    endif()
    get_source_file_property(side ${source} HOTEL_UNITY_SIDE)
    if(NOT side)
      # A file that includes SDL's headers is the window's side whether or not it is listed.
      file(STRINGS ${source} sdl REGEX "^#include <SDL" LIMIT_COUNT 1)
      if(sdl)
        set(side window)
      endif()
    endif()
    string(APPEND opens "|${side}")
    hotel_unity_names(${source} names)
    file(STRINGS ${source} facts REGEX "${HOTEL_UNITY_DEVICE_FACTS}" LIMIT_COUNT 1)
    if(facts)
      list(APPEND names "PlatformDevice=facts")
    endif()
    file(STRINGS ${source} links REGEX "${HOTEL_UNITY_DEVICE_LINKS}" LIMIT_COUNT 1)
    if(links)
      list(APPEND names "PlatformDevice=links")
    endif()
    set(batch 0)
    while(TRUE)
      if(batch EQUAL batches)
        set(batch_${batch} 0)
        set(opens_${batch} "${opens}")
        math(EXPR batches "${batches} + 1")
        break()
      endif()
      if(batch_${batch} LESS size AND opens_${batch} STREQUAL opens)
        set(fits TRUE)
        foreach(entry ${names})
          hotel_unity_entry("${entry}" ${source} name by)
          if(DEFINED taken_${batch}_${name} AND NOT taken_${batch}_${name} STREQUAL by)
            set(fits FALSE)
            break()
          endif()
        endforeach()
        if(fits)
          break()
        endif()
      endif()
      math(EXPR batch "${batch} + 1")
    endwhile()
    foreach(entry ${names})
      hotel_unity_entry("${entry}" ${source} name by)
      set(taken_${batch}_${name} ${by})
    endforeach()
    math(EXPR batch_${batch} "${batch_${batch}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${batch})
  endforeach()
endfunction()

function(hotel_precompile target shared)
  if(NOT HOTEL_PCH)
    return()
  endif()
  if(target IN_LIST HOTEL_OWN_PCH_TARGETS)
    target_precompile_headers(${target} PRIVATE ${HOTEL_PCH_HEADERS})
    if(shared STREQUAL hotel_pch_test)
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    endif()
  else()
    target_precompile_headers(${target} REUSE_FROM ${shared})
  endif()
endfunction()

function(hotel_test dir)
  cmake_parse_arguments(ARG "" "MODULE" "DEPS" ${ARGN})
  string(REPLACE "/" "_" module ${dir})
  set(library hotel_${module})
  if(ARG_MODULE)
    set(library hotel_${ARG_MODULE})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${module})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${library} ${ARG_DEPS} hotel_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${exe} PRIVATE HOTEL_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/${dir}"
    HOTEL_CONTENT_DIR="${HOTEL_CONTENT_DIR}" HOTEL_RESOURCES_DIR="${HOTEL_RESOURCES_DIR}")
  target_compile_options(${exe} PRIVATE ${HOTEL_TEST_OPTIONS})
  hotel_precompile(${exe} hotel_pch_test)
  hotel_unity(${exe} APART_BY_NAMES MIX_OPENS BATCH ${HOTEL_TEST_UNITY_BATCH})
  add_test(NAME ${module} COMMAND ${exe} --gtest_brief=1)
  set_tests_properties(${module} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
