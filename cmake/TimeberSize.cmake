# The time bar's size, as the desktop's window has it: the frame TimeberMax
# of ui/Game.ui (Qt Designer's), a one-pixel border around the red. The
# page draws the same bar and takes its size from here, so the size is
# written once. Sets OUT to the frame's width in pixels.
function(totepon_timeber_max_pixels out)
  set(window ${PROJECT_SOURCE_DIR}/ui/Game.ui)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${window})
  file(READ ${window} ui)
  string(REGEX MATCH "name=\"TimeberMax\">[ \n]*<property name=\"geometry\">[ \n]*<rect>[ \n]*<x>[0-9]+</x>[ \n]*<y>[0-9]+</y>[ \n]*<width>([0-9]+)</width>"
         found "${ui}")
  if(NOT found)
    message(FATAL_ERROR "${window}: no geometry for the frame TimeberMax")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
