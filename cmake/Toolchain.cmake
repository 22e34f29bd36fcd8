# Compiler settings shared by every target: warnings, floating-point rules, ccache, mold, sanitizers.

find_program(TK_CCACHE ccache)
if(TK_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${TK_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TK_CCACHE})
endif()

find_program(TK_MOLD mold)
if(TK_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

# Pixel loops need -O3; never fast-math, and no fused multiply-add so that results match everywhere.
set(CMAKE_CXX_FLAGS_RELEASE "-O3")
set(CMAKE_C_FLAGS_RELEASE "-O3")
add_compile_options(-ffp-contract=off -fno-fast-math)

set(TK_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Wformat=2)
if(TK_WARNINGS_AS_ERRORS)
    list(APPEND TK_WARNING_FLAGS -Werror)
endif()

if(TK_SANITIZE)
    set(TK_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
        -fno-sanitize-recover=all -fno-omit-frame-pointer
        # The vptr check needs the type information of every class called through a pointer, which
        # a test program that links only part of the game does not always have.
        -fno-sanitize=vptr)
    add_compile_options(${TK_SANITIZE_FLAGS})
    # Position-dependent test programs carry no run-time relocation table for the sanitizer's
    # bookkeeping of every global, which saves about a quarter of each program's size.
    add_link_options(${TK_SANITIZE_FLAGS} -no-pie)
endif()

if(TK_THREAD_SANITIZE)
    # GCC 12 sees out-of-bounds and overflowing copies in inlined string concatenation under this
    # instrumentation that the release build does not; the release build keeps both warnings.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-array-bounds
                        -Wno-stringop-overflow)
    add_link_options(-fsanitize=thread)
endif()

# Applies the project's warnings to one of our own targets (not to third-party code).
function(tk_warnings target)
    target_compile_options(${target} PRIVATE ${TK_WARNING_FLAGS})
endfunction()
