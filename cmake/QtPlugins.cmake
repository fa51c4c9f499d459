# A program linked against a static Qt (the Windows build) carries its Qt
# plugins inside: the "windows" platform for the window, "offscreen" for the
# tests and for glossmith-cli's previews. A shared Qt finds them at run time.
function(glossmith_import_qt_plugins target)
  get_target_property(qt_type Qt6::Core TYPE)
  if(qt_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${target} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
