# Turns content/ into assets/ beside the programs. Each step of the packer runs again when its own sources change.

tovrin_library(packer tools/pack)
target_include_directories(packer PUBLIC tools)
target_link_libraries(packer PUBLIC engine PRIVATE PkgConfig::SDL Threads::Threads)
# The packer reads and writes the tables and texts with the same code as the game.
target_sources(packer PRIVATE
  src/tables/BuildSettings.cpp src/tables/CommonData.cpp src/tables/TableReader.cpp src/tables/TableRows.cpp
  src/shell/localization/LocalizedData.cpp)

tovrin_program(pack tools/pack/main.cpp)
target_link_libraries(pack PRIVATE packer)

set(TOVRIN_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# tovrin_pack(<step> <pattern>...)
function(tovrin_pack step)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
  # Rewritten only when the list differs, so that a removed source also runs the step again.
  file(CONFIGURE OUTPUT pack-${step}.inputs CONTENT "${inputs}")
  add_custom_command(
    OUTPUT pack-${step}.stamp
    COMMAND pack ${step} ${PROJECT_SOURCE_DIR} ${TOVRIN_SETTINGS_DIR} ${TOVRIN_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch pack-${step}.stamp
    DEPENDS pack ${PROJECT_BINARY_DIR}/pack-${step}.inputs ${inputs}
    COMMENT "Packing ${step}")
  add_custom_target(pack-${step} DEPENDS pack-${step}.stamp)
  add_dependencies(assets pack-${step})
endfunction()

tovrin_pack(art content/art/* content/characters/* content/effects/* content/backgrounds/*)
tovrin_pack(fighters content/characters/*.json content/attacks/* content/effects/* content/sounds/*)
tovrin_pack(settings ${TOVRIN_SETTINGS_DIR}/*)
# The operator account goes only into an operator build's assets; a player's build drops one left by an earlier one.
if(TOVRIN_OPERATOR)
  tovrin_pack(operator ${TOVRIN_SETTINGS_DIR}/operator.json)
else()
  file(REMOVE ${TOVRIN_ASSET_DIR}/settings/operator.json)
endif()
tovrin_pack(samples content/samples/* ${TOVRIN_SETTINGS_DIR}/*)
tovrin_pack(sounds content/sounds/*)
tovrin_pack(tables content/tables/* content/characters/*.json content/attacks/* content/art/icons/* content/backgrounds/* ${TOVRIN_SETTINGS_DIR}/*)
tovrin_pack(texts src/* content/*.tsv content/*.json)
