# Compiler flags, sanitizers and the compiler cache.

add_compile_options(-Wall -Wextra -ffp-contract=off)

# Debug information in linked programs is compressed: the test build links
# every library into each of its many test programs, and uncompressed they
# fill a disk.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# The linker (the presets choose mold): the test build links well over a
# hundred shared libraries and test programs, and the default linker spends
# several times as long on each. Empty: the compiler's default.
set(KARVELL_LINKER "" CACHE STRING "Linker for -fuse-ld= (mold, lld, gold; empty: the default)")
if(KARVELL_LINKER)
    add_link_options(-fuse-ld=${KARVELL_LINKER})
endif()

if(KARVELL_SANITIZE AND KARVELL_TSAN)
    message(FATAL_ERROR "KARVELL_SANITIZE and KARVELL_TSAN cannot be combined")
endif()

if(KARVELL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KARVELL_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

if(KARVELL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang (use the 'fuzz' preset)")
    endif()
    # Libraries are instrumented for coverage; only fuzz targets link the driver.
    # An undefined-behaviour report stops the run, so the fuzzer saves the input.
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# ccache: the settings below let a fresh clone in another folder reuse the
# cache (paths relative to the source root, the working folder not hashed)
# and let precompiled headers hit.
find_program(KARVELL_CCACHE ccache)
if(KARVELL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${KARVELL_CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
    message(STATUS "Using ccache: ${KARVELL_CCACHE}")
endif()
