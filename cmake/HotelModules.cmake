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
#   hotel_unity(target [ALONE_WITH_OWN_NAMES])
#     compiles the target's sources a batch at a time (one unit of several files):
#     each file's headers are parsed and their inline code compiled once a batch
#     instead of once a file. Names at file scope (anonymous namespaces included)
#     must then differ between the files of one batch. With ALONE_WITH_OWN_NAMES a
#     file that has names of its own (an anonymous namespace, a static or constant
#     at namespace scope, a using-directive or alias at file scope, a macro) is
#     compiled alone, so that no batch can change what a name in it refers to.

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
    hotel_unity(hotel_${name} ALONE_WITH_OWN_NAMES)
  else()
    add_library(hotel_${name} INTERFACE)
    target_include_directories(hotel_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(hotel_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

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
endif()

# The sanitizer and clang trees build without precompiled headers so that a source
# that forgets an include fails; they build each file alone for the same reason.
option(HOTEL_UNITY "Compile the libraries and test programs a batch of sources at a time" ${HOTEL_PCH})
set(HOTEL_UNITY_BATCH 8)

set(HOTEL_UNITY_OWN_NAMES
  "^[ \t]*namespace[ \t]*{|^[ \t]*using namespace |^[ \t]*namespace [A-Za-z_:]+ =|^using |^static |^(inline )?(constexpr|const) |^#define")

function(hotel_unity target)
  cmake_parse_arguments(ARG "ALONE_WITH_OWN_NAMES" "" "" ${ARGN})
  if(NOT HOTEL_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HOTEL_UNITY_BATCH})
  # g++ takes a batch's files for headers and warns of every type of theirs that uses
  # their own anonymous namespace; the trees that build each file alone keep the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ARG_ALONE_WITH_OWN_NAMES)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      file(STRINGS ${source} own_names REGEX "${HOTEL_UNITY_OWN_NAMES}" LIMIT_COUNT 1)
      if(own_names)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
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
  hotel_precompile(${exe} hotel_pch_test)
  hotel_unity(${exe})
  add_test(NAME ${module} COMMAND ${exe} --gtest_brief=1)
  set_tests_properties(${module} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
