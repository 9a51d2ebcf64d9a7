# `cmake --build BUILD --target uninstall` removes what `cmake --install BUILD` put in place: the
# files of its install_manifest.txt and the folders the install made, which are recorded here
# before anything is installed, so that a folder that was there before stays.

# The folders that installing can make, deepest first, the prefix itself last.
set(sudoku_install_folders
  ${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DOCDIR}
  ${CMAKE_INSTALL_INCLUDEDIR}/sudoku ${CMAKE_INSTALL_INCLUDEDIR}
  ${CMAKE_INSTALL_LIBDIR}/cmake/sudoku ${CMAKE_INSTALL_LIBDIR}/cmake
  ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_LIBDIR}
  ${CMAKE_INSTALL_DATAROOTDIR}/doc ${CMAKE_INSTALL_DATAROOTDIR} .)
list(REMOVE_DUPLICATES sudoku_install_folders)
# A whole install only: cpack installs one component at a time into folders of its own.
install(CODE "
  if(NOT CMAKE_INSTALL_COMPONENT)
    set(record \"${CMAKE_BINARY_DIR}/install_folders.txt\")
    set(made \"\")
    if(EXISTS \"\${record}\")
      file(STRINGS \"\${record}\" made)  # from an install before this one, if still there
      list(FILTER made INCLUDE REGEX \".\")
    endif()
    set(still \"\")
    foreach(folder \${made})
      if(IS_DIRECTORY \"\${folder}\")
        list(APPEND still \"\${folder}\")
      endif()
    endforeach()
    foreach(folder ${sudoku_install_folders})
      cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
                 NORMALIZE OUTPUT_VARIABLE path)
      string(REGEX REPLACE \"/$\" \"\" path \"\${path}\")
      if(NOT IS_DIRECTORY \"\${path}\")
        list(APPEND still \"\${path}\")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES still)
    list(JOIN still \"\\n\" text)
    file(WRITE \"\${record}\" \"\${text}\\n\")
  endif()")

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing what cmake --install put in place")
