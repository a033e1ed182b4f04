set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)

# The same seed must give the same bytes on every processor, so the compiler may neither fuse nor
# reorder floating-point operations. Wide vectors are chosen at run time, never by -march.
add_compile_options(-ffp-contract=off -fno-math-errno -fopenmp-simd)

if(QUILLON_VECTOR_TARGET)
    add_compile_definitions(QUILLON_VECTOR_TARGET="${QUILLON_VECTOR_TARGET}")
endif()

if(QUILLON_WERROR)
    add_compile_options(-Werror)
endif()

if(QUILLON_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(QUILLON_SANITIZE OR QUILLON_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # The sanitizers' checks keep the kernels from being vectorised, which is no fault here.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-pass-failed>)
endif()
