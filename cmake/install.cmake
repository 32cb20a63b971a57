# Installs the game as a desktop application and packages it as a .deb:
#   bin/maneholt, share/maneholt/ (the content), share/applications/maneholt.desktop,
#   share/icons/hicolor/<n>x<n>/apps/maneholt.png, share/metainfo/, share/man/man6/maneholt.6.gz.
# The binary finds its content relative to itself (engine/scenefile/scene_files.cpp), so the
# prefix can be anything: /usr for the package, a temporary folder for the install test.
include(GNUInstallDirs)

set(MH_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/maneholt)
file(RELATIVE_PATH mh_content_from_bin /${CMAKE_INSTALL_BINDIR} /${MH_INSTALL_CONTENT_DIR})
target_compile_definitions(mh_scenefile PRIVATE MH_INSTALLED_CONTENT="${mh_content_from_bin}")

install(TARGETS maneholt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MH_CONTENT_DIR}/ DESTINATION ${MH_INSTALL_CONTENT_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/maneholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.maneholt.Maneholt.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/maneholt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/maneholt-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME maneholt.png)
endforeach()

# The .deb (scripts/package builds it). Library dependencies come from dpkg-shlibdeps; the fonts
# are read at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME maneholt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Maneholt developers <games@maneholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D hunting game: a lion against the clock in jungle and snow")
set(CPACK_PACKAGE_INSTALL_DIRECTORY maneholt)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is opened at run time (engine/net/curl_library.h), so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
