# Makes a copy of a package whose title script, and the one module of its
# precompiled framework archive, is a binary chunk declaring far more
# constants than it holds. Variables (-D):
#   SOURCE   the package to copy
#   DEST     where the copy goes (emptied first)
#   CHUNK    the binary chunk
file(REMOVE_RECURSE "${DEST}")
file(COPY "${SOURCE}/" DESTINATION "${DEST}")
if(NOT EXISTS "${DEST}/scripts/ui/title.lua")
  message(FATAL_ERROR "the package has no scripts/ui/title.lua")
endif()
configure_file("${CHUNK}" "${DEST}/scripts/ui/title.lua" COPYONLY)
set(staging "${DEST}.archive")
file(REMOVE_RECURSE "${staging}")
configure_file("${CHUNK}" "${staging}/framework/boot.lua" COPYONLY)
file(MAKE_DIRECTORY "${DEST}/res")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${DEST}/res/framework_precompiled.zip" --format=zip framework/boot.lua
  WORKING_DIRECTORY "${staging}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot make the archive")
endif()
file(REMOVE_RECURSE "${staging}")
