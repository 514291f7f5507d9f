# Makes a copy of a package without some of its animations. Variables (-D):
#   SOURCE   the package to copy
#   DEST     where the copy goes (emptied first)
#   REMOVE   package-relative files to leave out, "|"-separated
file(REMOVE_RECURSE "${DEST}")
file(COPY "${SOURCE}/" DESTINATION "${DEST}")
string(REPLACE "|" ";" remove "${REMOVE}")
foreach(file IN LISTS remove)
  if(NOT EXISTS "${DEST}/${file}")
    message(FATAL_ERROR "the package has no ${file}")
  endif()
  file(REMOVE "${DEST}/${file}")
endforeach()
