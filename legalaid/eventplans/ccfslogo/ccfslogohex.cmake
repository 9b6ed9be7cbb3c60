# cmake -DIN=<png> -DOUT=<header> -P ccfslogohex.cmake
# Writes the picture's bytes as one string of lower-case hexadecimal digits,
# two a byte, the form an RTF picture takes them in.
file(READ ${IN} digits HEX)
string(TOLOWER "${digits}" digits)
file(WRITE ${OUT}.tmp "// Made by the build from ccfslogo.png: do not edit.\n#pragma once\n\nnamespace kr::ccfslogo {\ninline constexpr char Hex[] = \"${digits}\";\n}\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
