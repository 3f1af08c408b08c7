# totepon_translation_codes(VAR): the codes of the translations in the tree
# (translations/totepon_CODE.ts: "en", "ko", "pt_BR"…), sorted. CMake
# configures again when a translation comes or goes, so that whatever lists
# the languages follows the folder.
function(totepon_translation_codes var)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/totepon_*.ts)
  set(codes)
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    string(REGEX REPLACE "^totepon_" "" code ${name})
    list(APPEND codes ${code})
  endforeach()
  list(SORT codes)
  set(${var} ${codes} PARENT_SCOPE)
endfunction()
