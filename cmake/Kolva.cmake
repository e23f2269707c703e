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
