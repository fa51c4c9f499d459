# CPack: the Debian package of what cmake/Install.cmake installs.
#   cpack --config <build>/CPackConfig.cmake   ->  glossmith_<version>_<arch>.deb
# scripts/package runs it on a Release build. The Windows zip is put together
# by scripts/package itself.
set(GLOSSMITH_PACKAGE_MAINTAINER "Glossmith developers"
    CACHE STRING "The Maintainer field of the Debian package (\"Name <address>\")")

set(CPACK_PACKAGE_NAME glossmith)
set(CPACK_PACKAGE_VENDOR "Glossmith developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "translation tool for the Vesprel web browser's menus")
set(CPACK_PACKAGE_DESCRIPTION
    "Glossmith opens the Vesprel browser's menu file (menus.cfg) and a language
file (language.cfg, lines original=translation), shows the browser's main
menu and its twelve context menus as live previews, and lets translators
type the translations right into them. Untranslated items are marked,
checks find colliding access keys, duplicate shortcuts and missing
ellipses, and language files in Windows code pages or UTF-8 are kept
byte for byte.

The package holds the window, glossmith, and the command-line tool
glossmith-cli, which reports progress, checks and previews as text or JSON.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)

if(NOT WIN32)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  # glossmith_<version>_<arch>.deb: Debian's naming, without a revision.
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLOSSMITH_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Qt's, RE2's and Hunspell's shared libraries, as dpkg-shlibdeps finds them in the programs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # A native Wayland session needs Qt's Wayland plugin; X11 and XWayland do not.
  # Spelling reads the dictionaries of Debian's hunspell-* packages.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland, hunspell-dictionary")
  # Directories the package creates are root's, 0755, whatever the umask.
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

include(CPack)
