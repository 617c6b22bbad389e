# The Lucide icon font from the pinned npm package (installed by scripts/setup), compiled into the
# resources as :/lucide/font/lucide.ttf, with a name → code point table generated at build time.
set(LUCIDE_DIR ${CMAKE_SOURCE_DIR}/third_party/lucide/node_modules/lucide-static)
if(NOT EXISTS ${LUCIDE_DIR}/font/lucide.ttf)
  message(FATAL_ERROR "Lucide font missing: run scripts/setup")
endif()
add_executable(lucide_table tools/lucide_table.cpp)
target_link_libraries(lucide_table PRIVATE Qt6::Core)

function(lumivanta_add_lucide target)
  set(out ${CMAKE_BINARY_DIR}/generated/lucide_codepoints.inc)
  add_custom_command(OUTPUT ${out}
    COMMAND lucide_table ${LUCIDE_DIR}/font/info.json ${out}
    DEPENDS lucide_table ${LUCIDE_DIR}/font/info.json)
  add_custom_target(lucide_codepoints DEPENDS ${out})
  add_dependencies(${target} lucide_codepoints)
  set_source_files_properties(${LUCIDE_DIR}/font/lucide.ttf PROPERTIES QT_RESOURCE_ALIAS font/lucide.ttf)
  set_source_files_properties(${LUCIDE_DIR}/LICENSE PROPERTIES QT_RESOURCE_ALIAS LICENSE)
  # Uncompressed: the font is read in place (LucideIcons::family), never copied to the heap.
  qt_add_resources(${target} lucide PREFIX /lucide OPTIONS --no-compress
                   FILES ${LUCIDE_DIR}/font/lucide.ttf ${LUCIDE_DIR}/LICENSE)
endfunction()
