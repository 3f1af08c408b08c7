# cmake -DIN=totepon.6.in -DLIST=languages.roff -DOUT=totepon.6 -P FillManualPage.cmake:
# the manual page with its list of languages in place of @TOTEPON_LANGUAGES@.
file(READ ${LIST} TOTEPON_LANGUAGES)
string(STRIP "${TOTEPON_LANGUAGES}" TOTEPON_LANGUAGES)
configure_file(${IN} ${OUT} @ONLY)
