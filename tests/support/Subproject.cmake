# Builds the project as a subproject of another one (add_subdirectory): every path it names must
# come from its own folder, not from the host's. Run with -DSOURCE=<project> -DWORK=<folder>.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/host/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Host LANGUAGES C CXX)
add_subdirectory(\"${SOURCE}\" glimmerpine)
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/host -B ${WORK}/build -DGLIMMER_TESTS=OFF
                RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the host project does not configure with this one inside")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target program_folder
                RESULT_VARIABLE built)
if(NOT built EQUAL 0 OR NOT EXISTS ${WORK}/build/glimmerpine/glimmerpine/skins)
  message(FATAL_ERROR "the program folder is not made inside the host's build")
endif()
