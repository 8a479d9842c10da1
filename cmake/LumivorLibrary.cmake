# Each folder of src/ is one library, and its headers are reachable as "folder/Header.h"
# only from the targets that link it: the library's include root holds links to its own
# folder's headers and to nothing else, so the build refuses an include across the layers.
function(lumivor_library name folder)
  add_library(${name} ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/include-roots/${name})
  lumivor_library_headers(${name} ${folder})
endfunction()

# Adds the headers of a further folder, such as the face file of this system, to the
# library's include root.
function(lumivor_library_headers name folder)
  set(links ${CMAKE_BINARY_DIR}/include-roots/${name}/${folder})
  file(REMOVE_RECURSE ${links})
  file(MAKE_DIRECTORY ${links})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(file_name ${header} NAME)
    file(CREATE_LINK ${header} ${links}/${file_name} SYMBOLIC)
  endforeach()
endfunction()
