# The flags of each build type. Read before project(), which would otherwise fill in CMake's own.

set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Sanitize or Debug")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of the release build")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-Og -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
    CACHE STRING "Flags of the sanitizer build")
