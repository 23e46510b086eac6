# Sources are gathered by folder so that a new file needs no edit of the build.
function(pebbleton_glob_sources out_var)
    set(found)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE part CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND found ${part})
    endforeach()
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()
