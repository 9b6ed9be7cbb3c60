# The project's two building blocks: one static library per code folder, and
# one line per GoogleTest file. Everything else (fuzz targets, benchmarks)
# follows the same shape.

# Unity builds join the sources of every library into one file, so names
# in anonymous namespaces and static functions must be unique within their
# folder (name them after their file: InstalledPrompt, not Installed): two
# helpers of one name but different parameters would compile, and a call in
# one file could take the other file's.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

option(KARVELL_UNITY "Unity builds for the libraries and the tests" ON)

# A target's moc step waits only for what it runs on, not for the libraries
# the target links to be built: by default it waits for them, and with it
# every compile of a library or a test file waits for all the libraries
# below, so that the build runs up the layers one library at a time and
# leaves processors idle. moc reads only the target's own headers (no
# library generates a header another one includes).
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The test programs' own code (the test files, their fixtures and
# GoogleTest) is compiled without optimisation: nine tenths of a test
# batch's compile time is spent optimising and generating code, which for
# the assertions themselves buys nothing. Nor does it carry debug
# information, a tenth of a test batch's compile time: a failed assertion
# names its own file and line, and a sanitizer's report names the test's
# functions from the symbol table and the lines of the library code it
# stopped in. The libraries under test keep the build type's flags (-Og -g1
# with the sanitizers in the test presets).
set(KARVELL_TEST_CODE_FLAGS -O0 -g0 CACHE STRING "Compile options of the test files (after the build type's)")
# Under the sanitizers the test code goes without them (UndefinedBehaviour-
# Sanitizer was a fifth of a test batch's compile time, its type checks on
# every call through a pointer to a polymorphic class most of it;
# AddressSanitizer's instrumentation of every load, store and temporary a
# sixth of what was left): the libraries under test keep every check in
# their own code (see kr_add_library: they call their own copies of inline
# functions, tests/linkage shows it), and every allocation a test makes is
# still the sanitizer's, with its guard zones, so a library that reads past
# a test's buffer or uses what a test freed is stopped. What goes unchecked
# is a test file's own loads and stores.
if(KARVELL_SANITIZE)
    list(APPEND KARVELL_TEST_CODE_FLAGS -fno-sanitize=address,undefined)
endif()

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
# A thread_local of a shared library is otherwise reached through a call to
# the dynamic linker's __tls_get_addr on every use, which AddressSanitizer
# intercepts and books, and the owner walks ask their per-thread caches many
# times per item. The libraries are all loaded at the start (none is opened
# later), so their thread-locals can sit in the start-up block and be read
# directly.
if(KARVELL_SHARED_LIBS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ftls-model=initial-exec)
endif()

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

# _kr_use_library_pch(<target> [WIDGETS])
#
# <target> compiles with the libraries' precompiled header: Qt Core's, or
# with WIDGETS Qt Widgets' as well.
function(_kr_use_library_pch target)
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    if(ARG_WIDGETS)
        _kr_pch_holder(kr_pch_widgets WIDGETS)
        target_precompile_headers(${target} REUSE_FROM kr_pch_widgets)
    else()
        _kr_pch_holder(kr_pch_core)
        target_precompile_headers(${target} REUSE_FROM kr_pch_core)
    endif()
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
        # A library calls its own copy of an inline function or a template
        # instance, never the one of the program that loads it: the test files
        # are compiled without some of the sanitizers' checks, and their copy
        # would otherwise take the place of the library's checked one.
        target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    else()
        add_library(${target} STATIC ${sources})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC
        ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Core ${ARG_LINK})
    if(ARG_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        _kr_use_library_pch(${target} WIDGETS)
    else()
        _kr_use_library_pch(${target})
    endif()
    # Every library is compiled as one unity file (UNITY is still accepted):
    # every batch parses the headers again and generates again the code of
    # the inline functions and templates it uses, and one file a library
    # builds the libraries in an eighth less time than batches of twelve.
    if(KARVELL_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    endif()
    kr_layer_target(${target} library)
endfunction()

# The test files of a folder share a few executables, one for each way of
# running them (plain gtest_main, a QCoreApplication, a QApplication), while
# each file keeps its own CTest entry, named after the folder and the file,
# that runs only the file's suites (a --gtest_filter made from its TEST,
# TEST_F, TEST_P and TYPED_TEST lines). One link and one moc step per
# executable instead of one per file is most of what a clean test build
# spends outside the compiler. A file whose suite name another file of the
# executable already uses, or in which no suite is found, gets an executable
# of its own. The per-file name is also a target that builds the file's
# executable; kr_test_command gives the file's command line.
#
# The test files share one of two precompiled headers (GoogleTest, the
# common Qt Core headers and the project's most included headers, and Qt
# Widgets for QAPP).
set(KARVELL_PCH_TESTS <gtest/gtest.h>)
# The project's headers that a third or more of the test batches include
# (the framework, the case model and the work items, the bill, the export
# model and the tests' own support), precompiled with the tests' header
# instead of parsed again in every batch: some 8 % of the test files'
# compile time.
set(KARVELL_PCH_TESTS_PROJECT
    core/bill/bill.h core/bill/billfeed.h core/bill/billlists.h core/bill/budgetphase.h core/bill/cbcalc.h
    core/bill/part.h core/bill/partoptions.h core/bill/routinesplit.h core/calc/calchelpers.h core/calc/fas.h
    core/calc/feetables.h core/casefile/current.h core/casefile/file.h core/casefile/filedisk.h
    core/framework/classinfo.h core/framework/currency.h core/framework/dataanswer.h
    core/framework/datatypes.h core/framework/filesystem.h core/framework/gridcols.h core/framework/gridlist.h
    core/framework/gridobject.h core/framework/gridroutines.h core/framework/karvell.h
    core/framework/krexceptions.h core/framework/krlist.h core/framework/krobj.h core/framework/kroptions.h
    core/framework/krxml.h core/framework/moneyhelpers.h core/framework/ondemand.h core/framework/ownercast.h
    core/framework/prefetch.h core/framework/prompt.h core/framework/settingsvalues.h
    core/framework/shortcuts.h core/framework/streaming.h core/framework/tokenservices.h
    core/framework/toolbarsettings.h core/framework/ui.h core/framework/windowoptions.h
    core/framework/windowtypes.h core/model/autocoding.h core/model/casedetails.h core/model/caseparty.h
    core/model/category.h core/model/enhancement.h core/model/global.h core/model/krdate.h
    core/model/linkedlist.h core/model/n260.h core/model/party.h core/model/partyhub.h
    core/model/partyposition.h core/model/pendingworkbill.h core/model/proceventbill.h core/model/rateclass.h
    core/model/rates.h core/model/recordeditem.h core/model/work.h core/model/workhub.h core/work/attendance.h
    core/work/attlist.h core/work/costs.h core/work/counsel.h core/work/dateattendance.h
    core/work/disbursement.h core/work/disbursementlist.h core/work/feeearner.h core/work/limitation.h
    core/work/partyenhancementline.h core/work/partywork.h core/work/routine.h core/work/successfee.h
    core/work/timedattendance.h core/work/vat.h export/billmodel/billmodelclasses.h export/model/exportdate.h
    export/model/exportingdocument.h export/model/exportingpart.h export/model/exportingschedules.h
    export/model/exportingschitem.h export/model/exportingtemplate.h export/model/exportlinepool.h
    export/model/exporttypes.h export/options/exportoptionsclasses.h export/options/exportoptionsphrases.h
    export/options/exportoptiontypes.h export/options/exportphrase.h reference/codetables/codelookup.h
    reference/codetables/phasetaskactivity.h tests/support/recordingui.h tests/support/scriptedprompt.h
    tests/support/testkarvell.h tests/support/testvalues.h tests/support/utf8.h writers/officeconverter.h
    writers/rtfengine.h writers/rtftypes.h)

function(_kr_test_pch_holder holder)
    if(TARGET ${holder})
        return()
    endif()
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    add_library(${holder} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pchholder.cpp)
    target_link_libraries(${holder} PUBLIC Qt6::Core GTest::gtest)
    set(pch ${KARVELL_PCH_TESTS} ${KARVELL_PCH_CORE})
    if(ARG_WIDGETS)
        target_link_libraries(${holder} PUBLIC Qt6::Widgets)
        list(APPEND pch ${KARVELL_PCH_WIDGETS})
    endif()
    target_compile_options(${holder} PRIVATE -Wno-dangling-else -Wno-subobject-linkage ${KARVELL_TEST_CODE_FLAGS})
    target_include_directories(${holder} PRIVATE ${CMAKE_SOURCE_DIR})
    list(TRANSFORM KARVELL_PCH_TESTS_PROJECT PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE project)
    target_precompile_headers(${holder} PRIVATE ${pch} ${project})
endfunction()

# The suites of a test file: each as the --gtest_filter patterns that match
# its tests (TEST and TEST_F: Suite.*, TEST_P: */Suite.*, TYPED_TEST:
# Suite/*, TYPED_TEST_P: */Suite/*), and the bare names in <suites_var>.
function(_kr_test_suites file patterns_var suites_var)
    file(STRINGS ${file} lines
         REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\([ \t]*[A-Za-z_][A-Za-z_0-9]*[ \t]*,")
    set(patterns "")
    set(suites "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*([A-Z_]+)[ \t]*\\([ \t]*([A-Za-z_0-9]+).*$" "\\1;\\2" parts "${line}")
        list(GET parts 0 macro)
        list(GET parts 1 suite)
        if(macro STREQUAL "TEST_P")
            set(pattern "*/${suite}.*")
        elseif(macro STREQUAL "TYPED_TEST")
            set(pattern "${suite}/*")
        elseif(macro STREQUAL "TYPED_TEST_P")
            set(pattern "*/${suite}/*")
        else()
            set(pattern "${suite}.*")
        endif()
        list(APPEND patterns ${pattern})
        list(APPEND suites ${suite})
    endforeach()
    list(REMOVE_DUPLICATES patterns)
    list(REMOVE_DUPLICATES suites)
    set(${patterns_var} "${patterns}" PARENT_SCOPE)
    set(${suites_var} "${suites}" PARENT_SCOPE)
endfunction()

# The test files of an executable are compiled a few to a file when
# KARVELL_UNITY is on: the headers and GoogleTest's templates then cost once
# for the batch, not once a file, which halves the compile time. A file goes
# to the batch its path hashes to, so adding a file changes one batch and
# the compiler cache still serves the others; the batch files include the
# tests by their path under the source root, so other clones hit as well.
# A file that names at file scope (a helper in its anonymous namespace, a
# struct, a macro) what another file of the batch names goes to the next
# batch that does not, or to a further batch opened for the files that meet
# every batch (a file compiled alone costs GoogleTest's and the headers'
# code once more, the most of a clean build's test compile time); a file
# that runs moc is always alone.
set(KARVELL_TEST_UNITY_BATCH 16)

# What a test file names at file scope: every line that starts in the first
# column and declares something (the style indents nothing inside a
# namespace, so these are its own names and those of its anonymous
# namespace). Too many names only split batches; none missed should be.
# With <used_var>, its using-declarations; with <scopes_var>, each name as
# <name>=<namespace> ("::" outside every namespace, "?" where the line's
# namespace is not known).
function(_kr_test_file_names path var)
    # Read whole, with the characters that CMake lists treat specially
    # replaced, so that each line stays one element.
    file(READ ${path} text)
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\\" "<backslash>" text "${text}")
    string(REGEX MATCHALL "\n[A-Za-z_#}][^\n]*" lines "\n${text}")
    set(names "")
    set(used "")
    set(scopes "")
    # The namespace the lines are in: one opened and closed on lines of
    # their own ("namespace kr::test {" ... "} // namespace kr::test");
    # anything else leaves it unknown until that namespace closes.
    set(scope "::")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(LENGTH names before)
        if(line MATCHES "^}")
            if(line MATCHES "^}[ \t]*//[ \t]*namespace")
                set(scope "::")
            endif()
            continue()
        elseif(line MATCHES "^namespace([ \t]|$)")
            if(scope STREQUAL "::" AND line MATCHES "^namespace[ \t]+([A-Za-z_][A-Za-z_0-9:]*)[ \t]*{[ \t]*(//.*)?$")
                set(scope "${CMAKE_MATCH_1}")
            else()
                set(scope "?")
            endif()
            continue()
        elseif(line MATCHES "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|INSTANTIATE_TEST_SUITE_P|INSTANTIATE_TYPED_TEST_SUITE_P|TYPED_TEST_SUITE|TYPED_TEST_SUITE_P|REGISTER_TYPED_TEST_SUITE_P|GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST|static_assert)[ \t]*\\(")
            continue()
        elseif(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z_0-9]+)")
            list(APPEND names "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^#")
            continue()
        elseif(line MATCHES "^(namespace|extern|template|public|private|protected)([ \t<:{]|$)")
            continue()
        elseif(line MATCHES "^using[ \t]+([A-Za-z_0-9]+)[ \t]*=")
            list(APPEND names "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^using[ \t]+namespace[ \t]+([A-Za-z_0-9:]+)")
            # Reaches every file and header after it in the batch: the files
            # of a batch that use a namespace use the same one, and come last.
            list(APPEND names "<using:${CMAKE_MATCH_1}>")
        elseif(line MATCHES "^using[ \t]+([A-Za-z_0-9:]*::)?([A-Za-z_0-9]+)[ \t]*<semicolon>")
            # The same using-declaration twice is no clash, another of the
            # name is, as is the name declared by another file or its headers
            # (the batch's own names and its headers' are checked against it).
            # (the name read before another regular expression resets it)
            set(declared "${CMAKE_MATCH_2}")
            string(REGEX REPLACE "[ \t]+" " " flat "${line}")
            list(APPEND used "${declared}@${flat}")
        elseif(line MATCHES "^using[ \t]")
            continue()
        elseif(line MATCHES "^(class|struct|union|enum)[^{=(]*<semicolon>[ \t]*(//.*)?$")
            # A declaration only: another of the same class is no clash.
            continue()
        elseif(line MATCHES "^(class|struct|union|enum)[ \t]+(class[ \t]+|struct[ \t]+)?([A-Za-z_0-9]+)")
            list(APPEND names "${CMAKE_MATCH_3}")
        elseif(line MATCHES "operator")
            string(REGEX REPLACE "[ \t]+" " " flat "${line}")
            list(APPEND names "${flat}")
        elseif(line MATCHES "^([A-Z][A-Z_0-9]+)[ \t]*\\(([^)]*)\\)")
            list(APPEND names "${CMAKE_MATCH_1}(${CMAKE_MATCH_2})")
        elseif(line MATCHES "(::)?([A-Za-z_][A-Za-z_0-9]*)[ \t]*(\\(|=|{|<open>|<semicolon>|$)")
            # A qualified name (a member defined outside its class) was
            # declared where its class or namespace is: it names nothing new.
            if(NOT CMAKE_MATCH_1)
                list(APPEND names "${CMAKE_MATCH_2}")
            endif()
        endif()
        list(LENGTH names after)
        if(after GREATER before)
            list(GET names -1 name)
            if(line MATCHES "^#")
                # A macro reaches every namespace.
                list(APPEND scopes "${name}=?")
            else()
                list(APPEND scopes "${name}=${scope}")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${var} "${names}" PARENT_SCOPE)
    if(ARGC GREATER 2)
        set(${ARGV2} "${used}" PARENT_SCOPE)
    endif()
    if(ARGC GREATER 3)
        list(REMOVE_DUPLICATES scopes)
        set(${ARGV3} "${scopes}" PARENT_SCOPE)
    endif()
endfunction()

# Whether a header name and a using-declaration that <token> and <other>
# stand for (<name>@<header> and <name>@using ...) name one thing: the
# header declares the name only in the namespace the using-declaration
# takes it from. Anything else, the same name twice, meets.
function(_kr_unity_tokens_meet token other var)
    set(${var} TRUE PARENT_SCOPE)
    if(token MATCHES "@using " AND NOT other MATCHES "@using ")
        set(using "${token}")
        set(declared "${other}")
    elseif(other MATCHES "@using " AND NOT token MATCHES "@using ")
        set(using "${other}")
        set(declared "${token}")
    else()
        return()
    endif()
    if(NOT using MATCHES "^([A-Za-z_0-9]+)@using (::)?([A-Za-z_0-9:]+)::([A-Za-z_0-9]+) ?<semicolon>")
        return()
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(from "${CMAKE_MATCH_3}")
    if(NOT CMAKE_MATCH_4 STREQUAL name)
        return()
    endif()
    string(REGEX REPLACE "^[^@]*@" "" header "${declared}")
    get_property(scopes GLOBAL PROPERTY KR_UNITY_SCOPES_${header})
    list(FILTER scopes INCLUDE REGEX "^${name}=")
    if(scopes STREQUAL "${name}=${from}")
        set(${var} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The project header an include line names, found beside the including file
# (here) or under the source root; empty for a system header.
function(_kr_project_include line here var)
    set(${var} "" PARENT_SCOPE)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        return()
    endif()
    set(header "${CMAKE_MATCH_1}")
    if(EXISTS ${here}/${header})
        get_filename_component(header ${here}/${header} ABSOLUTE)
        set(${var} ${header} PARENT_SCOPE)
    elseif(EXISTS ${CMAKE_SOURCE_DIR}/${header})
        set(${var} ${CMAKE_SOURCE_DIR}/${header} PARENT_SCOPE)
    endif()
endfunction()

# What the project's headers that a test file includes name at file scope:
# a test helper of that name in another file of the batch would meet them.
# A test header (one in a tests folder) counts with the headers it includes,
# however deep through test headers: a fixture's helpers reach the file
# that includes another header that includes the fixture.
# With <global_var>, also the names they and the headers they include name
# outside every namespace (_kr_header_global_names).
function(_kr_test_header_names path var)
    set(names "")
    set(global "")
    set(seen "")
    set(pending ${path})
    while(pending)
        list(POP_FRONT pending from)
        get_property(known GLOBAL PROPERTY KR_UNITY_INCLUDES_${from} SET)
        if(NOT known)
            file(STRINGS ${from} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
            get_filename_component(here ${from} DIRECTORY)
            set(headers "")
            foreach(line IN LISTS includes)
                _kr_project_include("${line}" ${here} header)
                if(header)
                    list(APPEND headers ${header})
                endif()
            endforeach()
            set_property(GLOBAL PROPERTY KR_UNITY_INCLUDES_${from} "${headers}")
        endif()
        get_property(headers GLOBAL PROPERTY KR_UNITY_INCLUDES_${from})
        foreach(header IN LISTS headers)
            if(header IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${header})
            file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
            if(rel MATCHES "(^|/)tests/")
                list(APPEND pending ${header})
            endif()
            get_property(known GLOBAL PROPERTY KR_UNITY_HEADER_${header} SET)
            if(NOT known)
                _kr_test_file_names(${header} found used scopes)
                set_property(GLOBAL PROPERTY KR_UNITY_HEADER_${header} "${found}")
                set_property(GLOBAL PROPERTY KR_UNITY_SCOPES_${rel} "${scopes}")
            endif()
            get_property(found GLOBAL PROPERTY KR_UNITY_HEADER_${header})
            list(TRANSFORM found APPEND "@${rel}")
            list(APPEND names ${found})
            if(ARGC GREATER 2)
                _kr_header_global_names(${header} found)
                list(APPEND global ${found})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES names)
    set(${var} "${names}" PARENT_SCOPE)
    if(ARGC GREATER 2)
        list(REMOVE_DUPLICATES global)
        set(${ARGV2} "${global}" PARENT_SCOPE)
    endif()
endfunction()

# The names a header declares outside every namespace (before its first
# namespace), with those of every project header it includes, however deep:
# a test file's using-declaration of such a name, read before the header in
# a batch, makes the header's own uses of it ambiguous.
function(_kr_header_global_names header var)
    get_property(known GLOBAL PROPERTY KR_UNITY_GLOBAL_${header} SET)
    if(known)
        get_property(names GLOBAL PROPERTY KR_UNITY_GLOBAL_${header})
        set(${var} "${names}" PARENT_SCOPE)
        return()
    endif()
    # Known while it is read, so that headers that include each other end.
    set_property(GLOBAL PROPERTY KR_UNITY_GLOBAL_${header} "")
    file(STRINGS ${header} lines REGEX "^(#[ \t]*include[ \t]*\"|namespace[ \t]|class[ \t]|struct[ \t]|union[ \t]|enum[ \t]|using[ \t]|typedef[ \t])")
    get_filename_component(here ${header} DIRECTORY)
    set(names "")
    set(outside TRUE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#")
            _kr_project_include("${line}" ${here} included)
            if(included)
                _kr_header_global_names(${included} deeper)
                list(APPEND names ${deeper})
            endif()
        elseif(line MATCHES "^namespace[ \t]")
            set(outside FALSE)
        elseif(NOT outside)
            continue()
        elseif(line MATCHES "^(class|struct|union|enum)[ \t]+(class[ \t]+|struct[ \t]+)?([A-Za-z_][A-Za-z_0-9]*)")
            list(APPEND names "${CMAKE_MATCH_3}")
        elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z_0-9]*)[ \t]*=")
            list(APPEND names "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^typedef[ \t].*[ \t*&]([A-Za-z_][A-Za-z_0-9]*)[ \t]*;")
            list(APPEND names "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set_property(GLOBAL PROPERTY KR_UNITY_GLOBAL_${header} "${names}")
    set(${var} "${names}" PARENT_SCOPE)
endfunction()

# Run once the folder's CMakeLists.txt is done: the batches of <exe>.
function(_kr_test_unity exe)
    get_property(files TARGET ${exe} PROPERTY KR_UNITY_FILES)
    list(LENGTH files count)
    if(count LESS 2)
        target_sources(${exe} PRIVATE ${files})
        return()
    endif()
    math(EXPR batches "(${count} + ${KARVELL_TEST_UNITY_BATCH} - 1) / ${KARVELL_TEST_UNITY_BATCH}")
    math(EXPR last "${batches} - 1")
    foreach(b RANGE ${last})
        set(members_${b} "")
        set(directive_${b} "")
        set(used_${b} "")
    endforeach()
    # What a batch names is kept as one variable a name (defined: the batch
    # names it), not as lists: a batch's files name thousands of things
    # through their headers, and searching lists that long for every name of
    # every file was most of the configure step's time.
    #   kr_n<batch>|<name>    the files' own names
    #   kr_b<batch>|<name>    their headers' names (without the header)
    #   kr_h<batch>|<token>   their headers' names with the header
    #   kr_g<batch>|<name>    the global names of their headers
    #   kr_p<batch>|<prefix>  the header tokens that start "<prefix>@"
    foreach(file IN LISTS files)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
        string(MD5 hash "${rel}")
        string(SUBSTRING "${hash}" 0 6 hash)
        math(EXPR first "0x${hash} % ${batches}")
        get_property(names SOURCE ${file} PROPERTY KR_UNITY_NAMES)
        get_property(header_names SOURCE ${file} PROPERTY KR_UNITY_HEADER_NAMES)
        get_property(used SOURCE ${file} PROPERTY KR_UNITY_USED)
        get_property(global SOURCE ${file} PROPERTY KR_UNITY_GLOBAL)
        # The namespaces it uses, as one key: a batch holds one such key.
        set(directives ${names})
        list(FILTER directives INCLUDE REGEX "^<using:")
        list(SORT directives)
        list(JOIN directives "," directives)
        set(own ${names})
        list(FILTER own EXCLUDE REGEX "^<using:")
        # Each header name without its header, beside it.
        set(bare "")
        foreach(token IN LISTS header_names)
            string(REGEX REPLACE "@[^@]*$" "" name "${token}")
            list(APPEND bare "${name}")
        endforeach()
        set(placed FALSE)
        foreach(step RANGE ${last})
            math(EXPR b "(${first} + ${step}) % (${last} + 1)")
            # Its own names meet the batch's own and its headers'; its
            # headers' meet the batch's own (two files may share a header).
            # The same name from two headers meets too, from one header not.
            set(clash FALSE)
            if(directives AND directive_${b} AND NOT directives STREQUAL directive_${b})
                set(clash TRUE)
            endif()
            # Its using-declarations meet the global names of the batch's
            # headers, and the batch's meet those of its own headers.
            foreach(name IN LISTS used)
                if(DEFINED "kr_g${b}|${name}")
                    set(clash TRUE)
                    break()
                endif()
            endforeach()
            foreach(name IN LISTS used_${b})
                if(clash)
                    break()
                elseif(name IN_LIST global)
                    set(clash TRUE)
                endif()
            endforeach()
            foreach(name IN LISTS own)
                if(clash)
                    break()
                elseif(DEFINED "kr_n${b}|${name}" OR DEFINED "kr_b${b}|${name}")
                    set(clash TRUE)
                    break()
                endif()
            endforeach()
            if(NOT clash)
                foreach(token name IN ZIP_LISTS header_names bare)
                    if(DEFINED "kr_n${b}|${name}")
                        set(clash TRUE)
                        break()
                    endif()
                    if(NOT DEFINED "kr_b${b}|${name}")
                        continue()
                    endif()
                    if(DEFINED "kr_h${b}|${token}")
                        continue()
                    endif()
                    # A header's name and a using-declaration of that same
                    # name meet only if they name different things.
                    foreach(other IN LISTS "kr_p${b}|${name}")
                        _kr_unity_tokens_meet("${token}" "${other}" clash)
                        if(clash)
                            break()
                        endif()
                    endforeach()
                    if(clash)
                        break()
                    endif()
                endforeach()
            endif()
            if(NOT clash)
                set(placed TRUE)
                break()
            endif()
        endforeach()
        if(NOT placed)
            # Every batch names what it names: a batch of its own, which the
            # files after it that meet the same names may join.
            math(EXPR last "${last} + 1")
            set(b ${last})
            set(members_${b} "")
            set(directive_${b} "")
            set(used_${b} "")
        endif()
        list(APPEND members_${b} ${rel})
        if(directives)
            set(directive_${b} "${directives}")
        endif()
        list(APPEND used_${b} ${used})
        foreach(name IN LISTS global)
            set("kr_g${b}|${name}" 1)
        endforeach()
        foreach(name IN LISTS names)
            set("kr_n${b}|${name}" 1)
        endforeach()
        foreach(name IN LISTS bare)
            set("kr_b${b}|${name}" 1)
        endforeach()
        foreach(token IN LISTS header_names)
            if(NOT DEFINED "kr_h${b}|${token}")
                set("kr_h${b}|${token}" 1)
                # Under every "<prefix>@" it starts with.
                set(rest "${token}")
                set(prefix "")
                while(TRUE)
                    string(FIND "${rest}" "@" at)
                    if(at EQUAL -1)
                        break()
                    endif()
                    string(SUBSTRING "${rest}" 0 ${at} part)
                    math(EXPR after "${at} + 1")
                    string(SUBSTRING "${rest}" ${after} -1 rest)
                    string(APPEND prefix "${part}")
                    list(APPEND "kr_p${b}|${prefix}" "${token}")
                    string(APPEND prefix "@")
                endwhile()
            endif()
        endforeach()
    endforeach()
    foreach(b RANGE ${last})
        list(LENGTH members_${b} size)
        if(size EQUAL 0)
            continue()
        elseif(size EQUAL 1)
            target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/${members_${b}})
            continue()
        endif()
        list(SORT members_${b})
        # The files that use a namespace last, so that it reaches no other.
        set(using_last "")
        foreach(rel IN LISTS members_${b})
            get_property(names SOURCE ${CMAKE_SOURCE_DIR}/${rel} PROPERTY KR_UNITY_NAMES)
            if(names MATCHES "<using:")
                list(APPEND using_last ${rel})
            endif()
        endforeach()
        if(using_last)
            list(REMOVE_ITEM members_${b} ${using_last})
            list(APPEND members_${b} ${using_last})
        endif()
        set(text "// Made by the build: test files compiled together (KARVELL_UNITY).\n")
        foreach(rel IN LISTS members_${b})
            string(APPEND text "#include \"${rel}\"\n")
            # Listed for the IDE, compiled through the batch.
            set_source_files_properties(${CMAKE_SOURCE_DIR}/${rel} PROPERTIES HEADER_FILE_ONLY ON)
            target_sources(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/${rel})
        endforeach()
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/${exe}_unity/batch_${b}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
        target_sources(${exe} PRIVATE ${batch})
    endforeach()
endfunction()

# The order CTest starts the tests in, longest first: with few cores a long
# test started last keeps one core busy while the others wait, so each test
# gets the seconds it took on two cores (cmake/testcosts.txt, "<name>
# <seconds>" a line) as its COST, a test not listed there that runs
# LibreOffice an estimate of one. A test once run keeps the costs CTest
# itself records in the build folder for the ones given none here.
set(KARVELL_TEST_COSTS_FILE ${CMAKE_CURRENT_LIST_DIR}/testcosts.txt)
set(KARVELL_LIBREOFFICE_TEST_COST 20)

function(_kr_apply_test_costs)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(NOT tests)
        return()
    endif()
    get_property(read GLOBAL PROPERTY KR_TEST_COSTS_READ)
    if(NOT read)
        set_property(GLOBAL PROPERTY KR_TEST_COSTS_READ TRUE)
        set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KARVELL_TEST_COSTS_FILE})
        if(EXISTS ${KARVELL_TEST_COSTS_FILE})
            file(STRINGS ${KARVELL_TEST_COSTS_FILE} lines REGEX "^[A-Za-z_0-9]+[ \t]+[0-9.]+")
            foreach(line IN LISTS lines)
                string(REGEX MATCH "^([A-Za-z_0-9]+)[ \t]+([0-9.]+)" _ "${line}")
                set_property(GLOBAL PROPERTY KR_TEST_COST_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
            endforeach()
        endif()
    endif()
    foreach(test IN LISTS tests)
        get_property(cost GLOBAL PROPERTY KR_TEST_COST_${test})
        if(NOT cost)
            get_test_property(${test} LABELS labels)
            if(labels AND "libreoffice" IN_LIST labels)
                set(cost ${KARVELL_LIBREOFFICE_TEST_COST})
            endif()
        endif()
        if(cost)
            set_tests_properties(${test} PROPERTIES COST ${cost})
        endif()
    endforeach()
endfunction()

# Once for each folder that adds tests, when its CMakeLists.txt is done.
function(_kr_defer_test_costs)
    get_property(deferred DIRECTORY PROPERTY KR_TEST_COSTS_DEFERRED)
    if(NOT deferred)
        set_property(DIRECTORY PROPERTY KR_TEST_COSTS_DEFERRED TRUE)
        cmake_language(DEFER CALL _kr_apply_test_costs)
    endif()
endfunction()
if(KARVELL_TESTS)
    # The top folder's own tests.
    _kr_defer_test_costs()
endif()

# kr_add_test(<file_test.cpp> [LIBS <libs>...] [QAPP|QCOREAPP] [MOC] [LABELS <labels>...]
#             [SHARDS <n>])
#
# One GoogleTest file, one CTest entry named after the folder and the file.
# SHARDS splits a long file's tests into n entries that run side by side
# (GoogleTest's own sharding: every test runs in exactly one of them): the
# first keeps the file's name, the others add _shard2 to _shard<n>, so
# `ctest -R <name>` still runs them all.
# QAPP runs the tests inside a QApplication (offscreen), QCOREAPP inside a
# QCoreApplication; otherwise plain gtest_main. MOC runs moc on a test file
# that declares its own QObject classes.
function(kr_add_test file)
    if(NOT KARVELL_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "QAPP;QCOREAPP;MOC" "SHARDS" "LIBS;LABELS" ${ARGN})
    _kr_defer_test_costs()
    get_filename_component(stem ${file} NAME_WE)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix "${rel}")
    string(REGEX REPLACE "_tests$" "" prefix "${prefix}")
    set(name ${prefix}_${stem})
    if(ARG_QAPP)
        set(main kr_testmain_gui)
        set(kind gui)
    elseif(ARG_QCOREAPP)
        set(main kr_testmain_core)
        set(kind core)
    else()
        set(main GTest::gtest_main)
        set(kind plain)
    endif()

    # The first executable of the kind whose suites the file's do not meet,
    # nor the names of its tests' headers: two fixture headers that each
    # define a class of the same name are one program's two definitions of
    # it (which the sanitizers report as a bad vptr).
    get_filename_component(path ${file} ABSOLUTE)
    _kr_test_suites(${path} patterns suites)
    _kr_test_header_names(${path} header_names global_names)
    set(fixture_names ${header_names})
    list(FILTER fixture_names INCLUDE REGEX "@(.*/)?tests/[^@]*$")
    if(suites)
        set(slot 1)
        while(TRUE)
            if(slot EQUAL 1)
                set(exe ${prefix}_tests_${kind})
            else()
                set(exe ${prefix}_tests_${kind}${slot})
            endif()
            if(NOT TARGET ${exe})
                break()
            endif()
            get_property(taken TARGET ${exe} PROPERTY KR_TEST_SUITES)
            if(taken STREQUAL "NONE")
                math(EXPR slot "${slot} + 1")
                continue()
            endif()
            set(clash FALSE)
            foreach(suite IN LISTS suites)
                if(suite IN_LIST taken)
                    set(clash TRUE)
                    break()
                endif()
            endforeach()
            get_property(tokens TARGET ${exe} PROPERTY KR_TEST_FIXTURE_NAMES)
            get_property(bare TARGET ${exe} PROPERTY KR_TEST_FIXTURE_BARE)
            foreach(token IN LISTS fixture_names)
                if(clash)
                    break()
                endif()
                string(REGEX REPLACE "@[^@]*$" "" fixture "${token}")
                if(fixture IN_LIST bare AND NOT token IN_LIST tokens)
                    set(clash TRUE)
                endif()
            endforeach()
            if(NOT clash)
                break()
            endif()
            math(EXPR slot "${slot} + 1")
        endwhile()
    else()
        # No suite found (made by a macro of the file's own?): its own
        # executable, run whole.
        set(exe ${name}_alone)
    endif()

    if(NOT TARGET ${exe})
        add_executable(${exe})
        target_link_libraries(${exe} PRIVATE ${main} GTest::gtest GTest::gmock kr_test_readers)
        target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR})
        # GoogleTest's assertion macros open an if/else of their own, so an
        # assertion under a plain if draws this warning though nothing is wrong.
        # Test files compiled together are included by the batch, so GCC takes
        # their fixtures of the unnamed namespace for a header's and warns.
        target_compile_options(${exe} PRIVATE -Wno-dangling-else -Wno-subobject-linkage ${KARVELL_TEST_CODE_FLAGS})
        if(kind STREQUAL "gui")
            _kr_test_pch_holder(kr_pch_tests_gui WIDGETS)
            target_precompile_headers(${exe} REUSE_FROM kr_pch_tests_gui)
        else()
            _kr_test_pch_holder(kr_pch_tests_core)
            target_precompile_headers(${exe} REUSE_FROM kr_pch_tests_core)
        endif()
        if(suites)
            set_property(TARGET ${exe} PROPERTY KR_TEST_SUITES "")
        else()
            set_property(TARGET ${exe} PROPERTY KR_TEST_SUITES NONE)
        endif()
    endif()
    if(KARVELL_UNITY AND NOT ARG_MOC AND suites)
        get_property(deferred TARGET ${exe} PROPERTY KR_UNITY_FILES SET)
        if(NOT deferred)
            # A deferred call reads its arguments when it runs: spell the name out.
            cmake_language(EVAL CODE "cmake_language(DEFER CALL _kr_test_unity [[${exe}]])")
            set_property(TARGET ${exe} PROPERTY KR_UNITY_FILES "")
        endif()
        _kr_test_file_names(${path} names used)
        list(APPEND header_names ${used})
        set(used_names ${used})
        list(TRANSFORM used_names REPLACE "@.*$" "")
        set_property(SOURCE ${path} PROPERTY KR_UNITY_USED "${used_names}")
        set_property(SOURCE ${path} PROPERTY KR_UNITY_GLOBAL "${global_names}")
        set_property(SOURCE ${path} PROPERTY KR_UNITY_NAMES "${names}")
        set_property(SOURCE ${path} PROPERTY KR_UNITY_HEADER_NAMES "${header_names}")
        set_property(TARGET ${exe} APPEND PROPERTY KR_UNITY_FILES ${path})
    else()
        target_sources(${exe} PRIVATE ${file})
    endif()
    set_property(TARGET ${exe} APPEND PROPERTY KR_TEST_SUITES ${suites})
    set_property(TARGET ${exe} APPEND PROPERTY KR_TEST_FIXTURE_NAMES ${fixture_names})
    foreach(token IN LISTS fixture_names)
        string(REGEX REPLACE "@[^@]*$" "" fixture "${token}")
        set_property(TARGET ${exe} APPEND PROPERTY KR_TEST_FIXTURE_BARE "${fixture}")
    endforeach()
    if(ARG_LIBS)
        target_link_libraries(${exe} PRIVATE ${ARG_LIBS})
    endif()
    if(ARG_MOC)
        set_target_properties(${exe} PROPERTIES AUTOMOC ON)
    else()
        set_source_files_properties(${file} PROPERTIES SKIP_AUTOMOC ON)
    endif()
    # `cmake --build ... --target <name>` builds the file's executable.
    add_custom_target(${name})
    add_dependencies(${name} ${exe})

    if(suites)
        list(JOIN patterns ":" filter)
        set(command ${exe} --gtest_filter=${filter})
    else()
        set(command ${exe})
    endif()
    set_property(GLOBAL PROPERTY KR_TEST_COMMAND_${name} "${command}")
    # The layer check reads each file with the libraries its own line names.
    kr_layer_entry(${name} test LINKS ${ARG_LIBS} ${main} SOURCES ${path})
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        if(shard EQUAL 1)
            set(entry ${name})
        else()
            set(entry ${name}_shard${shard})
        endif()
        # The program's settings, mappings and Qt's own files go to the build
        # folder, not to the home of whoever runs the tests: a test that saves
        # the user's settings must not rewrite a real installation's.
        set(environment
            "${KARVELL_TEST_ENV};KARVELL_SOURCE_DIR=${CMAKE_SOURCE_DIR};KARVELL_BINARY_DIR=${CMAKE_BINARY_DIR};KARVELL_TEST_DATA_DIR=${CMAKE_CURRENT_SOURCE_DIR}/tests"
            "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/data" "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/config")
        if(ARG_SHARDS GREATER 1)
            math(EXPR index "${shard} - 1")
            list(APPEND environment "GTEST_TOTAL_SHARDS=${ARG_SHARDS}" "GTEST_SHARD_INDEX=${index}")
        endif()
        add_test(NAME ${entry} COMMAND ${command})
        # Folders reach the tests through the environment, not compile definitions,
        # so that a clone in another folder still hits the compiler cache.
        set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}"
            # A filter that selects nothing passes in GoogleTest; here it fails.
            FAIL_REGULAR_EXPRESSION "Running 0 tests from 0 test suites")
        if(ARG_LABELS)
            set_tests_properties(${entry} PROPERTIES LABELS "${ARG_LABELS}")
        endif()
    endforeach()
endfunction()

# kr_test_command(<var> <test name>)
#
# The command line of the CTest entry <test name> made by kr_add_test (its
# executable and the filter of its file's suites), for a second entry that
# runs the same tests in another way (under a virtual X server). A
# --gtest_filter after it replaces the file's own (to run fewer of them).
function(kr_test_command var name)
    get_property(command GLOBAL PROPERTY KR_TEST_COMMAND_${name})
    if(NOT command)
        message(FATAL_ERROR "kr_test_command: no test ${name} (kr_add_test makes it)")
    endif()
    list(GET command 0 exe)
    list(REMOVE_AT command 0)
    set(${var} $<TARGET_FILE:${exe}> ${command} PARENT_SCOPE)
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

# kr_add_fuzzer(<name> <file.cpp> [WIDGETS] [LIBS <libs>...])
#
# The fuzz preset links libFuzzer's driver. The test build links the replay
# main instead (compiled once for all targets) and adds a CTest entry named
# after the target, labelled fuzz, that feeds every file of the target's seed
# corpus, tests/fuzz/corpus/<name>/, to it: a finding put there once it is
# mended is checked at every landing. WIDGETS: a target that links a widget
# library, whose precompiled header (with Qt Widgets) it shares.
function(kr_add_fuzzer name file)
    cmake_parse_arguments(ARG "WIDGETS" "" "LIBS" ${ARGN})
    if(NOT KARVELL_FUZZ AND NOT KARVELL_TESTS)
        return()
    endif()
    add_executable(${name} ${file})
    # The libraries' precompiled header: parsing Qt's headers again made up
    # most of each target's compile, and of the clang check of it.
    if(ARG_WIDGETS)
        _kr_use_library_pch(${name} WIDGETS)
    else()
        _kr_use_library_pch(${name})
    endif()
    if(KARVELL_FUZZ)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        if(NOT TARGET kr_fuzz_replay)
            add_library(kr_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/replaymain.cpp)
        endif()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} kr_fuzz_replay)
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
        _kr_defer_test_costs()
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
