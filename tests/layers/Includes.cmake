# Preprocesses one include at a time on the include path of each layer: what the layer may see must be found, and
# what lies beside or above it must not. Run by CTest with -D compiler=... -D include=<the build's include folder>.

# layer, header, and whether the layer may include it
set(cases
    "base base/Text.h yes"          "base shared/SharedGameConsts.h no"     "base engine/Chance.h no"
    "shared shared/SharedGameConsts.h yes" "shared base/Text.h yes"         "shared engine/Chance.h no"
    "shared hosted/Countdown.h no"  "shared server/core/Dispatcher.h no"
    "engine engine/Chance.h yes"    "engine base/Text.h yes"                "engine core/Service.h no"
    "engine hosted/Countdown.h no"  "engine shared/SharedGameConsts.h no"
    "hosted hosted/Countdown.h yes" "hosted shared/SharedGameConsts.h yes"  "hosted engine/Chance.h no"
    "hosted core/Service.h no"
    "game core/Service.h yes"       "game engine/Chance.h yes"              "game hosted/Countdown.h yes"
    "game content/Game.h no"        "game server/core/Dispatcher.h no"      "game app/CommandLine.h no"
    "content content/Game.h yes"    "content core/Service.h yes"            "content app/CommandLine.h no"
    "content server/core/Dispatcher.h no"
    "server server/core/Dispatcher.h yes" "server shared/SharedGameConsts.h yes" "server engine/Chance.h no"
    "server core/Service.h no"      "server hosted/Countdown.h no")

set(probe ${CMAKE_CURRENT_BINARY_DIR}/layer-include-probe.cpp)
set(failures "")
foreach(case IN LISTS cases)
    separate_arguments(case)
    list(GET case 0 layer)
    list(GET case 1 header)
    list(GET case 2 allowed)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${compiler} -std=c++20 -E -o /dev/null -I ${include}/${layer} ${probe}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(allowed STREQUAL "yes" AND NOT result EQUAL 0)
        string(APPEND failures "${layer} cannot include ${header}:\n${errors}\n")
    elseif(allowed STREQUAL "no" AND result EQUAL 0)
        string(APPEND failures "${layer} can include ${header}, which lies outside it\n")
    elseif(allowed STREQUAL "no" AND NOT errors MATCHES "'${header}' file not found")
        string(APPEND failures "${layer} failed on ${header} for another reason:\n${errors}\n")
    endif()
endforeach()
file(REMOVE ${probe})

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
