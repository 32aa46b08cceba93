# The core is standard C++ only. Refuse to configure when a core source
# includes a Qt header, so the layering cannot erode unnoticed.
function(kevo_check_core_includes)
  file(GLOB_RECURSE core_files CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/data/*
       ${CMAKE_SOURCE_DIR}/src/money/*
       ${CMAKE_SOURCE_DIR}/src/payroll/*
       ${CMAKE_SOURCE_DIR}/src/reports/*
       ${CMAKE_SOURCE_DIR}/src/calc/*
       ${CMAKE_SOURCE_DIR}/src/platform/posix/*)
  # The platform interfaces beside their implementations (qt/ excepted).
  file(GLOB platform_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*)
  list(APPEND core_files ${platform_files})
  foreach(f IN LISTS core_files)
    if(IS_DIRECTORY ${f})
      continue()
    endif()
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(hits)
      message(FATAL_ERROR "Core file ${f} includes Qt: ${hits}")
    endif()
  endforeach()
endfunction()
kevo_check_core_includes()
