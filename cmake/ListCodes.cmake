# cmake "-DCODES=en|ko" -DOUT=languages.roff -P ListCodes.cmake: the manual
# page's list of languages by their codes alone, one roff entry each.
string(REPLACE "|" ";" codes "${CODES}")
set(list "")
foreach(code IN LISTS codes)
  string(APPEND list ".TP\n${code}\n")
endforeach()
file(WRITE ${OUT} "${list}")
