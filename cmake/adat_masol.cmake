# cmake -DHONNAN=dir -DHOVA=dir -P adat_masol.cmake
# Copies a data directory without the player's progress file, which belongs to
# whoever played there, not to a fresh copy.
if(NOT IS_DIRECTORY "${HONNAN}")
  message(FATAL_ERROR "no data directory at ${HONNAN}: build the host tree first")
endif()
file(GLOB_RECURSE fajlok RELATIVE "${HONNAN}" "${HONNAN}/*")
foreach(f IN LISTS fajlok)
  if(f MATCHES "^kod\\.dat")
    continue()
  endif()
  get_filename_component(d "${HOVA}/${f}" DIRECTORY)
  file(MAKE_DIRECTORY "${d}")
  file(COPY_FILE "${HONNAN}/${f}" "${HOVA}/${f}" ONLY_IF_DIFFERENT)
endforeach()
