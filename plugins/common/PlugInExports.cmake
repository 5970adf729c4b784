# A position plug-in exports the three protocol functions and nothing else, also none of the symbols of
# the static libraries linked into it.
function(plavora_plugin_exports target)
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/plugins/common/PlugInExports.map)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/plugins/common/PlugInExports.map)
endfunction()
