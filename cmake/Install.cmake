# Install layout: one program directory (lib/kalu32 under the prefix) with both programs and
# every file they read at start, links to the programs in bin/, and the desktop integration.
include(GNUInstallDirs)
set(KALU_PROGRAM_DIR lib/kalu32)

install(TARGETS kalu32 kalu32-calc RUNTIME DESTINATION ${KALU_PROGRAM_DIR})
file(GLOB kalu_data_files LIST_DIRECTORIES false ${CMAKE_SOURCE_DIR}/data/*)
install(FILES ${kalu_data_files} DESTINATION ${KALU_PROGRAM_DIR})
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  foreach(program kalu32 kalu32-calc)
    file(CREATE_LINK ../${KALU_PROGRAM_DIR}/\${program}
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\" SYMBOLIC)
  endforeach()")

install(FILES ${CMAKE_SOURCE_DIR}/packaging/de.vaskotec.kalu32.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/de.vaskotec.kalu32.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/de.vaskotec.kalu32.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/de.vaskotec.kalu32.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The Debian package: scripts/package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalu32)
set(CPACK_PACKAGE_VENDOR vaskotec)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Auslegung von Glattrohr-Wärmeübertragern in Speichern")
set(CPACK_PACKAGE_DESCRIPTION "KALU-32 berechnet Wärmeübergang, Wärmestrom, Austrittstemperaturen oder Massenströme, Druckverlust und Aufheizgeschwindigkeit von Rohrwärmeübertragern in Speichern. Mit dem Batch-Werkzeug kalu32-calc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "vaskotec")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Fonts the windows are laid out for, and the German texts of Qt's own buttons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-crosextra-carlito, fonts-dejavu-core, qt6-translations-l10n")
include(CPack)
