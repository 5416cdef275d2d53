# House models and their textures, included from assets.cmake.
# A recipe at assets/models/house/floor_0.json becomes build/assets/models/house/floor_0.obj (resource
# "models/house/floor_0"). Recipes in a folder named "parts" are only pieces that others include and
# previews of whole rooms: they are not built on their own, but every built model depends on them all.
# An SVG at assets/textures/house/wood.svg becomes build/assets/textures/house/wood.png.
if(TARGET model_builder)
    file(GLOB_RECURSE tj_model_recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/models/*.json)
    set(tj_model_parts ${tj_model_recipes})
    list(FILTER tj_model_parts INCLUDE REGEX "/parts/")
    list(FILTER tj_model_recipes EXCLUDE REGEX "/parts/")
    foreach(recipe ${tj_model_recipes})
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/assets/models ${recipe})
        string(REGEX REPLACE "\\.json$" "" model ${relative})
        set(obj ${TJ_ASSETS_OUT}/models/${model}.obj)
        get_filename_component(objDir ${obj} DIRECTORY)
        add_custom_command(
            OUTPUT ${obj}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${objDir}
            COMMAND model_builder ${recipe} -o ${obj}
            DEPENDS model_builder ${recipe} ${tj_model_parts}
            COMMENT "Building model ${model}"
            VERBATIM)
        list(APPEND tj_asset_outputs ${obj})
    endforeach()
endif()

file(GLOB_RECURSE tj_texture_svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/textures/*.svg)
foreach(svg ${tj_texture_svgs})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/assets/textures ${svg})
    string(REGEX REPLACE "\\.svg$" "" texture ${relative})
    set(png ${TJ_ASSETS_OUT}/textures/${texture}.png)
    get_filename_component(pngDir ${png} DIRECTORY)
    # The SVG's own width and height give the picture's size.
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${pngDir}
        COMMAND ${RSVG_CONVERT} --format png --output ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Drawing texture ${texture}"
        VERBATIM)
    list(APPEND tj_asset_outputs ${png})
endforeach()
