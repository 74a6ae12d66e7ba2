# Removes the rasterised pictures (PNG_DIR/KEY.png) whose SVG (SVG_DIR/KEY.svg) is
# gone, so a picture dropped from the art does not linger in the build and stop the
# atlas, which refuses a picture that no sheet lists.
file(GLOB_RECURSE pngs ${PNG_DIR}/*.png)
foreach(png ${pngs})
  file(RELATIVE_PATH relative ${PNG_DIR} ${png})
  string(REGEX REPLACE "\\.png$" ".svg" svg ${relative})
  if(NOT EXISTS ${SVG_DIR}/${svg})
    file(REMOVE ${png})
  endif()
endforeach()
