# Layers: core, platform, app, runner. Every header is reached as "<layer>/…" through a folder of
# the build tree that links to that one layer's sources; a target gets the folders of the layers
# it links and no other, so an include of a layer above fails to compile. Shared layers link with
# --no-undefined, so a call into a layer above fails to link as well.
include(GNUInstallDirs)

function(lumivanta_layer target layer)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  set(link ${root}/${layer})
  set(current "")
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
  endif()
  if(NOT current STREQUAL "${CMAKE_SOURCE_DIR}/${layer}")
    file(MAKE_DIRECTORY ${root})
    file(REMOVE ${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  target_include_directories(${target} PUBLIC ${root})
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  lumivanta_warnings(${target})
endfunction()
