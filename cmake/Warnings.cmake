# Per-target warnings. They are on for every build; KALU_WERROR turns them into errors
# (scripts/test and CI do, someone building from source with another compiler need not).
option(KALU_WERROR "Treat compiler warnings as errors" OFF)

function(kalu_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
  if(KALU_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
