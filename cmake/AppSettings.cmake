# Values of the app's fixed settings (assets/settings.xml) the build needs: the version the program and
# the package carry, the maker's name and address the package is signed with.
function(pebbleton_setting name out_var)
    file(STRINGS "${CMAKE_SOURCE_DIR}/assets/settings.xml" line REGEX "<${name}>")
    string(REGEX REPLACE ".*<${name}>(.*)</${name}>.*" "\\1" value "${line}")
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()
pebbleton_setting(app_version PEBBLETON_VERSION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/settings.xml")
