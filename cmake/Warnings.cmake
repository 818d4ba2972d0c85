# Per-target warnings; every warning is an error.
function(kalu_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Werror -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
endfunction()
