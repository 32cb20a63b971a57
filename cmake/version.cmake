# The version the binary reports: the project version with the commit it was built from, as
# `git describe` names it when the configure runs ("0.1.0 (a1b2c3d-dirty)"); the project version
# alone when the source is no git checkout (a tarball).
set(MH_VERSION ${PROJECT_VERSION})
set(MH_COMMIT "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --always --dirty
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE MH_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE mh_git_result ERROR_QUIET)
  if(NOT mh_git_result EQUAL 0)
    set(MH_COMMIT "")
  endif()
endif()
