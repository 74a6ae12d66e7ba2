# One static library per source folder of the game, so a change in one folder
# rebuilds and relinks only what depends on it.
#
#   hotel_module(NAME DIR [DEPS target...])
#     builds hotel_NAME from every .cpp under src/DIR (not its sub-folders that
#     are modules of their own) and links DEPS publicly.
#
#   hotel_test(DIR [MODULE name] [DEPS target...])
#     builds the test program of tests/DIR (every .cpp in it) against the module
#     of the same folder (or hotel_<MODULE>) and GoogleTest, and registers it
#     with CTest.

function(hotel_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  foreach(excluded ${HOTEL_MODULE_DIRS})
    if(NOT excluded STREQUAL dir)
      string(FIND "${excluded}" "${dir}/" prefix_at)
      if(prefix_at EQUAL 0)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${excluded}/")
      endif()
    endif()
  endforeach()
  if(sources)
    add_library(hotel_${name} STATIC ${sources})
    target_include_directories(hotel_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(hotel_${name} PUBLIC ${ARG_DEPS})
    # The game's folders call each other in a ring (tables read ids, ids read
    # tables); the linker must go round it often enough to resolve every symbol.
    set_property(TARGET hotel_${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 8)
  else()
    add_library(hotel_${name} INTERFACE)
    target_include_directories(hotel_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(hotel_${name} INTERFACE ${ARG_DEPS})
  endif()
  get_target_property(kind hotel_${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_compile_definitions(hotel_${name} ${scope}
    HOTEL_CONTENT_DIR="${HOTEL_CONTENT_DIR}"
    HOTEL_RESOURCES_DIR="${HOTEL_RESOURCES_DIR}")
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
  target_compile_definitions(${exe} PRIVATE HOTEL_TEST_DIR="${CMAKE_SOURCE_DIR}/tests/${dir}")
  add_test(NAME ${module} COMMAND ${exe} --gtest_brief=1)
  set_tests_properties(${module} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
