# Makes the folder src/<name> a library that stands on the libraries named after it.
#
# Each layer publishes only its own folder (through a link in the build tree), so including a
# header of a layer that is not below this one does not compile.
function(tozaro_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    set(published ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${published}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${published})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
