# Makes the folder src/<name> a library that stands on the libraries named after it.
#
# Each layer publishes only its own folder (through a link in the build tree), so including a
# header of a layer that is not below this one does not compile. An include by a path of the
# file's own ("../games/game.h") would pass by that, so every layer waits for a check that there
# is none, which runs again whenever a source changes.
file(GLOB_RECURSE tozaro_checked_sources CONFIGURE_DEPENDS
     src/*.cpp src/*.h tests/*.cpp tests/*.h bench/*.cpp bench/*.h tools/*.cpp tools/*.h
     assets/*.cpp assets/*.h)
add_custom_command(OUTPUT includes_checked
                   COMMAND ${PROJECT_SOURCE_DIR}/tools/check_includes.sh
                   COMMAND ${CMAKE_COMMAND} -E touch includes_checked
                   DEPENDS tools/check_includes.sh ${tozaro_checked_sources}
                   COMMENT "Checking that no include passes by the layers"
                   VERBATIM)
add_custom_target(includes ALL DEPENDS includes_checked)

function(tozaro_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    set(published ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${published}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${published})
    target_link_libraries(${name} PUBLIC ${ARGN})
    add_dependencies(${name} includes)
endfunction()
