# The project's two building blocks: one static library per code folder, and
# one line per GoogleTest file. Everything else (fuzz targets, benchmarks)
# follows the same shape.

# Unity builds join the sources of a library into a few files, so names in
# anonymous namespaces must be unique within their folder (name them after
# their file: InstalledPrompt, not Installed).
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

option(KARVELL_UNITY "Unity builds for the libraries that ask for them" ON)

# The test builds link each library once, as a shared object: with static
# libraries every one of the many test programs would carry its own copy of
# everything below it, many gigabytes in all. The compile commands are the
# same either way (no export macro), so the compiler cache serves both.
if(KARVELL_TESTS)
    set(kr_default_shared ON)
else()
    set(kr_default_shared OFF)
endif()
option(KARVELL_SHARED_LIBS "Build the project's libraries as shared objects" ${kr_default_shared})

set(KARVELL_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "TZ=Europe/London"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp")

# Headers every model library precompiles; widget libraries add QtWidgets.
set(KARVELL_PCH_CORE <cstdint> <memory> <string> <vector> <QtCore/QString> <QtCore/QList>
    <QtCore/QStringList> <QtCore/QHash> <QtCore/QDateTime> <QtCore/QObject>)
set(KARVELL_PCH_WIDGETS <QtWidgets/QWidget> <QtWidgets/QMainWindow> <QtWidgets/QDialog>)

# Every library shares one of two precompiled headers instead of making its
# own: each is some 150 MB in a sanitizer build, and thirty copies of the same
# headers filled the disk of a machine that holds several build folders. The
# holder is made on first use, with the flags every library gets.
function(_kr_pch_holder holder)
    if(TARGET ${holder})
        return()
    endif()
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    add_library(${holder} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pchholder.cpp)
    target_link_libraries(${holder} PUBLIC Qt6::Core)
    set(pch ${KARVELL_PCH_CORE})
    if(ARG_WIDGETS)
        target_link_libraries(${holder} PUBLIC Qt6::Widgets)
        list(APPEND pch ${KARVELL_PCH_WIDGETS})
    endif()
    if(KARVELL_SHARED_LIBS)
        set_target_properties(${holder} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    target_precompile_headers(${holder} PRIVATE ${pch})
endfunction()

# kr_add_library(<target> [UNITY] [WIDGETS] [SOURCES <files>...] [LINK <libs>...])
#
# Builds the static library <target> from the .cpp files of the calling folder
# (or the SOURCES given). The source root is on the include path, so code
# includes "core/framework/money.h" and "app/mainform.h".
function(kr_add_library target)
    cmake_parse_arguments(ARG "UNITY;WIDGETS" "" "SOURCES;LINK" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
        file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        list(APPEND sources ${headers})
    endif()
    if(KARVELL_SHARED_LIBS)
        add_library(${target} SHARED ${sources})
        set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
        # An installed copy of a shared build loads its libraries from here.
        set_property(GLOBAL APPEND PROPERTY KARVELL_LIBRARY_DIRS ${CMAKE_CURRENT_BINARY_DIR})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC
        ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Core ${ARG_LINK})
    if(ARG_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        _kr_pch_holder(kr_pch_widgets WIDGETS)
        target_precompile_headers(${target} REUSE_FROM kr_pch_widgets)
    else()
        _kr_pch_holder(kr_pch_core)
        target_precompile_headers(${target} REUSE_FROM kr_pch_core)
    endif()
    if(ARG_UNITY AND KARVELL_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    endif()
    kr_layer_target(${target} library)
endfunction()

# kr_add_test(<file_test.cpp> [LIBS <libs>...] [QAPP|QCOREAPP] [MOC] [LABELS <labels>...])
#
# One GoogleTest file, one executable, one CTest entry named after the folder
# and the file. QAPP runs the tests inside a QApplication (offscreen),
# QCOREAPP inside a QCoreApplication; otherwise plain gtest_main. MOC runs moc
# on a test file that declares its own QObject classes.
function(kr_add_test file)
    if(NOT KARVELL_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "QAPP;QCOREAPP;MOC" "" "LIBS;LABELS" ${ARGN})
    get_filename_component(stem ${file} NAME_WE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix "${rel}")
    string(REGEX REPLACE "_tests$" "" prefix "${prefix}")
    set(name ${prefix}_${stem})
    add_executable(${name} ${file})
    if(ARG_MOC)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
    if(ARG_QAPP)
        set(main kr_testmain_gui)
    elseif(ARG_QCOREAPP)
        set(main kr_testmain_core)
    else()
        set(main GTest::gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    # GoogleTest's assertion macros open an if/else of their own, so an
    # assertion under a plain if draws this warning though nothing is wrong.
    target_compile_options(${name} PRIVATE -Wno-dangling-else)
    add_test(NAME ${name} COMMAND ${name})
    kr_layer_target(${name} test)
    # Folders reach the tests through the environment, not compile definitions,
    # so that a clone in another folder still hits the compiler cache.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "${KARVELL_TEST_ENV};KARVELL_SOURCE_DIR=${CMAKE_SOURCE_DIR};KARVELL_BINARY_DIR=${CMAKE_BINARY_DIR};KARVELL_TEST_DATA_DIR=${CMAKE_CURRENT_SOURCE_DIR}/tests")
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# kr_add_folder_tests([LIBS <libs>...] [EXCEPT <files>...] ...)
#
# kr_add_test for every tests/*_test.cpp of the calling folder, each inside a
# QCoreApplication, so that adding a test file needs no CMake change. Files
# named in EXCEPT are left for their own kr_add_test line (labels, QAPP).
function(kr_add_folder_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;EXCEPT" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
    foreach(file IN LISTS files)
        if(NOT file IN_LIST ARG_EXCEPT)
            kr_add_test(${file} LIBS ${ARG_LIBS} QCOREAPP)
        endif()
    endforeach()
endfunction()

# kr_add_fuzzer(<name> <file.cpp> [LIBS <libs>...])
#
# The fuzz preset links libFuzzer's driver. The test build links the replay
# main instead (compiled once for all targets) and adds a CTest entry named
# after the target, labelled fuzz, that feeds every file of the target's seed
# corpus, tests/fuzz/corpus/<name>/, to it: a finding put there once it is
# mended is checked at every landing.
function(kr_add_fuzzer name file)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    if(KARVELL_FUZZ)
        add_executable(${name} ${file})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    elseif(KARVELL_TESTS)
        if(NOT TARGET kr_fuzz_replay)
            add_library(kr_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/replaymain.cpp)
        endif()
        add_executable(${name} ${file})
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} kr_fuzz_replay)
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
        add_test(NAME ${name} COMMAND ${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
        set_tests_properties(${name} PROPERTIES LABELS fuzz ENVIRONMENT "${KARVELL_TEST_ENV}")
        kr_layer_target(${name} test)
    endif()
endfunction()

# kr_add_benchmark(<file.cpp> [LIBS <libs>...])   (release preset only)
function(kr_add_benchmark file)
    if(NOT KARVELL_BENCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    get_filename_component(stem ${file} NAME_WE)
    add_executable(bench_${stem} ${file})
    target_link_libraries(bench_${stem} PRIVATE ${ARG_LIBS} kr_benchcase benchmark::benchmark_main)
endfunction()
