# Every file the program writes goes through the one write helper (core/SafeWrite), which
# replaces a file whole or not at all and accounts for every byte, and the output set
# (core/OutputSet) that moves staged outputs into place. Fails when any other source opens a
# file for writing, renames or copies files, or uses QSaveFile on its own; memory buffers are
# fine.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(allowed core/SafeWrite.cpp core/OutputSet.cpp)
set(offenders)
foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    if(relative IN_LIST allowed)
        continue()
    endif()
    file(STRINGS ${source} lines REGEX
        "(QIODevice::(WriteOnly|ReadWrite|Append)|ofstream|[^_]fopen|QFile::copy|QFile::rename|QSaveFile|std::rename)")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "[Bb]uffer")
            list(APPEND offenders "${relative}: ${line}")
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listed)
    message(FATAL_ERROR "These sources write files without core/SafeWrite:\n  ${listed}")
endif()
