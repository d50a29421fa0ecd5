# One static library per source folder, and one test binary per test folder.
#
# zr5_library(<name> <folder> [DEPENDS <targets>...])
#   Builds every .cpp below src/<folder> into the static library zr5_<name>.
# zr5_test(<name> <folder> [DEPENDS <targets>...])
#   Builds every .cpp below tests/<folder> into test_<name>, run by CTest.

# Precompiled headers: the standard library headers most files include, and for the Qt layers and
# the tests the Qt and GoogleTest headers they share. Only headers that never change belong here;
# the core's header set holds no Qt header, so a core file still needs its own includes.
option(ZR5_PCH "Precompile the system headers every file of a library shares" ON)
set(ZR5_PCH_STD <algorithm> <array> <cstddef> <cstdint> <functional> <map> <memory> <memory_resource> <optional> <set>
    <span> <string> <string_view> <utility> <vector>)
set(ZR5_PCH_QT <QApplication> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QString> <QWidget>)
set(ZR5_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
# The folders whose files may include Qt (the layers above the core, and the platform layer).
set(ZR5_QT_FOLDERS platform widgets editors/program editors/setup editors/effects editors/master editors/mixer editors/patterns
    library loaders ui access devtools app model_check)

# Unity builds of the test binaries: each batch of test files is compiled as one file, so that the
# headers and GoogleTest's templates they share are compiled once a batch. A name at file scope of a
# test file (in its anonymous namespace too) must then be unique among the test files of its folder.
option(ZR5_UNITY_TESTS "Compile the test files of a test binary in batches" ON)
set(ZR5_UNITY_BATCH 16)
# The same for the program's libraries (the test preset): most of a source's compile is the headers
# it shares with the others of its batch. A name at file scope of a source (in its anonymous
# namespace too) must then be unique in its library, or the source is compiled alone (listed in
# cmake/unity-alone.txt). The clang preset compiles every source alone, so a source still includes
# everything it uses.
option(ZR5_UNITY_LIBS "Compile the sources of each library of the program in batches" OFF)
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/unity-alone.txt" ZR5_UNITY_ALONE REGEX "^[^#]")
list(TRANSFORM ZR5_UNITY_ALONE PREPEND "${PROJECT_SOURCE_DIR}/")

# The sources of a batched target that cmake/unity-alone.txt lists are compiled alone.
function(zr5_compile_alone sources)
  foreach(source IN LISTS sources)
    if(source IN_LIST ZR5_UNITY_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# The program's libraries as shared libraries: each test and helper program then links them
# instead of a copy of the whole program of its own, which keeps the build tree small.
option(ZR5_SHARED_LIBS "Build the program's libraries as shared libraries" OFF)
if(ZR5_SHARED_LIBS)
  set(ZR5_LIBRARY_TYPE SHARED)
else()
  set(ZR5_LIBRARY_TYPE STATIC)
endif()

# Each header set is precompiled once, by a target of its own made from an almost empty source,
# and every target of that set reuses it: a precompiled header is large and slow to make. The
# reusing target's compile options must match the maker's (-Winvalid-pch turns a mismatch into an
# error), and a library and a program are given different position-independence flags, so the
# libraries' sets are made by a library and the test programs' sets by a program. A maker has the fewest definitions its users share (Qt's and
# RtMidi's, which reach every target through the platform layer): clang refuses a header made with
# a definition its user lacks, and accepts more.
set(zr5_pch_source "${CMAKE_BINARY_DIR}/zr5_pch_maker.cpp")
file(WRITE "${zr5_pch_source}" "// The source of a precompiled header's maker: the header holds everything.\nint main() { return 0; }\n")

# set: LIBRARY or LIBRARY_QT (for libraries), TEST or TEST_QT (for test programs).
function(zr5_precompile target set)
  if(NOT ZR5_PCH)
    return()
  endif()
  string(TOLOWER "zr5_pch_${set}" maker)
  if(NOT TARGET ${maker})
    set(headers ${ZR5_PCH_STD})
    if(set MATCHES "^TEST")
      add_executable(${maker} "${zr5_pch_source}")
      target_link_libraries(${maker} PRIVATE GTest::gtest GTest::gmock zr5_test_code_options)
    else()
      add_library(${maker} OBJECT "${zr5_pch_source}")
    endif()
    target_link_libraries(${maker} PRIVATE zr5_options Qt6::Core PkgConfig::RTMIDI)
    if(set MATCHES "_QT$")
      target_link_libraries(${maker} PRIVATE Qt6::Gui Qt6::Widgets)
      list(APPEND headers ${ZR5_PCH_QT})
    endif()
    if(set MATCHES "^TEST")
      list(APPEND headers ${ZR5_PCH_TEST})
    endif()
    target_precompile_headers(${maker} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()

function(zr5_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  add_library(zr5_${name} ${ZR5_LIBRARY_TYPE} ${sources})
  target_include_directories(zr5_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(zr5_${name} PUBLIC zr5_options ${ARG_DEPENDS})
  if(ZR5_UNITY_LIBS)
    set_target_properties(zr5_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZR5_UNITY_BATCH})
    zr5_compile_alone("${sources}")
  endif()
  if(folder IN_LIST ZR5_QT_FOLDERS)
    zr5_precompile(zr5_${name} LIBRARY_QT)
  else()
    zr5_precompile(zr5_${name} LIBRARY)
  endif()
endfunction()

function(zr5_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/tests/${folder}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE zr5_test_main ${ARG_DEPENDS} zr5_test_code_options)
  if(ZR5_UNITY_TESTS)
    set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZR5_UNITY_BATCH})
    zr5_compile_alone("${sources}")
  endif()
  # Qt's keyword macros (slots, signals, emit) would reach every file of a target: only the tests of
  # the Qt layers take the Qt headers.
  if(folder IN_LIST ZR5_QT_FOLDERS)
    zr5_precompile(test_${name} TEST_QT)
  else()
    zr5_precompile(test_${name} TEST)
  endif()
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${zr5_test_screen};ZR5_RESOURCES=${ZR5_RESOURCES_DIR}"
    TIMEOUT 600)
endfunction()
