# Helpers shared by every folder's CMakeLists.txt.

# Adds the listed subfolders that already have a CMakeLists.txt.
function(plavora_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# A headless static library, linked into every module that needs it.
function(plavora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# The tests, benchmarks and their helpers exist only with PLAVORA_TESTS, so that the program's build needs none
# of the packages they use. A folder's tests/ subfolder holds the helpers and is added through this function.
function(plavora_add_test_folder)
  if(PLAVORA_TESTS)
    add_subdirectory(tests)
  endif()
endfunction()

# An executable of the tests' build from SOURCES, linked with LIBS and the framework's libraries in FRAMEWORK,
# built after the targets named in DEPENDS.
function(plavora_add_check_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEPENDS;FRAMEWORK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${ARG_FRAMEWORK})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
endfunction()

# A GoogleTest executable registered as one CTest test, built after the targets named in DEPENDS.
# Tests find the program folder and their data through compile definitions.
function(plavora_test name)
  if(NOT PLAVORA_TESTS)
    return()
  endif()
  plavora_add_check_executable(${name} ${ARGN} FRAMEWORK GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    PLAVORA_PROGRAM_DIR="${PLAVORA_PROGRAM_DIR}"
    PLAVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PLAVORA_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# A Google Benchmark executable, built after the targets named in DEPENDS; built with the tests, run by hand.
function(plavora_benchmark name)
  if(NOT PLAVORA_TESTS)
    return()
  endif()
  plavora_add_check_executable(${name} ${ARGN} FRAMEWORK benchmark::benchmark benchmark::benchmark_main)
endfunction()

# A position plug-in: a module in the program folder's PlugIns/ that exports only the plug-in protocol.
function(plavora_plugin name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # The static core libraries must not add their symbols to the plug-in's exports.
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${ARG_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${PLAVORA_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN/.." INSTALL_RPATH "$ORIGIN/..")
endfunction()

# A program of the program folder; finds libplatform.so beside itself.
function(plavora_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PLAVORA_PROGRAM_DIR}
    BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt (except tests/, which the folder adds through
# plavora_add_test_folder).
function(plavora_add_all_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir IN LISTS children)
    if(NOT dir STREQUAL "tests" AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# A libFuzzer target of one reader: its source defines LLVMFuzzerTestOneInput. The normal build links it with
# a replay main and registers a test that feeds it every seed of fuzz/corpus/<name>/ and every kept
# reproducer of fuzz/reproducers/<name>/; with PLAVORA_FUZZ it becomes a libFuzzer binary for fuzz/run.sh.
# Both land in fuzzers/ of the build folder, named after the target.
function(plavora_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(exe fuzz_${name})
  add_executable(${exe} ${ARG_SOURCES})
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${exe} PRIVATE PLAVORA_PROGRAM_DIR="${PLAVORA_PROGRAM_DIR}")
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers OUTPUT_NAME ${name})
  if(PLAVORA_FUZZ)
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${exe} PRIVATE fuzz_replay)
    set(inputs ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name} ${PROJECT_SOURCE_DIR}/fuzz/reproducers/${name})
    add_test(NAME ${exe} COMMAND ${exe} ${inputs})
    set_tests_properties(${exe} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endfunction()
