# What an installed Brandok consists of, and the Debian package made of it (scripts/package).
include(GNUInstallDirs)

install(TARGETS brandok hollex hollex-lite brandok-cli brandok-devsim
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/dist/brandok.desktop ${PROJECT_SOURCE_DIR}/dist/hollex.desktop
              ${PROJECT_SOURCE_DIR}/dist/hollex-lite.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.brandok.Brandok.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/src/ui/resources/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME brandok.png)
# The compact editions share the program's icon under their own names.
foreach(program IN ITEMS hollex hollex-lite)
    install(FILES ${PROJECT_SOURCE_DIR}/src/ui/resources/icon.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME ${program}.png)
endforeach()
# The firmware image folder the program looks in when there is none beside it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/dist/firmware/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/brandok/firmware)

# Manual pages from the programs' own --help and --version, so they never drift from them.
find_program(HELP2MAN help2man)
if(HELP2MAN)
    foreach(program IN ITEMS brandok-cli brandok-devsim)
        set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
        if(program STREQUAL "brandok-cli")
            set(summary "configure GSM alarm communicators from the command line")
        else()
            set(summary "serve a virtual GSM communicator on a pseudo-terminal")
        endif()
        add_custom_command(OUTPUT ${page}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                    ${HELP2MAN} --no-info --no-discard-stderr --section=1
                    --name=${summary} --output=${page} $<TARGET_FILE:${program}>
            DEPENDS ${program}
            COMMENT "Manual page of ${program}")
        list(APPEND manual_pages ${page})
    endforeach()
    add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
    install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brandok)
set(CPACK_PACKAGE_VENDOR "Brandok")
set(CPACK_PACKAGE_CONTACT "Brandok developers <developers@brandok.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configurator for GSM alarm communicators")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Brandok reads, changes and sends the configuration of GSM alarm communicators, gate openers,\n"
    "door phones and I/O expansion modules over a serial port, reads their event logs and live\n"
    "status, and uploads firmware and voice messages. brandok-cli does the same from the command\n"
    "line; brandok-devsim serves a virtual device for trying it without hardware. hollex and\n"
    "hollex-lite are the compact editions for the older module line (Q-ZEN, one- and\n"
    "four-input, GPS and Contact ID modules, Kelpo tracker, converter, GPRS-CID module).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
