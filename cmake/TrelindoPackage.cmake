# `cpack -G DEB` in the build folder makes the Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME trelindo)
set(CPACK_PACKAGE_VENDOR "Zespół programu Trelindo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rysowanie i wykonywanie schematów blokowych algorytmów")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
if(TRELINDO_CONTACT_EMAIL)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zespół programu Trelindo <${TRELINDO_CONTACT_EMAIL}>")
else()
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zespół programu Trelindo")
endif()
# The summary above becomes the first line.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Program do nauki algorytmów: schemat blokowy rysuje się z bloków, a potem\n"
    "wykonuje w całości, instrukcja po instrukcji lub blok po bloku, śledząc\n"
    "wartości zmiennych i tablic. Interfejs jest w języku polskim.")
# The libraries come from the binary; the window needs Qt's X11 plugin, and the
# drawing is measured in Liberation Sans, which stands in for Arial.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Polish standard dialogs, and the triggers that register the menu entry, file type and icon.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
