# The game looks for assets, fonts and stage-art beside its own program. The build folder gets that shape
# through links, and `cmake --install` makes a copy of it that runs from anywhere.

find_file(VELLMOOR_BOLD_FONT RobotoCondensed-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/roboto/unhinted google-roboto TTF)
find_file(VELLMOOR_DIGITAL_FONT BebasNeue-Bold.otf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/bebas-neue OTF)
configure_file(${VELLMOOR_BOLD_FONT} fonts/RobotoCondensed-Bold.ttf COPYONLY)
configure_file(${VELLMOOR_DIGITAL_FONT} fonts/BebasNeue-Bold.otf COPYONLY)

foreach(folder assets stage-art)
    if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${folder} SYMBOLIC)
    endif()
endforeach()

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX /opt/vellmoor CACHE PATH "The folder that the game is installed as" FORCE)
endif()
install(TARGETS vellmoor DESTINATION .)
install(DIRECTORY assets stage-art ${PROJECT_BINARY_DIR}/fonts DESTINATION . MESSAGE_NEVER)

# The fonts' licences must travel with them.
install(FILES NOTICE.md DESTINATION .)
foreach(package fonts-roboto-unhinted fonts-bebas-neue)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION fonts RENAME ${package}.txt OPTIONAL)
endforeach()
