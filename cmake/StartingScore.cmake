# Puts a starting best-score file (a best score of 0) at SCORE_FILE unless one
# is there already: a player's best score is never overwritten by a build.
if(NOT EXISTS "${SCORE_FILE}")
  get_filename_component(folder "${SCORE_FILE}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  string(ASCII 13 cr)
  file(WRITE "${SCORE_FILE}" " 0 ${cr}\n")
endif()
