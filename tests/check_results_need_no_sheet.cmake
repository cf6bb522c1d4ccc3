# Fails when code that computes or writes results reads a sheet: the model, the analysis, the
# statistics, the item analysis, the reports, the exports, the readers of outside files and
# the school run work on the exam model alone, never on display cells or their columns. Only
# the import wizard, which fills a window's sheet, may.
file(GLOB_RECURSE files
    "${SOURCE_DIR}/model/*" "${SOURCE_DIR}/analysis/*" "${SOURCE_DIR}/stats/*"
    "${SOURCE_DIR}/item/*" "${SOURCE_DIR}/reports/*" "${SOURCE_DIR}/export/*"
    "${SOURCE_DIR}/import/*" "${SOURCE_DIR}/school/School.*")
set(bad "")
foreach(f IN LISTS files)
    if(f MATCHES "/import/FrmExcel\\." OR f MATCHES "/stats/ScoreChart\\." OR NOT f MATCHES "\\.(h|cpp)$")
        continue()
    endif()
    file(STRINGS "${f}" lines REGEX "core/Sheet\\.h|Puanlama::|Klasik::Sütun|Madde::sütun|Madde::başlıkSatırı")
    foreach(line IN LISTS lines)
        list(APPEND bad "${f}: ${line}")
    endforeach()
endforeach()
if(bad)
    list(JOIN bad "\n  " msg)
    message(FATAL_ERROR "results read from display sheets:\n  ${msg}")
endif()
list(LENGTH files n)
message(STATUS "checked ${n} sources")
