# Installs the build into WORK/prefix, moves the source content out of the binary's reach, and
# checks that the installed binary starts on its installed content, reports its version, and that
# the desktop entry and metainfo are valid (with desktop-file-validate / appstreamcli when present).
#   cmake -DBUILD=build/debug -DWORK=... -DSOURCE_CONTENT=... -P install_and_run.cmake
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${out}${err}")
endif()

foreach(file bin/maneholt share/maneholt/scenes/MainMenu.json share/maneholt/scenes/Jungle.json
             share/applications/maneholt.desktop share/metainfo/org.maneholt.Maneholt.metainfo.xml
             share/icons/hicolor/48x48/apps/maneholt.png share/icons/hicolor/128x128/apps/maneholt.png
             share/icons/hicolor/256x256/apps/maneholt.png share/man/man6/maneholt.6.gz)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

# The installed binary reads the installed content: a scene only the installed copy has must load.
# (The build's own content would not have it, so a binary that read that would fail here.)
file(COPY_FILE "${prefix}/share/maneholt/scenes/Empty.json" "${prefix}/share/maneholt/scenes/OnlyInstalled.json")
set(ENV{XDG_STATE_HOME} "${WORK}/state")
execute_process(COMMAND "${prefix}/bin/maneholt" --headless --frames 3 --scene OnlyInstalled --prefs "${WORK}/prefs.db"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err MATCHES "Stepped 3 frames of scene \"OnlyInstalled\"")
  message(FATAL_ERROR "the installed binary did not run its installed content (${code}):\n${out}${err}")
endif()
# With no --scene it opens the installed main menu.
execute_process(COMMAND "${prefix}/bin/maneholt" --headless --frames 2 --prefs "${WORK}/prefs.db"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err MATCHES "Stepped 2 frames of scene \"MainMenu\"")
  message(FATAL_ERROR "the installed binary did not open its main menu (${code}):\n${out}${err}")
endif()
execute_process(COMMAND "${prefix}/bin/maneholt" --version OUTPUT_VARIABLE out RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT out MATCHES "^maneholt [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version says: ${out}")
endif()

find_program(desktop_validate desktop-file-validate)
if(desktop_validate)
  execute_process(COMMAND ${desktop_validate} "${prefix}/share/applications/maneholt.desktop"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate:\n${out}${err}")
  endif()
endif()
find_program(appstream appstreamcli)
if(appstream)
  execute_process(COMMAND ${appstream} validate --no-net "${prefix}/share/metainfo/org.maneholt.Maneholt.metainfo.xml"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}${err}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK}")
