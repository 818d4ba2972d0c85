# Copies the bundled data files beside the executables. The configuration file is copied
# only when none exists there yet, so a directory the user configured survives a rebuild.
# The English help files go into en/ there; the glossary beside them is for translators.
file(GLOB data_files LIST_DIRECTORIES false "${SOURCE_DIR}/*")
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(source IN LISTS data_files)
  get_filename_component(name "${source}" NAME)
  if(name STREQUAL "UserR.txt" AND EXISTS "${TARGET_DIR}/${name}")
    continue()
  endif()
  file(COPY_FILE "${source}" "${TARGET_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()

file(GLOB english_help_files LIST_DIRECTORIES false "${SOURCE_DIR}/en/*.hlp")
file(MAKE_DIRECTORY "${TARGET_DIR}/en")
foreach(source IN LISTS english_help_files)
  get_filename_component(name "${source}" NAME)
  file(COPY_FILE "${source}" "${TARGET_DIR}/en/${name}" ONLY_IF_DIFFERENT)
endforeach()
