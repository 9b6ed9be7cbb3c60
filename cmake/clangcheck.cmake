# Whether clang compiles what the fuzz build compiles, for the tests of a
# build that gcc compiles: every translation unit of the build's
# compile_commands.json that is not a test (the libraries in their unity
# batches, the program, the fuzz targets) is parsed by clang with
# -fsyntax-only, through a small ninja file, so a second run checks only
# what changed. Fails, with clang's errors, when any unit does not compile.
#
#   cmake -DBUILD_DIR=<build> -DCLANGXX=<clang++> [-DJOBS=<n>]
#         [-DSOURCE_DIR=<source> -DPROJECT_HEADERS=<header>|<header>...] -P cmake/clangcheck.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT BUILD_DIR OR NOT CLANGXX)
    message(FATAL_ERROR "clangcheck needs BUILD_DIR and CLANGXX")
endif()
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
if(NOT JOBS)
    execute_process(COMMAND nproc OUTPUT_VARIABLE JOBS OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
find_program(NINJA NAMES ninja ninja-build REQUIRED)

set(Out "${BUILD_DIR}/clangcheck")
file(MAKE_DIRECTORY "${Out}/pch" "${Out}/stamps")
file(READ "${BUILD_DIR}/compile_commands.json" Db)
string(JSON Count LENGTH "${Db}")

# One argument as the shell and ninja read it.
function(kr_check_quote Arg Var)
    if(Arg MATCHES "^[-A-Za-z0-9_./=+:,@%]+$")
        set(Quoted "${Arg}")
    else()
        string(REPLACE "'" "'\\''" Quoted "${Arg}")
        set(Quoted "'${Quoted}'")
    endif()
    string(REPLACE "$" "$$" Quoted "${Quoted}")
    set(${Var} "${Quoted}" PARENT_SCOPE)
endfunction()

# A path in a ninja build line.
function(kr_check_path Path Var)
    string(REPLACE "$" "$$" Escaped "${Path}")
    string(REPLACE " " "$ " Escaped "${Escaped}")
    string(REPLACE ":" "$:" Escaped "${Escaped}")
    set(${Var} "${Escaped}" PARENT_SCOPE)
endfunction()

set(Ninja "ninja_required_version = 1.5\nbuilddir = ${Out}\n")
string(APPEND Ninja "rule check\n")
string(APPEND Ninja "  command = cd $dir && ${CLANGXX} $flags -fsyntax-only -w -MD -MF $out.d $in && touch $out\n")
string(APPEND Ninja "  depfile = $out.d\n  deps = gcc\n  description = clang++ -fsyntax-only $in\n")
# The units of one library (its unity batches and its moc file) are parsed
# together, the headers they share once: a third of the check's time. When
# they do not parse together (two units' own names meet), or do not compile,
# each is parsed alone, which gives the errors of the one that fails.
string(APPEND Ninja "rule checkall\n")
string(APPEND Ninja "  command = cd $dir && { ${CLANGXX} $flags -fsyntax-only -w -MD -MF $out.d -MT $out $merged 2>/dev/null || { rm -f $out.d && for f in $parts; do ${CLANGXX} $flags -fsyntax-only -w -MD -MF $out.d.part -MT $out $$f && cat $out.d.part >> $out.d || exit 1; done; }; } && touch $out\n")
string(APPEND Ninja "  depfile = $out.d\n  deps = gcc\n  description = clang++ -fsyntax-only $merged\n")
string(APPEND Ninja "rule pch\n")
string(APPEND Ninja "  command = cd $dir && ${CLANGXX} $flags -x c++-header -w -MD -MF $out.d $in -o $out\n")
string(APPEND Ninja "  depfile = $out.d\n  deps = gcc\n  description = clang++ precompiled header $in\n")

# The flags of a compile command of File as clang takes them, in
# <flags_var> (output, dependency and sanitizer options dropped); in
# <pch_var> the header gcc precompiles that it forces in (another forced
# include is kept), and in <pch_flags_var> the flags without the project's
# own include folders, which do not change what that header (the standard
# library and Qt) parses to.
function(kr_check_flags File Command FlagsVar PchVar PchFlagsVar)
    separate_arguments(Args UNIX_COMMAND "${Command}")
    list(POP_FRONT Args)
    set(Flags "")
    set(Skip FALSE)
    set(Include FALSE)
    set(Pch "")
    set(PchFlags "")
    foreach(A IN LISTS Args)
        if(Skip)
            set(Skip FALSE)
            continue()
        endif()
        if(A STREQUAL "-o" OR A STREQUAL "-MT" OR A STREQUAL "-MF" OR A STREQUAL "-x")
            set(Skip TRUE)
            continue()
        endif()
        if(A STREQUAL "-c" OR A STREQUAL "-MD" OR A STREQUAL "-fpch-preprocess" OR A STREQUAL "-Winvalid-pch"
           OR A MATCHES "^-f(no-)?sanitize" OR A STREQUAL File)
            continue()
        endif()
        # A forced include is taken with the argument after it: gcc's
        # precompiled header is made clang's own (below), any other kept.
        if(Include)
            set(Include FALSE)
            if(A MATCHES "cmake_pch\\.hxx$")
                set(Pch "${A}")
            else()
                kr_check_quote("${A}" Quoted)
                string(APPEND Flags " -include ${Quoted}")
            endif()
            continue()
        endif()
        if(A STREQUAL "-include")
            set(Include TRUE)
            continue()
        endif()
        kr_check_quote("${A}" Quoted)
        string(APPEND Flags " ${Quoted}")
        if(NOT A MATCHES "^-I")
            string(APPEND PchFlags " ${Quoted}")
        endif()
    endforeach()
    set(${FlagsVar} "${Flags}" PARENT_SCOPE)
    set(${PchVar} "${Pch}" PARENT_SCOPE)
    set(${PchFlagsVar} "${PchFlags}" PARENT_SCOPE)
endfunction()

math(EXPR Last "${Count} - 1")

# The flags each precompiled header was made with by gcc, from the entry
# that makes it (the holder's own flags, its include folders among them,
# since the tests' header holds the project's own headers): its clang copy
# is made with them once for every unit that includes it, since a unit's
# flags add to the holder's only what the headers it precompiles do not
# read (macros and include folders of further Qt modules and libraries).
foreach(I RANGE ${Last})
    string(JSON File GET "${Db}" ${I} file)
    if(NOT File MATCHES "cmake_pch\\.hxx\\.cxx$")
        continue()
    endif()
    string(JSON Command GET "${Db}" ${I} command)
    kr_check_flags("${File}" "${Command}" Flags Pch PchFlags)
    if(Pch)
        string(MD5 Key "${Pch}")
        set(HolderFlags_${Key} "${Flags}")
    endif()
endforeach()

# The project's headers that most units include (the framework, the case
# model, the work items, the bill, the export model, the writers:
# PROJECT_HEADERS, "|" between them) go into clang's copy of each
# precompiled header as well, so that they are parsed once, not once a
# library (a sixth of the check's time). gcc's build, which keeps them out
# of the libraries' precompiled header, is what finds a unit that forgets
# to include one; here they only spare the parsing.
set(ProjectHeaders "")
set(SourceInclude "")
if(PROJECT_HEADERS AND SOURCE_DIR)
    get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
    kr_check_quote("-I${SOURCE_DIR}" SourceInclude)
    string(REPLACE "|" ";" Headers "${PROJECT_HEADERS}")
    foreach(Header IN LISTS Headers)
        string(APPEND ProjectHeaders "#include \"${SOURCE_DIR}/${Header}\"\n")
    endforeach()
endif()

set(Units 0)
set(Seen "")
set(Pchs "")
set(Groups "")
foreach(I RANGE ${Last})
    string(JSON File GET "${Db}" ${I} file)
    string(JSON Dir GET "${Db}" ${I} directory)
    # The tests themselves (a test folder other than the fuzz targets', a
    # batch of test files) and the precompiled headers.
    if((File MATCHES "/tests/" AND NOT File MATCHES "/tests/fuzz/") OR File MATCHES "_tests_[a-z0-9]+_unity/"
       OR File MATCHES "cmake_pch\\.hxx\\.cxx$")
        continue()
    endif()
    string(JSON Command GET "${Db}" ${I} command)
    kr_check_flags("${File}" "${Command}" Flags Pch PchFlags)
    # The header gcc precompiles is parsed by clang once for all the units
    # that include it, with its holder's flags (above), into a clang
    # precompiled header (parsing it again for every unit made up most of the
    # check's time; made again for every set of a unit's macros and include
    # folders, twenty copies took a fifth of it).
    # gcc's own lies beside the header, where clang would take it for its
    # own: clang's is made from a copy.
    set(PchDeps "")
    if(Pch)
        string(MD5 Holder "${Pch}")
        if(DEFINED HolderFlags_${Holder})
            set(PchFlags "${HolderFlags_${Holder}}")
        endif()
        string(FIND "${PchFlags}" " ${SourceInclude}" Found)
        if(ProjectHeaders AND Found EQUAL -1)
            string(APPEND PchFlags " ${SourceInclude}")
        endif()
        string(MD5 Key "${Pch}${PchFlags}")
        set(Copy "${Out}/pch/${Key}.hxx")
        if(NOT EXISTS "${Copy}" OR "${Pch}" IS_NEWER_THAN "${Copy}" OR ProjectHeaders)
            file(READ "${Pch}" Text)
            string(APPEND Text "${ProjectHeaders}")
            file(CONFIGURE OUTPUT "${Copy}" CONTENT "${Text}" @ONLY)
        endif()
        kr_check_path("${Out}/pch/${Key}.pch" PchPath)
        if(NOT Key IN_LIST Pchs)
            list(APPEND Pchs ${Key})
            kr_check_path("${Copy}" CopyPath)
            kr_check_quote("${Dir}" QuotedDir)
            if(DEFINED HolderFlags_${Holder})
                set(MadeWith "${PchFlags}")
            else()
                set(MadeWith "${Flags}")
            endif()
            string(APPEND Ninja "build ${PchPath}: pch ${CopyPath}\n  dir = ${QuotedDir}\n  flags =${MadeWith}\n")
        endif()
        kr_check_quote("${Out}/pch/${Key}.pch" QuotedPch)
        string(APPEND Flags " -include-pch ${QuotedPch}")
        set(PchDeps " | ${PchPath}")
    endif()
    # A file built twice with the same flags is checked once.
    string(MD5 Stamp "${File}${Flags}")
    if(Stamp IN_LIST Seen)
        continue()
    endif()
    list(APPEND Seen ${Stamp})
    math(EXPR Units "${Units} + 1")
    if(File MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$" OR File MATCHES "_autogen/mocs_compilation\\.cpp$")
        string(MD5 Group "${Dir}${Flags}")
        if(NOT Group IN_LIST Groups)
            list(APPEND Groups ${Group})
            set(GroupDir_${Group} "${Dir}")
            set(GroupFlags_${Group} "${Flags}")
            set(GroupDeps_${Group} "${PchDeps}")
        endif()
        list(APPEND GroupFiles_${Group} "${File}")
        continue()
    endif()
    kr_check_path("${Out}/stamps/${Stamp}.ok" StampPath)
    kr_check_path("${File}" SourcePath)
    kr_check_quote("${Dir}" QuotedDir)
    string(APPEND Ninja "build ${StampPath}: check ${SourcePath}${PchDeps}\n  dir = ${QuotedDir}\n  flags =${Flags}\n")
endforeach()

file(MAKE_DIRECTORY "${Out}/merged")
foreach(Group IN LISTS Groups)
    kr_check_quote("${GroupDir_${Group}}" QuotedDir)
    kr_check_path("${Out}/stamps/${Group}.ok" StampPath)
    set(Text "// Made by the clang check: the units of one library, parsed together.\n")
    set(Inputs "")
    set(Parts "")
    foreach(File IN LISTS GroupFiles_${Group})
        string(APPEND Text "#include \"${File}\"\n")
        kr_check_path("${File}" SourcePath)
        string(APPEND Inputs " ${SourcePath}")
        kr_check_quote("${File}" Quoted)
        string(APPEND Parts " ${Quoted}")
    endforeach()
    set(Merged "${Out}/merged/${Group}.cpp")
    file(CONFIGURE OUTPUT "${Merged}" CONTENT "${Text}" @ONLY)
    kr_check_path("${Merged}" MergedPath)
    kr_check_quote("${Merged}" QuotedMerged)
    string(APPEND Ninja "build ${StampPath}: checkall ${MergedPath}${Inputs}${GroupDeps_${Group}}\n  dir = ${QuotedDir}\n"
                        "  flags =${GroupFlags_${Group}}\n  merged = ${QuotedMerged}\n  parts =${Parts}\n")
endforeach()

# Rewritten only when it changes, so ninja keeps what it knows.
file(CONFIGURE OUTPUT "${Out}/build.ninja" CONTENT "${Ninja}" @ONLY)
message(STATUS "clang++ -fsyntax-only over ${Units} units, ${JOBS} at a time")
execute_process(COMMAND "${NINJA}" -f "${Out}/build.ninja" -j ${JOBS} -k 0 RESULT_VARIABLE Result)
if(NOT Result EQUAL 0)
    message(FATAL_ERROR "clang cannot compile the units above: the fuzz build (bash scripts/fuzz) would fail")
endif()
