# One folder, one library: zv_konyvtar(NAME TYPE SOURCES...) with our warnings
# as errors. Its include path is its own folder and, through its link list,
# the folders of the layers below it, nothing else: a file that includes a
# header of a layer above (or beside) its own does not build.

# zv_fejlecek(TARGET SCOPE PATH...): the target's users, and the target itself,
# see PATH (a folder or a file, from the tree's root) under its own name.
# Each library gets a folder of links in the build tree, so that "game/x.h"
# is found only by those that link zv_game.
function(zv_fejlecek nev hatokor)
  set(mappa ${CMAKE_BINARY_DIR}/zv_fejlecek/${nev})
  file(MAKE_DIRECTORY ${mappa})
  foreach(ut ${ARGN})
    # Made again at every configure: a tree that moved leaves no stale link.
    get_filename_component(szulo ${mappa}/${ut} DIRECTORY)
    file(MAKE_DIRECTORY ${szulo})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${ut} ${mappa}/${ut} SYMBOLIC)
  endforeach()
  target_include_directories(${nev} ${hatokor} ${mappa})
endfunction()

function(zv_konyvtar nev tipus)
  add_library(${nev} ${tipus} ${ARGN})
  target_compile_options(${nev} PRIVATE ${ZV_WARNINGS})
  file(RELATIVE_PATH sajat ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  zv_fejlecek(${nev} PUBLIC ${sajat})
  if(WIN32 AND NOT nev STREQUAL zv_win32)
    # The system's <GL/gl.h> pulls in all of <windows.h> unless these two are
    # known, and portable code has no use for its macros (VK_ESCAPE, min, max...).
    target_compile_definitions(${nev} PRIVATE
      "WINGDIAPI=__declspec(dllimport)" "APIENTRY=__stdcall")
  endif()
endfunction()
