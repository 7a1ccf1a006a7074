# The Windows build, included by the top-level list when the target is Windows
# (cross-compiled with cmake/mingw-w64-x86_64.cmake): the game's libraries on
# the Win32 platform in one static zorvanta.exe, the data directory beside it,
# and a zip of both. No SDL; scripts/windows-test.sh plays the built game under
# Wine.

enable_language(RC)

# The version of the resources, the README and the installer: the changelog's,
# the release the players see.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog zv_cl_sor LIMIT_COUNT 1)
string(REGEX MATCH "\\(([0-9]+(\\.[0-9]+)*)" _ "${zv_cl_sor}")
set(ZV_CL_VALTOZAT ${CMAKE_MATCH_1})
if(NOT ZV_CL_VALTOZAT)
  message(FATAL_ERROR "no version in the first line of debian/changelog")
endif()
string(REPLACE "." ";" zv_reszek "${ZV_CL_VALTOZAT}.0.0.0")
list(SUBLIST zv_reszek 0 4 zv_reszek)
list(JOIN zv_reszek "," ZV_VALTOZAT_VESSZO)
list(JOIN zv_reszek "." ZV_VALTOZAT_4)

# ---- the data directory: made by the data maker of a host build -------------
set(ZV_HOST_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH
    "A Linux build of this tree, whose data maker writes the data directory")
set(ZV_ADAT ${CMAKE_BINARY_DIR}/data)
# The icons the data maker draws for the desktop, copied for the program's own.
set(ZV_IKONOK ${CMAKE_BINARY_DIR}/ikon)
set(zv_ikonok "")
foreach(m 16 22 24 32 48 64 128 256)
  list(APPEND zv_ikonok ${ZV_IKONOK}/${m}x${m}/apps/zorvanta.png)
endforeach()
add_custom_target(adatok ALL
  COMMAND ${CMAKE_COMMAND} --build ${ZV_HOST_BUILD} --target adatok
  COMMAND ${CMAKE_COMMAND} -DHONNAN=${ZV_HOST_BUILD}/data -DHOVA=${ZV_ADAT}
          -P ${CMAKE_SOURCE_DIR}/cmake/adat_masol.cmake
  COMMAND ${CMAKE_COMMAND} -DHONNAN=${ZV_HOST_BUILD}/ikon -DHOVA=${ZV_IKONOK}
          -P ${CMAKE_SOURCE_DIR}/cmake/adat_masol.cmake
  BYPRODUCTS ${zv_ikonok}
  COMMENT "Copying the data directory of the host build"
  VERBATIM)

add_subdirectory(shell/win32)

# ---- the zip and the installer ----------------------------------------------
# The zip: zorvanta/ with zorvanta.exe, data/, README.txt (how to play, the
# keys, where the progress lives) and LICENSE.txt, both with Windows line ends.
# The installer (NSIS) installs the same folder.
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
set(ZV_CSOMAG ${CMAKE_BINARY_DIR}/csomag)
set(ZV_ZIP ${CMAKE_BINARY_DIR}/zorvanta-${ZV_CL_VALTOZAT}-win64.zip)
add_custom_target(zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZV_CSOMAG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_CSOMAG}/zorvanta
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zorvanta> ${CMAKE_BINARY_DIR}/README.txt
          ${CMAKE_BINARY_DIR}/LICENSE.txt ${ZV_CSOMAG}/zorvanta/
  COMMAND ${CMAKE_COMMAND} -DHONNAN=${ZV_ADAT} -DHOVA=${ZV_CSOMAG}/zorvanta/data
          -P ${CMAKE_SOURCE_DIR}/cmake/adat_masol.cmake
  COMMAND ${CMAKE_COMMAND} -E chdir ${ZV_CSOMAG}
          ${CMAKE_COMMAND} -E tar cf ${ZV_ZIP} --format=zip zorvanta
  DEPENDS zorvanta adatok
  COMMENT "Packing ${ZV_ZIP}"
  VERBATIM)
find_program(ZV_MAKENSIS makensis)
if(ZV_MAKENSIS)
  set(ZV_TELEPITO ${CMAKE_BINARY_DIR}/zorvanta-${ZV_CL_VALTOZAT}-win64-setup.exe)
  add_custom_target(telepito
    COMMAND ${CMAKE_COMMAND} -DMAPPA=${ZV_CSOMAG}/zorvanta -DKI=${CMAKE_BINARY_DIR}/telepito_adatok.nsh
            -P ${CMAKE_SOURCE_DIR}/cmake/nsis_adatok.cmake
    COMMAND ${ZV_MAKENSIS} -V2 -DVALTOZAT=${ZV_CL_VALTOZAT} -DVALTOZAT4=${ZV_VALTOZAT_4}
            -DFORRAS=${ZV_CSOMAG}/zorvanta -DADATOK=${CMAKE_BINARY_DIR}/telepito_adatok.nsh
            -DIKON=${CMAKE_BINARY_DIR}/shell/win32/zorvanta.ico -DKIMENET=${ZV_TELEPITO}
            ${CMAKE_SOURCE_DIR}/dist/windows/zorvanta.nsi
    DEPENDS zip
    COMMENT "Making ${ZV_TELEPITO}"
    VERBATIM)
endif()

# ---- tests of the Win32 shell, run under Wine by ctest ---------------------
# GoogleTest from Debian's sources, built with the cross compiler.
set(ZV_GTEST_FORRAS /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(IS_DIRECTORY ${ZV_GTEST_FORRAS})
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ZV_GTEST_FORRAS} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  enable_testing()
  include(GoogleTest)
  add_executable(zorvanta_win32_tests
    ${CMAKE_SOURCE_DIR}/tests/shell/win32/beallitasok_win32_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/shell/win32/hatarolo_win32_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/shell/win32/kontroller_win32_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/shell/win32/profil_win32_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/shell/win32/shell_win32_test.cpp
    ${CMAKE_SOURCE_DIR}/tests/core/veletlen_test.cpp)
  target_compile_options(zorvanta_win32_tests PRIVATE ${ZV_WARNINGS})
  target_link_libraries(zorvanta_win32_tests PRIVATE zv_shell zv_win32 zv_services zv_game
                        OpenGL::GL GTest::gtest GTest::gtest_main)
  target_link_options(zorvanta_win32_tests PRIVATE -static -static-libgcc -static-libstdc++)
  # The Wine tests' reader of a message box shown by the game.
  add_executable(zv_doboz_olvaso ${CMAKE_SOURCE_DIR}/tests/shell/win32/doboz_olvaso.cpp)
  target_compile_options(zv_doboz_olvaso PRIVATE ${ZV_WARNINGS})
  target_link_options(zv_doboz_olvaso PRIVATE -static -static-libgcc -static-libstdc++)
  # Wine runs the whole binary once per test; listing them would need Wine at
  # configure time, so the binary is one test.
  add_test(NAME win32_shell COMMAND zorvanta_win32_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
