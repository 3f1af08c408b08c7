# The game's machine-readable copyright: which licence covers which of its
# files, as .reuse/dep5 says, followed by the licence texts. The .deb ships
# it as /usr/share/doc/totepon/copyright, the Windows game as copyright.txt,
# the site as copyright.txt.
function(totepon_write_copyright out)
  file(READ ${PROJECT_SOURCE_DIR}/.reuse/dep5 copyright)
  foreach(licence MIT CC-BY-4.0 OFL-1.1)
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSES/${licence}.txt lines ENCODING UTF-8)
    string(APPEND copyright "\nLicense: ${licence}\n")
    foreach(line IN LISTS lines)
      if(line STREQUAL "")
        string(APPEND copyright " .\n")
      else()
        string(APPEND copyright " ${line}\n")
      endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSES/${licence}.txt)
  endforeach()
  file(WRITE ${out} "${copyright}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.reuse/dep5)
endfunction()
