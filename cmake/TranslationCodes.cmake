# The translations in the tree (translations/totepon_CODE.ts). CMake
# configures again when a translation comes or goes, so that whatever lists
# the languages follows the folder.
#   totepon_translation_files(VAR): the files, sorted.
#   totepon_translation_codes(VAR): their codes ("en", "ko", "pt_BR"…), sorted.
function(totepon_translation_files var)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/totepon_*.ts)
  list(SORT files)
  set(${var} ${files} PARENT_SCOPE)
endfunction()

function(totepon_translation_codes var)
  totepon_translation_files(files)
  set(codes)
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    string(REGEX REPLACE "^totepon_" "" code ${name})
    list(APPEND codes ${code})
  endforeach()
  set(${var} ${codes} PARENT_SCOPE)
endfunction()
