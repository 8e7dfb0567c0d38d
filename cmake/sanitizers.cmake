# add_sanitized_twin(NAME) builds the library NAME a second time, as NAME_sanitized, under AddressSanitizer and
# UndefinedBehaviorSanitizer. The twin links the twins of what NAME links, so make those first.
function(add_sanitized_twin name)
    set(twin ${name}_sanitized)
    add_library(${twin} STATIC EXCLUDE_FROM_ALL)
    foreach(property SOURCES INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES
                     COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS UNITY_BUILD UNITY_BUILD_BATCH_SIZE)
        get_property(value TARGET ${name} PROPERTY ${property})
        set_property(TARGET ${twin} PROPERTY ${property} ${value})
    endforeach()
    set_property(TARGET ${twin} PROPERTY EXPORT_COMPILE_COMMANDS OFF)
    target_precompile_headers(${twin} PRIVATE <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory>)

    get_property(libraries TARGET ${name} PROPERTY LINK_LIBRARIES)
    foreach(library ${libraries})
        if(TARGET ${library}_sanitized)
            string(APPEND library _sanitized)
        endif()
        target_link_libraries(${twin} PUBLIC ${library})
    endforeach()

    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # Unoptimised, because compiling takes far longer than running, and so that no fault is optimised away.
    target_compile_options(${twin} PUBLIC ${sanitizers} -O0 -g1)
    target_compile_definitions(${twin} PUBLIC _GLIBCXX_ASSERTIONS)
    target_link_options(${twin} PUBLIC ${sanitizers})
endfunction()
