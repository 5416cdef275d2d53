# Build-time assets: one atlas per folder under assets/art/, one sound per recipe under assets/sounds/.
# Every output is its own build step, so a changed SVG rebuilds only its own atlas and a changed
# recipe only its own sound. All of them hang off the target `assets`, built by default.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(TJ_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)
set(tj_asset_outputs)

# Atlases whose sprites a level draws one after another share one picture, so they batch into
# one draw call; each keeps its own frame list and so its sprite names ("fruit/101").
set(tj_atlas_pages level)
set(tj_atlas_page_level fruit customer game bomb props ui cash cash_offer daily)
set(tj_paged_atlases)
foreach(page ${tj_atlas_pages})
    set(svgs)
    set(outputs ${TJ_ASSETS_OUT}/atlases/${page}.png)
    foreach(atlas ${tj_atlas_page_${page}})
        file(GLOB atlas_svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/${atlas}/*.svg)
        list(APPEND svgs ${atlas_svgs})
        list(APPEND outputs ${TJ_ASSETS_OUT}/atlases/${atlas}.json)
        list(APPEND tj_paged_atlases ${atlas})
    endforeach()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND atlas_builder --page ${page} --out-dir ${TJ_ASSETS_OUT}/atlases --rsvg ${RSVG_CONVERT} ${svgs}
        DEPENDS atlas_builder ${svgs}
        COMMENT "Building the shared atlas page ${page}"
        VERBATIM)
    list(APPEND tj_asset_outputs ${outputs})
endforeach()

file(GLOB tj_atlas_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
foreach(dir ${tj_atlas_dirs})
    if(NOT IS_DIRECTORY ${dir})
        continue()
    endif()
    get_filename_component(atlas ${dir} NAME)
    if(atlas IN_LIST tj_paged_atlases)
        continue()
    endif()
    file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    if(NOT svgs)
        continue()
    endif()
    set(out ${TJ_ASSETS_OUT}/atlases)
    add_custom_command(
        OUTPUT ${out}/${atlas}.png ${out}/${atlas}.json
        COMMAND atlas_builder --name ${atlas} --out-dir ${out} --rsvg ${RSVG_CONVERT} ${svgs}
        DEPENDS atlas_builder ${svgs}
        COMMENT "Building atlas ${atlas}"
        VERBATIM)
    list(APPEND tj_asset_outputs ${out}/${atlas}.png ${out}/${atlas}.json)
endforeach()

# A recipe at assets/sounds/se/click.json becomes the resource audio/se/click.
if(TARGET sound_synth)
    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.json)
    foreach(recipe ${recipes})
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/assets/sounds ${recipe})
        string(REGEX REPLACE "\\.json$" "" sound ${relative})
        set(wav ${TJ_ASSETS_OUT}/audio/${sound}.wav)
        get_filename_component(wavDir ${wav} DIRECTORY)
        add_custom_command(
            OUTPUT ${wav}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${wavDir}
            COMMAND sound_synth ${recipe} ${wav}
            DEPENDS sound_synth ${recipe}
            COMMENT "Synthesising sound ${sound}"
            VERBATIM)
        list(APPEND tj_asset_outputs ${wav})
    endforeach()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/models.cmake)
add_custom_target(assets ALL DEPENDS ${tj_asset_outputs})

# The hand-written assets (scenes, templates, tables, texts) are read in place beside the built ones.
file(MAKE_DIRECTORY ${TJ_ASSETS_OUT})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${TJ_ASSETS_OUT}/data SYMBOLIC)
