# Installs each size of the icon the asset generator drew as "pebbleton.png" of the hicolor icon theme,
# and its drawing as the scalable "pebbleton.svg".
file(GLOB icons "${PEBBLETON_ASSETS_DIR}/pebbleton_icon_*.png")
if(NOT icons)
    message(FATAL_ERROR "no pebbleton_icon_*.png in ${PEBBLETON_ASSETS_DIR} (`make assets` draws them)")
endif()
foreach(icon IN LISTS icons)
    string(REGEX REPLACE ".*_icon_([0-9]+)\\.png$" "\\1" size "${icon}")
    file(INSTALL "${icon}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/${size}x${size}/apps"
        RENAME pebbleton.png)
endforeach()
file(INSTALL "${PEBBLETON_ASSETS_DIR}/pebbleton_icon.svg" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps"
    RENAME pebbleton.svg)
