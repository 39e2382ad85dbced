# The Debian package, built by scripts/package.sh from an install under /usr. Its library
# dependencies come from dpkg-shlibdeps; only what the program loads at run time without
# linking it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmerpine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Glimmerpine developers <glimmerpine@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "holiday countdown ornament for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "A decorated tree stands free on the wallpaper, stars twinkle on its\n"
    "branches and, beneath it, the time left until Christmas Eve, Christmas Day,\n"
    "New Year or Julian Christmas counts down. It can be dragged anywhere, stay\n"
    "on top, hide to the tray and chime every hour or half hour. Skins and chimes\n"
    "of the user's own are listed beside the ones that come with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GLIMMER_MAKER_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin (xcb) at run time; without it the program cannot start. The
# program opens SDL2_mixer at the first sound; 2.6 brought the duration and position it reads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsdl2-mixer-2.0-0 (>= 2.6.0)")
# The digital face of the countdown, the opener of the web and mail links, and Qt's own texts
# (dialog buttons and labels) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dseg, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
