# Install layout, as Debian places a program: the programs in bin/, their data in share/kalu32
# (the English help files in its en/), the system-wide default configuration in /etc/kalu32 (a
# conffile), the example project also among the documentation, man pages in English and German,
# and the desktop integration. The programs know these folders from the same variables
# (model/install_layout.cpp), so configure with the prefix they are installed under.
include(GNUInstallDirs)
set(KALU_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kalu32)

install(TARGETS kalu32 kalu32-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB kalu_data_files LIST_DIRECTORIES false ${CMAKE_SOURCE_DIR}/data/*)
list(REMOVE_ITEM kalu_data_files ${CMAKE_SOURCE_DIR}/data/UserR.txt)
install(FILES ${kalu_data_files} DESTINATION ${KALU_DATA_DIR})
file(GLOB kalu_english_help_files LIST_DIRECTORIES false ${CMAKE_SOURCE_DIR}/data/en/*.hlp)
install(FILES ${kalu_english_help_files} DESTINATION ${KALU_DATA_DIR}/en)
install(FILES ${CMAKE_SOURCE_DIR}/data/UserR.txt DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/kalu32)
install(FILES ${CMAKE_SOURCE_DIR}/data/Beispiel.dr DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/man/kalu32.1 ${CMAKE_SOURCE_DIR}/packaging/man/kalu32-calc.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/man/de/kalu32.1 ${CMAKE_SOURCE_DIR}/packaging/man/de/kalu32-calc.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/de.vaskotec.kalu32.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/de.vaskotec.kalu32.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/de.vaskotec.kalu32.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/de.vaskotec.kalu32.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
