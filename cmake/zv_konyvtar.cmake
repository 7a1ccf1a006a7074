# One folder, one library: zv_konyvtar(NAME TYPE SOURCES...) with our warnings
# as errors and the tree's root as the include path.
function(zv_konyvtar nev tipus)
  add_library(${nev} ${tipus} ${ARGN})
  target_compile_options(${nev} PRIVATE ${ZV_WARNINGS})
  target_include_directories(${nev} PUBLIC ${CMAKE_SOURCE_DIR})
  if(WIN32 AND NOT nev STREQUAL zv_win32)
    # The system's <GL/gl.h> pulls in all of <windows.h> unless these two are
    # known, and portable code has no use for its macros (VK_ESCAPE, min, max...).
    target_compile_definitions(${nev} PRIVATE
      "WINGDIAPI=__declspec(dllimport)" "APIENTRY=__stdcall")
  endif()
endfunction()
