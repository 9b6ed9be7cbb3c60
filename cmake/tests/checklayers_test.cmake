# cmake -DCHECKER=<checklayers.cmake> -DWORK=<scratch folder> -P checklayers_test.cmake
#
# The layer check over small made-up trees: a sound one passes; an include
# that points up, one through a test and a link cycle each fail with a message
# naming the fault.

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# kr_layer_case(<name> <expect pass|fail> <regex> <manifest lines>...)
# The tree is the same every time: low/low.h, mid/mid.h, high/high.h and the
# sources written by the case before the call.
function(kr_layer_case name expect regex)
    set(manifest ${WORK}/${name}.txt)
    list(JOIN ARGN "\n" text)
    file(WRITE ${manifest} "${text}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -DROOT=${WORK}/${name} -P ${CHECKER}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(all "${out}${err}")
    set(ok TRUE)
    if(expect STREQUAL "pass" AND NOT result EQUAL 0)
        set(ok FALSE)
    elseif(expect STREQUAL "fail" AND result EQUAL 0)
        set(ok FALSE)
    endif()
    if(NOT all MATCHES "${regex}")
        set(ok FALSE)
    endif()
    if(ok)
        message("${name}: ok")
    else()
        message("${name}: FAILED (exit ${result}, expected to ${expect} matching '${regex}')\n${all}")
        math(EXPR n "${failures} + 1")
        set(failures ${n} PARENT_SCOPE)
    endif()
endfunction()

function(kr_layer_tree name)
    file(REMOVE_RECURSE ${WORK}/${name})
    file(WRITE ${WORK}/${name}/low/low.h "#pragma once\n")
    file(WRITE ${WORK}/${name}/mid/mid.h "#pragma once\n#include \"low/low.h\"\n")
    file(WRITE ${WORK}/${name}/high/high.h "#pragma once\n#include \"mid/mid.h\"\n")
    file(WRITE ${WORK}/${name}/low/low.cpp "#include \"low/low.h\"\n#include <vector>\n")
    file(WRITE ${WORK}/${name}/high/high.cpp "#include \"high/high.h\"\n#include \"low/low.h\"\n")
    file(WRITE ${WORK}/${name}/high/tests/high_test.cpp "#include \"high/high.h\"\n#include \"helper.h\"\n")
endfunction()

set(libs
    "library low" "library mid" "library high" "test high_test"
    "link mid low" "link high mid" "link high_test high"
    "source low low/low.h" "source low low/low.cpp" "source mid mid/mid.h"
    "source high high/high.h" "source high high/high.cpp" "source high_test high/tests/high_test.cpp")

# A sound tree: links reach through the layer between.
kr_layer_tree(sound)
kr_layer_case(sound pass "4 targets, no include above" ${libs})

# The lowest library reaching up to the highest.
kr_layer_tree(upward)
file(APPEND ${WORK}/upward/low/low.cpp "#include \"high/high.h\"\n")
kr_layer_case(upward fail "low/low.cpp \\(low\\) includes high/high.h of high, which low does not link" ${libs})

# A header (not only a source) pointing up counts too.
kr_layer_tree(upwardheader)
file(APPEND ${WORK}/upwardheader/mid/mid.h "  #  include \"high/high.h\" // spaced\n")
kr_layer_case(upwardheader fail "mid/mid.h \\(mid\\) includes high/high.h of high" ${libs})

# A test that includes a header of a library it does not link.
kr_layer_tree(testupward)
file(WRITE ${WORK}/testupward/mid/tests/mid_test.cpp "#include \"high/high.h\"\n")
kr_layer_case(testupward fail "mid/tests/mid_test.cpp \\(mid_test\\) includes high/high.h" ${libs}
              "test mid_test" "link mid_test mid" "source mid_test mid/tests/mid_test.cpp")

# A cycle in the link graph, though every include would be allowed by it.
kr_layer_tree(cycle)
kr_layer_case(cycle fail "cycle among: low, mid, high" ${libs} "link low high")

# A library linking itself is a cycle of one.
kr_layer_tree(selflink)
kr_layer_case(selflink fail "cycle among: low" ${libs} "link low low")

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} layer check case(s) failed")
endif()
