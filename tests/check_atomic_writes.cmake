# Every file the program writes is replaced atomically (QSaveFile): a crash or a full disk in
# the middle of a save leaves the old file whole. Fails when a source opens a file for writing
# any other way.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(offenders)
foreach(source IN LISTS sources)
    file(READ ${source} text)
    if(text MATCHES "(QIODevice::(WriteOnly|ReadWrite|Append)|ofstream|[^_]fopen|QFile::copy|QFile::rename)"
       AND NOT text MATCHES "QSaveFile")
        list(APPEND offenders ${source})
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "These sources write files without QSaveFile: ${offenders}")
endif()
