# The catalogues of the program's texts, one per language in translations/, built into the
# program folder's translations/ beside skins and sounds (installed under the data folder).
# glimmerpine_en holds only the English plural forms ("1 day", "2 days").
set(GLIMMER_LANGUAGES en de fr es it pl pt_BR ru uk)
set(GLIMMER_TS_FILES)
foreach(language ${GLIMMER_LANGUAGES})
  list(APPEND GLIMMER_TS_FILES ${PROJECT_SOURCE_DIR}/translations/glimmerpine_${language}.ts)
endforeach()
set_source_files_properties(${GLIMMER_TS_FILES}
  PROPERTIES OUTPUT_LOCATION ${GLIMMER_PROGRAM_DIR}/translations)
qt_add_lrelease(glimmerpine TS_FILES ${GLIMMER_TS_FILES} NO_GLOBAL_TARGET
  OPTIONS -silent QM_FILES_OUTPUT_VARIABLE GLIMMER_QM_FILES)
install(FILES ${GLIMMER_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/glimmerpine/translations)
