# The layers are the library targets: a file may include the headers of its
# own library and of the libraries it links (directly or through them), and
# the link graph has no cycle. The configure step writes what it knows of the
# targets to a manifest; a test reads it and the sources and fails on any
# include that points up (cmake/checklayers.cmake).

# kr_layer_target(<target> <library|test>)
#
# Records a target for the check: its sources and links are read when the
# manifest is written, after every folder has joined the build.
function(kr_layer_target target kind)
    set_property(GLOBAL APPEND PROPERTY KARVELL_LAYER_TARGETS ${target})
    set_property(TARGET ${target} PROPERTY KR_LAYER_KIND ${kind})
endfunction()

# kr_layer_entry(<name> <library|test> [LINKS <targets>...] [SOURCES <files>...])
#
# Records an entry that is no target of its own (a test file that shares its
# executable with others), with the links and sources it is checked against.
function(kr_layer_entry name kind)
    cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KARVELL_LAYER_ENTRIES ${name})
    set_property(GLOBAL PROPERTY KR_LAYER_ENTRY_KIND_${name} ${kind})
    set_property(GLOBAL PROPERTY KR_LAYER_ENTRY_LINKS_${name} ${ARG_LINKS})
    set_property(GLOBAL PROPERTY KR_LAYER_ENTRY_SOURCES_${name} ${ARG_SOURCES})
endfunction()

# kr_add_layer_check()
#
# Writes build/layers.txt and registers the check and its own test. Call
# once, at the end of the top-level CMakeLists.txt.
function(kr_add_layer_check)
    if(NOT KARVELL_TESTS)
        return()
    endif()
    get_property(real_targets GLOBAL PROPERTY KARVELL_LAYER_TARGETS)
    get_property(entries GLOBAL PROPERTY KARVELL_LAYER_ENTRIES)
    set(targets ${real_targets} ${entries})
    set(lines "")
    foreach(target IN LISTS real_targets)
        get_target_property(kind ${target} KR_LAYER_KIND)
        list(APPEND lines "${kind} ${target}")
    endforeach()
    foreach(entry IN LISTS entries)
        get_property(kind GLOBAL PROPERTY KR_LAYER_ENTRY_KIND_${entry})
        list(APPEND lines "${kind} ${entry}")
    endforeach()
    foreach(target IN LISTS targets)
        if(target IN_LIST entries)
            get_property(links GLOBAL PROPERTY KR_LAYER_ENTRY_LINKS_${target})
            get_property(sources GLOBAL PROPERTY KR_LAYER_ENTRY_SOURCES_${target})
            set(dir ${CMAKE_SOURCE_DIR})
        else()
            get_target_property(links ${target} LINK_LIBRARIES)
            get_target_property(dir ${target} SOURCE_DIR)
            get_target_property(sources ${target} SOURCES)
        endif()
        if(links)
            foreach(link IN LISTS links)
                if(link IN_LIST targets)
                    list(APPEND lines "link ${target} ${link}")
                endif()
            endforeach()
        endif()
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
            cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE generated)
            cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${path} NORMALIZE inside)
            if(inside AND NOT generated)
                file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
                list(APPEND lines "source ${target} ${rel}")
            endif()
        endforeach()
    endforeach()
    list(JOIN lines "\n" text)
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}\n")

    add_test(NAME layers_check
             COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/layers.txt -DROOT=${CMAKE_SOURCE_DIR}
                     -P ${CMAKE_SOURCE_DIR}/cmake/checklayers.cmake)
    # A function defined in two libraries passes the shared-object test build
    # and breaks the static link of the program.
    if(KARVELL_SHARED_LIBS)
        add_test(NAME symbols_check COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/checksymbols.sh ${CMAKE_BINARY_DIR})
    endif()
    add_test(NAME layers_check_selftest
             COMMAND ${CMAKE_COMMAND} -DCHECKER=${CMAKE_SOURCE_DIR}/cmake/checklayers.cmake
                     -DWORK=${CMAKE_BINARY_DIR}/layers_selftest
                     -P ${CMAKE_SOURCE_DIR}/cmake/tests/checklayers_test.cmake)
endfunction()
