include_guard(GLOBAL)

find_program(TOLUA_GENERATOR NAMES tolua++5.1 REQUIRED)

# tolua_binding(<out_var> <name> <main.pkg> [<included.pkg>...]): generates
# the tolua++ binding <name> from <main.pkg> into the build tree. The other
# packages are the ones <main.pkg> pulls in with $pfile: a change to any of
# them regenerates the binding.
function(tolua_binding out_var name pkg_file)
  get_filename_component(pkg_dir ${pkg_file} DIRECTORY)
  set(out ${CMAKE_BINARY_DIR}/generated/lua_${name}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${TOLUA_GENERATOR} -n ${name} -o ${out} ${pkg_file}
    WORKING_DIRECTORY ${pkg_dir}
    DEPENDS ${pkg_file} ${ARGN}
    COMMENT "tolua++ ${name}"
    VERBATIM)
  # tolua++'s generated code is not ours to make warning-clean.
  set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS "-w")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
