# The seeded set of filled-in answer forms that the tests and the benchmark read back
# (tests/support/FormSet): rasterised by Poppler, marked with QPainter, degraded by OpenCV.
if(NOT TARGET pusula_formset)
    find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc imgcodecs calib3d)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(FORMSET_POPPLER REQUIRED IMPORTED_TARGET poppler-qt6)
    add_library(pusula_formset STATIC ${PROJECT_SOURCE_DIR}/tests/support/FormSet.h
                                      ${PROJECT_SOURCE_DIR}/tests/support/FormSet.cpp)
    target_include_directories(pusula_formset PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(pusula_formset PUBLIC pusula_scan
        PRIVATE opencv_core opencv_imgproc opencv_imgcodecs opencv_calib3d PkgConfig::FORMSET_POPPLER)
endif()
