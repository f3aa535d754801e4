# SPDX-License-Identifier: GPL-3.0-or-later
# Build checks: warnings as errors, sanitizers, and the fuzz target of the entry reader.

# CI (which runs with CI=true) treats warnings as errors; a developer's build need not.
if("$ENV{CI}")
  set(mosaika_werror_default ON)
else()
  set(mosaika_werror_default OFF)
endif()
option(MOSAIKA_WERROR "Treat compiler warnings as errors" ${mosaika_werror_default})
option(MOSAIKA_SANITIZE "Build with AddressSanitizer (leak checking included) and UndefinedBehaviorSanitizer" OFF)
option(MOSAIKA_FUZZ "Build the libFuzzer target of the entry reader (Clang only)" OFF)

if(MOSAIKA_WERROR)
  add_compile_options(-Werror)
endif()

if(MOSAIKA_SANITIZE)
  # Undefined behaviour stops the program, so that a test cannot pass over it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(MOSAIKA_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(STATUS "MOSAIKA_FUZZ needs Clang's libFuzzer; the fuzz target is not built with ${CMAKE_CXX_COMPILER_ID}")
endif()
