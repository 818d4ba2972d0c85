# Copies the bundled data files beside the executables. The configuration file is copied
# only when none exists there yet, so a directory the user configured survives a rebuild.
file(GLOB data_files LIST_DIRECTORIES false "${SOURCE_DIR}/*")
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(source IN LISTS data_files)
  get_filename_component(name "${source}" NAME)
  if(name STREQUAL "UserR.txt" AND EXISTS "${TARGET_DIR}/${name}")
    continue()
  endif()
  file(COPY_FILE "${source}" "${TARGET_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
