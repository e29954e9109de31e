set(TAVEK_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

# Sets `result` to the sources below FOLDERS, less those whose path matches EXCEPT.
function(tavek_find_sources result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source below FOLDERS. PUBLIC names the layers it stands on, PRIVATE its own libraries.
function(tavek_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;PUBLIC;PRIVATE")
    tavek_find_sources(sources FOLDERS ${arg_FOLDERS} EXCEPT "${arg_EXCEPT}")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE} fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${TAVEK_COMMON_HEADERS})
endfunction()

if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    add_library(tavek_sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)
    link_libraries($<TARGET_OBJECTS:tavek_sanitizer_support>)
endif()
