# Shared helpers for Kolva's targets.

# Our own code builds warning-free; Qt's generated files are left alone. A data member
# that a parameter, local or accessor would also name ends in an underscore: -Wshadow
# holds that rule, and a public field keeps its plain name while the clashing
# parameter takes another.
function(kolva_avvisi target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Werror)
endfunction()

# The sources of a folder, found again whenever files are added or removed.
function(kolva_sorgenti var cartella)
  file(GLOB_RECURSE trovati CONFIGURE_DEPENDS
    "${cartella}/*.cpp" "${cartella}/*.h")
  set(${var} ${trovati} PARENT_SCOPE)
endfunction()

# Our tools that run at build time need no window system; under the sanitizers,
# fontconfig's leftovers at exit are not ours.
set(KOLVA_AMBIENTE_STRUMENTI QT_QPA_PLATFORM=offscreen)
if(KOLVA_SANITIZERS)
  list(APPEND KOLVA_AMBIENTE_STRUMENTI LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/perdite.supp)
endif()

# Installed folders are 0755 whatever the umask, as a Debian package wants them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
