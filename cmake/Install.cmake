# The installed layout: the program in bin/, its skins, sounds, star and icons in
# share/glimmerpine/ (found relative to the program, so an installed tree can be moved), and
# what a desktop expects of an application: menu entry, icons, AppStream metadata, manual page.
include(GNUInstallDirs)

set(GLIMMER_APP_ID org.example.glimmerpine)
set(GLIMMER_INSTALL_FULL_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/glimmerpine)
set(GLIMMER_DIST_DIR ${PROJECT_BINARY_DIR}/dist)

install(TARGETS glimmerpine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/glimmerpine)

install(FILES ${PROJECT_SOURCE_DIR}/dist/${GLIMMER_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/dist/${GLIMMER_APP_ID}.metainfo.xml.in
               ${GLIMMER_DIST_DIR}/${GLIMMER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${GLIMMER_DIST_DIR}/${GLIMMER_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 22 24 32 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/glimmerpine-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME glimmerpine.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/glimmerpine.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME glimmerpine.svg)

# The manual page and the changelog are installed compressed, without a timestamp in the header
# so that the same sources give the same package.
configure_file(${PROJECT_SOURCE_DIR}/dist/glimmerpine.1.in ${GLIMMER_DIST_DIR}/glimmerpine.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog ${GLIMMER_DIST_DIR}/changelog COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright.in ${GLIMMER_DIST_DIR}/copyright @ONLY)
foreach(file glimmerpine.1 changelog)
  add_custom_command(OUTPUT ${GLIMMER_DIST_DIR}/${file}.gz
    COMMAND gzip -9nkf ${file}
    DEPENDS ${GLIMMER_DIST_DIR}/${file}
    WORKING_DIRECTORY ${GLIMMER_DIST_DIR} VERBATIM)
endforeach()
add_custom_target(dist_files ALL
  DEPENDS ${GLIMMER_DIST_DIR}/glimmerpine.1.gz ${GLIMMER_DIST_DIR}/changelog.gz)
install(FILES ${GLIMMER_DIST_DIR}/glimmerpine.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${GLIMMER_DIST_DIR}/copyright ${GLIMMER_DIST_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glimmerpine)
