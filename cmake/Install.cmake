# What `cmake --install` puts where: the programs, and on Linux the desktop
# integration (launcher, icons, AppStream data, man pages), always the licence
# and the third-party notices. The files come from packaging/ as committed, so
# installing needs no tool beyond CMake (and gzip for the man pages).
include(GNUInstallDirs)

set(GLOSSMITH_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(GLOSSMITH_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/glossmith")

if(GLOSSMITH_GUI)
  install(TARGETS glossmith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS glossmith-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES.txt"
        DESTINATION ${GLOSSMITH_DOC_DIR})
install(DIRECTORY "${GLOSSMITH_PACKAGING_DIR}/licenses/" DESTINATION ${GLOSSMITH_DOC_DIR}/licenses)

if(NOT WIN32)
  # Debian looks for a package's licence in doc/<package>/copyright.
  install(FILES "${GLOSSMITH_PACKAGING_DIR}/linux/copyright" DESTINATION ${GLOSSMITH_DOC_DIR})

  # The launcher and the AppStream data describe the window.
  if(GLOSSMITH_GUI)
    install(FILES "${GLOSSMITH_PACKAGING_DIR}/linux/glossmith.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${GLOSSMITH_PACKAGING_DIR}/linux/io.github.glossmith.Glossmith.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 24 32 48 64 128 256)
      install(FILES "${GLOSSMITH_PACKAGING_DIR}/icons/hicolor/${size}x${size}/glossmith.png"
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES "${GLOSSMITH_PACKAGING_DIR}/icons/glossmith.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()

  # Man pages compressed as Debian wants them (-n: no name or time stamp, so
  # the same page always gives the same file); plain where gzip is missing.
  set(man_pages "${GLOSSMITH_PACKAGING_DIR}/linux/glossmith-cli.1")
  if(GLOSSMITH_GUI)
    list(APPEND man_pages "${GLOSSMITH_PACKAGING_DIR}/linux/glossmith.1")
  endif()
  find_program(GLOSSMITH_GZIP gzip)
  if(GLOSSMITH_GZIP)
    set(compressed_pages "")
    foreach(page IN LISTS man_pages)
      get_filename_component(name "${page}" NAME)
      set(out "${PROJECT_BINARY_DIR}/man/${name}.gz")
      add_custom_command(OUTPUT "${out}"
                         COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/man"
                         COMMAND "${GLOSSMITH_GZIP}" -9 -n -c "${page}" > "${out}"
                         DEPENDS "${page}" VERBATIM)
      list(APPEND compressed_pages "${out}")
    endforeach()
    add_custom_target(glossmith_man_pages ALL DEPENDS ${compressed_pages})
    install(FILES ${compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()
