include_guard(GLOBAL)

# Each folder names its files in <folder>/sources.cmake, paths relative to
# the folder:
#   set(SOURCES A.cpp B.cpp)
# A folder may keep more than one list there (e.g. SPX_SOURCES). A listed
# file that is missing fails the configure step; an unlisted one is not
# built, so adding a class means adding its line to its folder's list.
#
# folder_sources(<out_var> <folder> [<list>]): the files of <folder>'s list
# <list> (default SOURCES) as absolute paths. <folder> is relative to the
# current source directory.
function(folder_sources out_var folder)
  set(list_name SOURCES)
  if(ARGC GREATER 2)
    set(list_name ${ARGV2})
  endif()
  get_filename_component(dir ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT EXISTS ${dir}/sources.cmake)
    message(FATAL_ERROR "${folder}: no sources.cmake listing its files")
  endif()
  include(${dir}/sources.cmake)
  if(NOT DEFINED ${list_name})
    message(FATAL_ERROR "${folder}/sources.cmake: no list ${list_name}")
  endif()
  set(files ${${list_name}})
  list(TRANSFORM files PREPEND ${dir}/)
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# The files of the SOURCES lists of several folders, in order.
function(folders_sources out_var)
  set(all)
  foreach(folder ${ARGN})
    folder_sources(files ${folder})
    list(APPEND all ${files})
  endforeach()
  set(${out_var} ${all} PARENT_SCOPE)
endfunction()
