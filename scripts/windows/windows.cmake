# SPDX-FileCopyrightText: 2027 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program, from the top-level CMakeLists.txt: the icon, version
# and manifest built into vorlat.exe, and what install() puts in the folder
# it runs from: the program, the Qt libraries and plugins it loads, the
# compiler's runtime and the licences. scripts/windows/build zips that folder
# and makes the installer from it.

# The icon: the cone rendered at the sizes Windows shows, in one .ico.
find_program(VORLAT_ICOTOOL icotool REQUIRED)
set(vorlat_icon_pngs)
foreach(size 16 24 32 48 64 256)
  set(png ${PROJECT_BINARY_DIR}/windows/icon-${size}.png)
  vorlat_render_icon(${size} ${png})
  list(APPEND vorlat_icon_pngs ${png})
endforeach()
set(VORLAT_ICO ${PROJECT_BINARY_DIR}/windows/vorlat.ico)
add_custom_command(OUTPUT ${VORLAT_ICO}
  COMMAND ${VORLAT_ICOTOOL} --create --output=${VORLAT_ICO} ${vorlat_icon_pngs}
  DEPENDS ${vorlat_icon_pngs}
  COMMENT "Making vorlat.ico"
  VERBATIM)

# The version in the file's properties, and the manifest: Windows 10 and 11,
# per-monitor DPI awareness as Qt sets it, UTF-8 as the process's code page,
# run as the user who starts it.
set(VORLAT_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(VORLAT_VERSION_COMMAS_DOTS "${PROJECT_VERSION}.0")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vorlat.manifest.in ${PROJECT_BINARY_DIR}/windows/vorlat.manifest @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vorlat.rc.in ${PROJECT_BINARY_DIR}/windows/vorlat.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/windows/vorlat.rc PROPERTIES
  OBJECT_DEPENDS "${VORLAT_ICO};${PROJECT_BINARY_DIR}/windows/vorlat.manifest")
target_sources(vorlat PRIVATE ${PROJECT_BINARY_DIR}/windows/vorlat.rc)

# The folder: vorlat.exe with Qt's libraries beside it and its plugins in the
# folders Qt looks in beside the program.
install(TARGETS vorlat RUNTIME DESTINATION .)
find_package(Qt6 REQUIRED COMPONENTS Network WebSockets)   # the class over the school's network
foreach(library IN ITEMS Core Gui Widgets Svg Network WebSockets)
  install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
endforeach()
foreach(plugin IN ITEMS platforms/qwindows.dll styles/qmodernwindowsstyle.dll imageformats/qsvg.dll
                        iconengines/qsvgicon.dll)
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin} DESTINATION ${folder})
endforeach()
# The compiler's runtime, which Qt's libraries load too.
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's runtime ${runtime} is not where ${CMAKE_CXX_COMPILER} says")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()
# The licences: the program's, Qt's (its LICENSES folder, which the Qt build
# keeps with it), the compiler runtime's (Debian's copyright files of its
# packages, named by VORLAT_RUNTIME_LICENCES).
set(VORLAT_QT_LICENCES "" CACHE PATH "Qt's LICENSES folder")
set(VORLAT_RUNTIME_LICENCES "" CACHE STRING "The compiler runtime's licence files")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION licences RENAME vorlat-GPL-3.0-or-later.txt)
if(VORLAT_QT_LICENCES)
  install(DIRECTORY ${VORLAT_QT_LICENCES}/ DESTINATION licences/qt)
endif()
foreach(file IN LISTS VORLAT_RUNTIME_LICENCES)
  get_filename_component(package ${file} DIRECTORY)
  get_filename_component(package ${package} NAME)
  install(FILES ${file} DESTINATION licences/runtime RENAME ${package}.txt)
endforeach()

# Where Qt looks beside the program: its plugins in the folders above, its
# own texts' translations (the dialogs' 确定 and 取消, the fields' menus) in
# translations/, the same files as Debian's (qt6-translations-l10n, of the
# same Qt version, named by VORLAT_QT_TRANSLATIONS).
set(VORLAT_QT_TRANSLATIONS "" CACHE PATH "Qt's own translations (qtbase_*.qm)")
file(WRITE ${PROJECT_BINARY_DIR}/windows/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${PROJECT_BINARY_DIR}/windows/qt.conf DESTINATION .)
if(VORLAT_QT_TRANSLATIONS)
  install(DIRECTORY ${VORLAT_QT_TRANSLATIONS}/ DESTINATION translations FILES_MATCHING PATTERN "qtbase_*.qm")
endif()
